// sumetora-csv: the kana files of a data folder to a CSV file and back, and
// the people alive in a year or beside a person as CSV on standard output.

#include <cstdio>
#include <string>
#include <string_view>

#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/whole_file.h"
#include "search/life_search.h"
#include "search/typed_year.h"
#include "store/edits/append_records.h"
#include "store/format/utf8.h"
#include "ui/csv_messages.h"
#include "ui/life_words.h"
#include "ui/search_mode_words.h"

namespace {

using namespace sumetora;

constexpr std::string_view kUsage = "使い方: sumetora-csv export データフォルダ 書き出すCSVファイル\n"
                                    "        sumetora-csv import 読み込むCSVファイル データフォルダ\n"
                                    "        sumetora-csv alive 年 データフォルダ\n"
                                    "        sumetora-csv contemporaries 名前 データフォルダ\n";

enum ExitStatus { kDone = 0, kFailed = 1, kUsageError = 2 };

void say(std::FILE* stream, std::u16string_view text) { std::fputs((toUtf8(text) + '\n').c_str(), stream); }

std::u16string nameOf(const std::filesystem::path& path) { return fromUtf8(path.string()); }

int runExport(const std::filesystem::path& folder, const std::filesystem::path& out)
{
    const auto result = csv::exportCsv(folder, out);
    if (result.status != csv::ExportResult::Status::done) {
        say(stderr, ui::exportFailure(result, nameOf(out)));
        return kFailed;
    }
    say(stdout, ui::exportDone(result.people));
    return kDone;
}

// The searches read the kana files of the current folder, as the window does.
bool enterFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error)
        say(stderr, ui::cannotRead(nameOf(folder)));
    return !error;
}

int writePeople(const LifeSearchResult& people)
{
    std::string out = csv::csvHeaderRow();
    for (const FoundRecord& person : people.found)
        csv::appendCsvRow(out, person.fname, person.bytes);
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kDone : kFailed;
}

int runAlive(const std::u16string& typed, const std::filesystem::path& folder)
{
    const TypedYear year = readTypedYear(typed);
    if (year.status != TypedYear::Status::year) {
        say(stderr, ui::typedYearRefusal(year, typed));
        return kFailed;
    }
    if (!enterFolder(folder))
        return kFailed;
    const LifeSearchResult alive = aliveIn(year.year);
    if (alive.found.empty())
        say(stderr, ui::noneAlive(ui::searchModeWords(SearchMode::aliveYear).notFound, alive.withoutYears));
    return writePeople(alive);
}

int runContemporaries(const std::u16string& name, const std::filesystem::path& folder)
{
    if (!enterFolder(folder))
        return kFailed;
    const NamedLives lives = livesNamed(name);
    if (lives.spans.empty()) {
        say(stderr, lives.withoutYears > 0 ? std::u16string(ui::kNoLifeSpan) : ui::noneNamed(name));
        return kFailed;
    }
    return writePeople(livedBeside(lives.spans));
}

int runImport(const std::filesystem::path& in, const std::filesystem::path& folder)
{
    const auto bytes = csv::readWholeFile(in);
    if (!bytes) {
        say(stderr, ui::cannotRead(nameOf(in)));
        return kFailed;
    }
    const csv::ImportPlan plan = csv::planImport(*bytes);
    for (const csv::ImportProblem& problem : plan.problems)
        say(stderr, ui::importProblemLine(problem));
    if (!plan.problems.empty())
        return kFailed;
    const AppendResult result = csv::applyImport(folder, plan);
    if (result.status != EditStatus::done) {
        say(stderr, ui::importFailure(result, plan.files[result.file].file->fileName));
        return kFailed;
    }
    say(stdout, ui::importDone(plan));
    return kDone;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view command = argc == 4 ? argv[1] : "";
    if (command == "export")
        return runExport(argv[2], argv[3]);
    if (command == "import")
        return runImport(argv[2], argv[3]);
    if (command == "alive")
        return runAlive(fromUtf8(argv[2]), argv[3]);
    if (command == "contemporaries")
        return runContemporaries(fromUtf8(argv[2]), argv[3]);
    std::fputs(kUsage.data(), stderr);
    return kUsageError;
}
