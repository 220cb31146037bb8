/*
 * Carries out the ファイル menu's exchange commands on the kana files in the working directory: export
 * to a CSV file or Excel book, import of rows into them, replacing them wholly, and copying the
 * shown person as text. fileFormat supplies the words and the writer for the chosen format, so
 * each command serves both formats. Import and replace first read and check the chosen file
 * through checkedRows, then ask the user and apply the change. They then record it with remember
 * so that 元に戻す can take it back, and call finishEdit with the imported event to refresh the
 * controls.
 */
#include <array>
#include <optional>
#include <variant>

#include "control_states.h"
#include "csv/csv_replace.h"
#include "csv/file_import.h"
#include "csv/stored_duplicates.h"
#include "csv/xlsx_export.h"
#include "csv_messages.h"
#include "form1.h"
#include "store/edits/content_fingerprint.h"

namespace sumetora::ui {

namespace {

// The kana files are in the working directory.
const std::filesystem::path kDataFolder;

// This names the copy command in the message given when no person is shown.
constexpr std::u16string_view kCopyWord = u"コピー";
constexpr std::u16string_view kCaptionSpacing = u"\u3000";  // spreads a short caption over its label

// The caption label of each field box, in field order; the first three
// boxes have none and go by their field's word.
// clang-format off
constexpr std::array<std::optional<ControlId>, kFieldCount> kFieldCaptions{
    std::nullopt, std::nullopt, std::nullopt, ControlId::birthYearCaption, ControlId::deathYearCaption,
    ControlId::birthplaceCaption, ControlId::rankCaption, ControlId::notesCaption, ControlId::worksCaption,
    ControlId::sayingsCaption, ControlId::aliasCaption,
};
// clang-format on

std::u16string copiedCaption(FieldId field)
{
    // A field with a caption label uses that label's start caption, while the first three use
    // kFieldWords.
    const auto label = kFieldCaptions[static_cast<std::size_t>(field)];
    std::u16string caption(label ? controlRow(*label).caption : kFieldWords[static_cast<std::size_t>(field)]);
    std::erase(caption, kCaptionSpacing.front());
    return caption;
}

// Only the last part of the path is shown to the user.
std::u16string fileName(const std::filesystem::path& path) { return fromUtf8(path.filename().string()); }

std::u16string dataFolderName()
{
    // The error_code form of current_path does not throw; if it fails, the path is empty and the
    // message names an empty folder.
    std::error_code error;
    return fromUtf8(std::filesystem::current_path(error).string());
}

// The words of a file type the ファイル menu writes and reads, and how.
struct FileFormat {
    std::u16string_view kind;  // as the status line names the file: CSV, Excelブック
    std::u16string_view exportTitle;
    std::u16string_view importTitle;
    std::u16string_view replaceTitle;
    std::u16string_view filter;
    std::u16string_view importRefused;
    // exportCsv or exportXlsx; it takes the data folder to read and the chosen file to write.
    csv::ExportResult (*write)(const std::filesystem::path& folder, const std::filesystem::path& out);
};

const FileFormat& fileFormat(ExchangeFile file)
{
    // Both formats are built once, on the first call.
    static const FileFormat csvFormat{.kind = kCsvKind,
                                      .exportTitle = kExportTitle,
                                      .importTitle = kImportTitle,
                                      .replaceTitle = kReplaceTitle,
                                      .filter = kCsvFilter,
                                      .importRefused = kImportRefused,
                                      .write = csv::exportCsv};
    static const FileFormat xlsxFormat{.kind = kXlsxKind,
                                       .exportTitle = kXlsxExportTitle,
                                       .importTitle = kXlsxImportTitle,
                                       .replaceTitle = kXlsxReplaceTitle,
                                       .filter = kXlsxFilter,
                                       .importRefused = kXlsxImportRefused,
                                       .write = csv::exportXlsx};
    // Every value other than xlsx gets the CSV words and writer.
    return file == ExchangeFile::xlsx ? xlsxFormat : csvFormat;
}

std::u16string problemsReport(std::u16string_view refused, const std::vector<csv::ImportProblem>& problems)
{
    std::u16string report(refused);
    // At most kProblemsInOneBox problems are listed. Were the limit 10, then 14 problems would
    // give ten lines and one line telling of 4 more.
    const std::size_t shown = std::min(problems.size(), kProblemsInOneBox);
    for (std::size_t i = 0; i < shown; ++i)
        report += u"\n" + importProblemLine(problems[i]);
    if (problems.size() > shown)
        report += u"\n" + moreProblems(problems.size() - shown);
    return report;
}

// The rows of the file the user chose, checked; nullopt once the user has
// been told why there are none to write.
std::optional<csv::ImportPlan> checkedRows(WindowServices& services, const FileFormat& format,
                                           const std::filesystem::path& path)
{
    // The result is either an UnreadFile or an ImportPlan.
    auto planned = csv::planFileImport(path);
    if (const auto* unread = std::get_if<csv::UnreadFile>(&planned)) {
        services.message(unreadFile(*unread, fileName(path)), kErrorTitle, MessageButtons::ok);
        return std::nullopt;
    }
    csv::ImportPlan& plan = std::get<csv::ImportPlan>(planned);
    // A plan with any problem is refused whole, so no row of a file with a bad row is ever
    // written.
    if (!plan.problems.empty()) {
        services.message(problemsReport(format.importRefused, plan.problems), kErrorTitle, MessageButtons::ok);
        return std::nullopt;
    }
    // The plan is moved out of the variant, which is not read again.
    return std::move(plan);
}

std::int64_t peopleWithOddValues(const csv::ImportPlan& plan)
{
    // This adds up, over every planned file, the records holding odd values, so the question can
    // warn of them.
    std::int64_t oddPeople = 0;
    for (const csv::ImportedFile& plannedFile : plan.files)
        oddPeople += recordsWithOddValues(plannedFile.records);
    return oddPeople;
}

// What the undo of a replace needs: each file it changed, with its old bytes.
ReplacedFiles replacedFiles(const FileFormat& format, const csv::ImportPlan& plan, const csv::FolderBefore& before,
                            const csv::ReplaceCounts& counts)
{
    ReplacedFiles replaced{{}, counts, format.kind};
    // before.bytes is indexed like kKanaFiles. Only files whose planned content differs from the
    // bytes read before are kept, each with its old bytes to restore and a fingerprint of what was
    // written.
    for (std::size_t i = 0; i < kKanaFiles.size(); ++i) {
        const std::string_view written = csv::replacedContent(plan, kKanaFiles[i]);
        if (written != before.bytes[i])
            replaced.files.push_back(
                {kDataFolder / kanaPath(kKanaFiles[i].fileName), before.bytes[i], contentFingerprintOf(written)});
    }
    return replaced;
}

}  // namespace

void Form1::onExport(ExchangeFile file)
{
    const FileFormat& format = fileFormat(file);
    // With no path chosen, the command ends without a word.
    const auto path = services_.chooseFile(FileDialogKind::save, format.exportTitle, format.filter);
    if (!path)
        return;
    const csv::ExportResult result = format.write(kDataFolder, *path);
    // A failure names both the chosen file and the working directory that was read.
    if (result.status != csv::ExportResult::Status::done) {
        services_.message(exportFailure(result, fileName(*path), dataFolderName()), kErrorTitle, MessageButtons::ok);
        return;
    }
    // Success is reported twice: on the status line and in a message box.
    status_.tell(exportNews(format.kind, result.people, fileName(*path)));
    services_.message(exportDone(result.people), format.exportTitle, MessageButtons::ok);
}

// Every row is checked before the user is asked; the import is then one
// save, which 元に戻す takes back whole.
void Form1::onImport(ExchangeFile file)
{
    const FileFormat& format = fileFormat(file);
    const auto path = services_.chooseFile(FileDialogKind::open, format.importTitle, format.filter);
    if (!path)
        return;
    auto checked = checkedRows(services_, format, *path);
    if (!checked)
        return;
    csv::ImportPlan& plan = *checked;
    // The duplicate-free plan replaces the checked one only when the user answers yes; otherwise
    // already stored people are imported again.
    csv::ImportPlan fresh = csv::withoutStoredPeople(kDataFolder, plan);
    if (fresh.alreadyStored > 0 && services_.message(storedPeopleQuestion(fresh.alreadyStored), format.importTitle,
                                                     MessageButtons::yesNo) == MessageAnswer::yes)
        plan = std::move(fresh);
    // If every row was dropped as already stored, there is nothing to write, so the user is told
    // and no edit is made.
    if (plan.files.empty()) {
        services_.message(importDone(plan), format.importTitle, MessageButtons::ok);
        return;
    }
    if (services_.message(importQuestion(plan, peopleWithOddValues(plan)), format.importTitle, MessageButtons::yesNo) !=
        MessageAnswer::yes)
        return;
    const EditResult result = csv::applyImport(kDataFolder, plan);
    // result.file indexes plan.files here. The name is used both in the failure message and as the
    // file recorded for undo.
    const std::u16string_view atFault = plan.files[result.file].file->fileName;
    if (result.status != EditStatus::done) {
        services_.message(importFailure(result, atFault), kErrorTitle, MessageButtons::ok);
        return;
    }
    status_.tell(importNews(format.kind, plan.people(), fileName(*path)));
    // people() is taken before the loop below moves each file's records out of plan.
    ImportedRecords imported{.files = {}, .records = {}, .people = plan.people(), .kind = format.kind};
    // result.written[i] pairs with plan.files[i].
    for (std::size_t i = 0; i < plan.files.size(); ++i) {
        imported.files.push_back({kanaPath(plan.files[i].file->fileName), result.written[i]});
        imported.records.push_back(std::move(plan.files[i].records));
    }
    remember({std::u16string(atFault), std::move(imported)});
    // The import is remembered first and then finished, so the undo entry exists when the controls
    // are refreshed.
    finishEdit({EditStatus::done}, fname_, ControlEvent::imported, true, {});
}

// The files then hold exactly the rows, each file in their order, written
// as one batch that 元に戻す takes back whole. The question is asked even
// when nothing changes, so that the user is answered.
void Form1::onReplace(ExchangeFile file)
{
    const FileFormat& format = fileFormat(file);
    const auto path = services_.chooseFile(FileDialogKind::open, format.replaceTitle, format.filter);
    if (!path)
        return;
    const auto plan = checkedRows(services_, format, *path);
    if (!plan)
        return;
    // The folder is read once before asking. The counts in the question, the apply and the old
    // bytes kept for undo therefore all come from the same read.
    const csv::FolderBefore before = csv::readFolder(kDataFolder);
    const csv::ReplaceCounts counts = csv::countChanges(*plan, before);
    if (services_.message(replaceQuestion(fileName(*path), *plan, counts, peopleWithOddValues(*plan)),
                          format.replaceTitle, MessageButtons::yesNo) != MessageAnswer::yes)
        return;
    const EditResult result = csv::applyReplace(kDataFolder, *plan, before);
    if (result.status != EditStatus::done) {
        // Unlike import, result.file here indexes kKanaFiles.
        services_.message(importFailure(result, kKanaFiles[result.file].fileName), kErrorTitle, MessageButtons::ok);
        return;
    }
    status_.tell(replaceNews(format.kind, counts));
    ReplacedFiles replaced = replacedFiles(format, *plan, before, counts);
    // A replace that changed no file leaves nothing to undo, yet the lists are still refreshed
    // below.
    if (!replaced.files.empty())
        remember({fname_, std::move(replaced)});
    followReplacedFiles();
    finishEdit({EditStatus::done}, fname_, ControlEvent::imported, true, {});
}

// The boxes as shown, one field a line under its caption, empty ones left out.
void Form1::onCopyPerson()
{
    std::u16string text;
    for (const FieldRow& fieldRow : kFields) {
        // Values are trimmed, so a box holding only spaces is left out like an empty one.
        const std::u16string_view value = trim(controls_.fieldBox(fieldRow.id).text());
        if (!value.empty())
            text += copiedCaption(fieldRow.id) + u"：" + std::u16string(value) + u"\n";
    }
    // If every box is empty, nothing is copied and the user is told why.
    if (text.empty()) {
        services_.message(noPersonShown(kCopyWord), kErrorTitle, MessageButtons::ok);
        return;
    }
    services_.copyText(text);
    status_.tell(std::u16string(kCopiedNews));
}

}  // namespace sumetora::ui
