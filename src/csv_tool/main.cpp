// sumetora-csv: the kana files of a data folder to a CSV file and back.

#include <cstdio>
#include <string>
#include <string_view>

#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/whole_file.h"
#include "store/edits/edit_guard.h"
#include "store/format/utf8.h"
#include "ui/csv_messages.h"

namespace {

using namespace sumetora;

constexpr std::string_view kUsage = "使い方: sumetora-csv export データフォルダ 書き出すCSVファイル\n"
                                    "        sumetora-csv import 読み込むCSVファイル データフォルダ\n";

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
    const EditResult result = csv::applyImport(folder, plan);
    if (result.status != EditStatus::done) {
        say(stderr, ui::importFailure(result, plan.files[result.file].file->fileName));
        return kFailed;
    }
    say(stdout, ui::importDone(plan));
    return kDone;
}

// A batch a killed program left in the data folder is taken back before
// anything reads the files.
bool takeBackLeftBatch(const std::filesystem::path& folder)
{
    const EditResult left = sumetora::finishLeftBatch(folder);
    if (left.status != EditStatus::done)
        say(stderr, ui::leftBatchRefusal(left));
    return left.status == EditStatus::done;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view command = argc == 4 ? argv[1] : "";
    if (command == "export")
        return takeBackLeftBatch(argv[2]) ? runExport(argv[2], argv[3]) : kFailed;
    if (command == "import")
        return takeBackLeftBatch(argv[3]) ? runImport(argv[2], argv[3]) : kFailed;
    std::fputs(kUsage.data(), stderr);
    return kUsageError;
}
