// sumetora-csv: the kana files of a data folder to a CSV file and back, and
// the people alive in a year or beside a person as CSV on standard output.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/csv_replace.h"
#include "csv/file_import.h"
#include "csv/stored_duplicates.h"
#include "csv/xlsx_export.h"
#include "csv/xlsx_import.h"
#include "search/life_search.h"
#include "search/typed_year.h"
#include "store/edits/edit_guard.h"
#include "store/format/utf8.h"
#include "ui/csv_messages.h"
#include "ui/life_words.h"
#include "ui/search_mode_words.h"

namespace {

using namespace sumetora;

// main prints this to standard error whenever the arguments fit none of the command forms, then
// exits with kUsageError.
constexpr std::string_view kUsage =
    "使い方: sumetora-csv export データフォルダ 書き出すCSVファイル\n"
    "        sumetora-csv import [--keep-duplicates] 読み込むCSVファイル データフォルダ\n"
    "        sumetora-csv import --replace 読み込むCSVファイル データフォルダ\n"
    "        sumetora-csv alive 年 データフォルダ\n"
    "        sumetora-csv contemporaries 名前 データフォルダ\n"
    "        （ファイル名が.xlsxで終わるときはExcelブック）\n"
    "--keep-duplicates: 同じ内容ですでに登録されている人物も、飛ばさずにもう一度追加します。\n";

// kDone when the command finished, kFailed when a command ran but was refused or failed,
// kUsageError when the arguments fit no form.
enum ExitStatus { kDone = 0, kFailed = 1, kUsageError = 2 };

// Each message becomes one UTF-8 line on the given stream.
void say(std::FILE* stream, std::u16string_view text) { std::fputs((toUtf8(text) + '\n').c_str(), stream); }

// Paths go into the UTF-16 messages by decoding path.string() as UTF-8.
std::u16string nameOf(const std::filesystem::path& path) { return fromUtf8(path.string()); }

int runExport(const std::filesystem::path& folder, const std::filesystem::path& out)
{
    // The name of the output file picks the format: Excel when namesWorkbook accepts it, else CSV.
    const auto result = csv::namesWorkbook(out) ? csv::exportXlsx(folder, out) : csv::exportCsv(folder, out);
    // Any status but done is told with both paths; the count of people is printed only on success.
    if (result.status != csv::ExportResult::Status::done) {
        say(stderr, ui::exportFailure(result, nameOf(out), nameOf(folder)));
        return kFailed;
    }
    say(stdout, ui::exportDone(result.people));
    return kDone;
}

// The searches read the kana files of the current folder, as the window does.
bool enterFolder(const std::filesystem::path& folder)
{
    // The error_code overload reports a folder that cannot be entered instead of throwing; on
    // success the working directory stays changed for the rest of the run.
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error)
        say(stderr, ui::cannotRead(nameOf(folder)));
    return !error;
}

// Each person found is listed as the row the export writes for them.
void csvRowEntry(const KanaFile& file, std::string_view record, std::u16string& entry)
{
    // The row is built in UTF-8 and kept as UTF-16; writePeople encodes it back to UTF-8.
    std::string row;
    csv::appendCsvRow(row, file.fileName, record);
    entry = fromUtf8(row);
}

int writePeople(const LifeSearchResult& people)
{
    // The header comes first, so a search that finds no one still writes the header alone; the
    // entries are appended with nothing put between them.
    std::string out = csv::csvHeaderRow();
    for (std::size_t row = 0; row < people.found.entries.size(); ++row)
        out += toUtf8(people.found.entries[row]);
    std::fputs(out.c_str(), stdout);
    // The exit status comes from the flush, so a failed write to standard output ends in kFailed.
    return std::fflush(stdout) == 0 ? kDone : kFailed;
}

int runAlive(const std::u16string& typed, const std::filesystem::path& folder)
{
    // The year is read before the folder is entered, so a typed text that is no year is refused
    // without touching the folder.
    const TypedYear year = readTypedYear(typed);
    if (year.status != TypedYear::Status::year) {
        say(stderr, ui::typedYearRefusal(year, typed));
        return kFailed;
    }
    if (!enterFolder(folder))
        return kFailed;
    const LifeSearchResult alive = aliveIn(year.year, csvRowEntry);
    // Finding no one is only told on standard error: the header is still written and the status is
    // that of the write.
    if (alive.found.records.empty())
        say(stderr, ui::noneAlive(ui::searchModeWords(SearchMode::aliveYear).notFound, alive.withoutYears));
    return writePeople(alive);
}

int runContemporaries(const std::u16string& name, const std::filesystem::path& folder)
{
    if (!enterFolder(folder))
        return kFailed;
    const NamedLives lives = livesNamed(name);
    // With no life spans, the message tells apart people found under the name but without years
    // from no one by that name; unlike runAlive, nothing goes to standard output.
    if (lives.spans.empty()) {
        say(stderr, lives.withoutYears > 0 ? std::u16string(ui::kNoLifeSpan) : ui::noneNamed(name));
        return kFailed;
    }
    return writePeople(livedBeside(lives.spans, csvRowEntry));
}

// The rows of a workbook or a CSV file, checked; nothing once the refusal or
// the problems have been told.
std::optional<csv::ImportPlan> readPlan(const std::filesystem::path& in)
{
    auto planned = csv::planFileImport(in);
    if (const auto* unread = std::get_if<csv::UnreadFile>(&planned)) {
        say(stderr, ui::unreadFile(*unread, nameOf(in)));
        return std::nullopt;
    }
    csv::ImportPlan& plan = *std::get_if<csv::ImportPlan>(&planned);  // get_if: std::get could throw from main
    for (const csv::ImportProblem& problem : plan.problems)
        say(stderr, ui::importProblemLine(problem));
    // Every problem is printed before the file is refused as a whole; one problem keeps any row
    // from being imported.
    if (!plan.problems.empty())
        return std::nullopt;
    return std::move(plan);
}

// Rows equal to a person already stored are left out unless keepDuplicates.
int runImport(const std::filesystem::path& in, const std::filesystem::path& folder, bool keepDuplicates)
{
    auto plan = readPlan(in);
    if (!plan)
        return kFailed;
    // Without the flag, rows equal to stored people are dropped against the folder before anything
    // is written.
    if (!keepDuplicates)
        plan = csv::withoutStoredPeople(folder, *plan);
    const EditResult result = csv::applyImport(folder, *plan);
    if (result.status != EditStatus::done) {
        // result.file indexes the plan's files, naming the one whose write failed.
        say(stderr, ui::importFailure(result, plan->files[result.file].file->fileName));
        return kFailed;
    }
    say(stdout, ui::importDone(*plan));
    return kDone;
}

int runReplace(const std::filesystem::path& in, const std::filesystem::path& folder)
{
    const auto plan = readPlan(in);
    if (!plan)
        return kFailed;
    // The folder is read before the replace so countChanges can compare the plan with what was
    // there.
    const csv::FolderBefore before = csv::readFolder(folder);
    const EditResult result = csv::applyReplace(folder, *plan, before);
    if (result.status != EditStatus::done) {
        say(stderr, ui::importFailure(result, kKanaFiles[result.file].fileName));
        return kFailed;
    }
    const std::u16string_view kind = csv::namesWorkbook(in) ? ui::kXlsxKind : ui::kCsvKind;
    say(stdout, ui::replaceNews(kind, csv::countChanges(*plan, before)) + u"。");
    return kDone;
}

// A batch a killed program left in the data folder is taken back before
// anything reads the files.
bool takeBackLeftBatch(const std::filesystem::path& folder)
{
    // Every command calls this first; when the left batch cannot be taken back, the command does
    // not run.
    const EditResult left = sumetora::finishLeftBatch(folder);
    if (left.status != EditStatus::done)
        say(stderr, ui::leftBatchRefusal(left));
    return left.status == EditStatus::done;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view command = argc >= 2 ? argv[1] : "";
    // The option is read only with five arguments, so each flag form needs exactly the flag, the
    // input file and the folder.
    const std::string_view option = argc == 5 ? argv[2] : "";
    if (command == "export" && argc == 4)
        return takeBackLeftBatch(argv[2]) ? runExport(argv[2], argv[3]) : kFailed;
    if (command == "import" && argc == 4)
        return takeBackLeftBatch(argv[3]) ? runImport(argv[2], argv[3], false) : kFailed;
    if (command == "import" && option == "--keep-duplicates")
        return takeBackLeftBatch(argv[4]) ? runImport(argv[3], argv[4], true) : kFailed;
    if (command == "import" && option == "--replace")
        return takeBackLeftBatch(argv[4]) ? runReplace(argv[3], argv[4]) : kFailed;
    if (command == "alive" && argc == 4)
        return takeBackLeftBatch(argv[3]) ? runAlive(fromUtf8(argv[2]), argv[3]) : kFailed;
    if (command == "contemporaries" && argc == 4)
        return takeBackLeftBatch(argv[3]) ? runContemporaries(fromUtf8(argv[2]), argv[3]) : kFailed;
    // kUsage views a string literal, so data() ends in the null that fputs needs.
    std::fputs(kUsage.data(), stderr);
    return kUsageError;
}
