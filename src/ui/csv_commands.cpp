#include <array>
#include <optional>

#include "control_states.h"
#include "csv/whole_file.h"
#include "csv_messages.h"
#include "form1.h"

namespace sumetora::ui {

namespace {

// The kana files are in the working directory.
const std::filesystem::path kDataFolder;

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
    const auto label = kFieldCaptions[static_cast<std::size_t>(field)];
    std::u16string caption(label ? controlRow(*label).caption : kFieldWords[static_cast<std::size_t>(field)]);
    std::erase(caption, kCaptionSpacing.front());
    return caption;
}

std::u16string fileName(const std::filesystem::path& path) { return fromUtf8(path.filename().string()); }

std::u16string problemsReport(const std::vector<csv::ImportProblem>& problems)
{
    std::u16string report(kImportRefused);
    const std::size_t shown = std::min(problems.size(), kProblemsInOneBox);
    for (std::size_t i = 0; i < shown; ++i)
        report += u"\n" + importProblemLine(problems[i]);
    if (problems.size() > shown)
        report += u"\n" + moreProblems(problems.size() - shown);
    return report;
}

}  // namespace

void Form1::onExport()
{
    const auto path = services_.chooseFile(FileDialogKind::save, kExportTitle, kCsvFilter);
    if (!path)
        return;
    const csv::ExportResult result = csv::exportCsv(kDataFolder, *path);
    if (result.status != csv::ExportResult::Status::done) {
        services_.message(exportFailure(result, fileName(*path)), kErrorTitle, MessageButtons::ok);
        return;
    }
    services_.message(exportDone(result.people), kExportTitle, MessageButtons::ok);
}

// Every row is checked before the user is asked; the import is then one
// save, which 元に戻す takes back whole.
void Form1::onImport()
{
    const auto path = services_.chooseFile(FileDialogKind::open, kImportTitle, kCsvFilter);
    if (!path)
        return;
    const auto bytes = csv::readWholeFile(*path);
    if (!bytes) {
        services_.message(cannotRead(fileName(*path)), kErrorTitle, MessageButtons::ok);
        return;
    }
    const csv::ImportPlan plan = csv::planImport(*bytes);
    if (!plan.problems.empty()) {
        services_.message(problemsReport(plan.problems), kErrorTitle, MessageButtons::ok);
        return;
    }
    if (plan.files.empty()) {
        services_.message(importDone(plan), kImportTitle, MessageButtons::ok);
        return;
    }
    if (services_.message(importQuestion(plan), kImportTitle, MessageButtons::yesNo) != MessageAnswer::yes)
        return;
    const EditResult result = csv::applyImport(kDataFolder, plan);
    const std::u16string_view atFault = plan.files[result.file].file->fileName;
    if (result.status != EditStatus::done) {
        services_.message(importFailure(result, atFault), kErrorTitle, MessageButtons::ok);
        return;
    }
    ImportedRecords imported;
    for (std::size_t i = 0; i < plan.files.size(); ++i)
        imported.files.push_back({kanaPath(plan.files[i].file->fileName), result.written[i]});
    remember({std::u16string(atFault), std::move(imported)});
    finishEdit({EditStatus::done}, fname_, ControlEvent::imported, true, {});
}

// The boxes as shown, one field a line under its caption, empty ones left out.
void Form1::onCopyPerson()
{
    std::u16string text;
    for (const FieldRow& fieldRow : kFields) {
        const std::u16string_view value = trim(controls_.fieldBox(fieldRow.id).text());
        if (!value.empty())
            text += copiedCaption(fieldRow.id) + u"：" + std::u16string(value) + u"\n";
    }
    if (text.empty()) {
        services_.message(noPersonShown(kCopyWord), kErrorTitle, MessageButtons::ok);
        return;
    }
    services_.copyText(text);
}

}  // namespace sumetora::ui
