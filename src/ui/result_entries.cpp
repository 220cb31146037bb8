#include <algorithm>

#include "form1.h"
#include "messages.h"
#include "search/record_field.h"
#include "store/format/cp932_codec.h"

namespace sumetora::ui {

// List2 shows a record by its trimmed name, years and group. The all-zero
// read past a file's end stands for nobody and is listed blank.
void Form1::resultEntry(const KanaFile& file, std::string_view record, std::u16string& entry)
{
    entry.clear();
    if (record.find_first_not_of('\0') == std::string_view::npos)
        return;
    const Cp932Codec& codec = Cp932Codec::instance();
    codec.appendDecoded(trimmedField(record, FieldId::namae), entry);
    const std::string_view born = trimmedField(record, FieldId::seinen);
    const std::string_view died = trimmedField(record, FieldId::botunen);
    if (!born.empty() || !died.empty()) {
        entry += kEntryGap;
        codec.appendDecoded(born, entry);
        entry += kEntryYearsDash;
        codec.appendDecoded(died, entry);
    }
    entry += kEntryGap;
    entry += groupName(file.fileName);
}

void Form1::listResults(PackedTexts entries)
{
    controls_.listBox(ControlId::resultsList).clear();
    controls_.listBox(ControlId::resultsList).addItems(std::move(entries));
}

// An entry whose record was overwritten by this window, or put back by an
// undo, opens the record as it now is and shows its name.
void Form1::followOverwrite(std::u16string_view file, const RecordSnapshot& before, const RecordSnapshot& after)
{
    const RecordFingerprint was = fingerprintOf(before.bytes);
    const auto followed = [&](const FoundRecord& found) {
        return found.fname() == file && found.n == before.n && found.fingerprint == was;
    };
    if (std::ranges::none_of(results_, followed))
        return;
    PackedTexts entries = controls_.listBox(ControlId::resultsList).items();
    std::u16string entry;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        if (followed(results_[i])) {
            results_[i].fingerprint = fingerprintOf(after.bytes);
            resultEntry(*results_[i].file, after.bytes, entry);
            entries.replace(i, entry);
        }
    }
    listResults(std::move(entries));
}

void Form1::forgetResult(int entry)
{
    PackedTexts entries = controls_.listBox(ControlId::resultsList).items();
    results_.erase(results_.begin() + entry);
    entries.erase(static_cast<std::size_t>(entry));
    listResults(std::move(entries));
}

}  // namespace sumetora::ui
