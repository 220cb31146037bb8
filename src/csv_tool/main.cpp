// sumetora-csv: the kana files of a data folder to a CSV file and back.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/stored_duplicates.h"
#include "csv/whole_file.h"
#include "csv/xlsx_export.h"
#include "csv/xlsx_import.h"
#include "store/edits/append_records.h"
#include "store/format/utf8.h"
#include "ui/csv_messages.h"

namespace {

using namespace sumetora;

constexpr std::string_view kUsage =
    "使い方: sumetora-csv export データフォルダ 書き出すCSVファイル\n"
    "        sumetora-csv import [--keep-duplicates] 読み込むCSVファイル データフォルダ\n"
    "        （ファイル名が.xlsxで終わるときはExcelブック）\n"
    "--keep-duplicates: 同じ内容ですでに登録されている人物も、飛ばさずにもう一度追加します。\n";

enum ExitStatus { kDone = 0, kFailed = 1, kUsageError = 2 };

void say(std::FILE* stream, std::u16string_view text) { std::fputs((toUtf8(text) + '\n').c_str(), stream); }

std::u16string nameOf(const std::filesystem::path& path) { return fromUtf8(path.string()); }

int runExport(const std::filesystem::path& folder, const std::filesystem::path& out)
{
    const auto result = csv::namesWorkbook(out) ? csv::exportXlsx(folder, out) : csv::exportCsv(folder, out);
    if (result.status != csv::ExportResult::Status::done) {
        say(stderr, ui::exportFailure(result, nameOf(out), nameOf(folder)));
        return kFailed;
    }
    say(stdout, ui::exportDone(result.people));
    return kDone;
}

// The rows of a workbook or a CSV file, checked; the refusal told when there is none.
std::optional<csv::ImportPlan> planFileImport(const std::filesystem::path& in)
{
    if (csv::namesWorkbook(in)) {
        auto plan = csv::planXlsxImport(in);
        if (!plan)
            say(stderr, ui::notWorkbook(nameOf(in)));
        return plan;
    }
    const auto bytes = csv::readWholeFile(in);
    if (!bytes) {
        say(stderr, ui::cannotRead(nameOf(in)));
        return std::nullopt;
    }
    return csv::planImport(*bytes);
}

// Rows equal to a person already stored are left out unless keepDuplicates.
int runImport(const std::filesystem::path& in, const std::filesystem::path& folder, bool keepDuplicates)
{
    auto planned = planFileImport(in);
    if (!planned)
        return kFailed;
    csv::ImportPlan& plan = *planned;
    for (const csv::ImportProblem& problem : plan.problems)
        say(stderr, ui::importProblemLine(problem));
    if (!plan.problems.empty())
        return kFailed;
    if (!keepDuplicates)
        plan = csv::withoutStoredPeople(folder, plan);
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
    const std::string_view command = argc >= 2 ? argv[1] : "";
    if (command == "export" && argc == 4)
        return runExport(argv[2], argv[3]);
    if (command == "import" && argc == 4)
        return runImport(argv[2], argv[3], false);
    if (command == "import" && argc == 5 && std::string_view(argv[2]) == "--keep-duplicates")
        return runImport(argv[3], argv[4], true);
    std::fputs(kUsage.data(), stderr);
    return kUsageError;
}
