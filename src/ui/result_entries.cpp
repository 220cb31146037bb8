#include <algorithm>

#include "form1.h"
#include "messages.h"
#include "search/record_field.h"
#include "store/format/cp932_codec.h"

namespace sumetora::ui {

// List2 shows a record by its trimmed name, years and group. The all-zero
// read past a file's end stands for nobody and is listed blank. A hundred
// thousand hits make as many entries, so each is sized once for the most it
// can hold, one character per byte, and cut to what was written.
void Form1::resultEntry(const KanaFile& file, std::string_view record, std::u16string& entry)
{
    if (record.find_first_not_of('\0') == std::string_view::npos) {
        entry.clear();
        return;
    }
    const Cp932Codec& codec = Cp932Codec::instance();
    const std::string_view name = trimmedField(record, FieldId::namae);
    const std::string_view born = trimmedField(record, FieldId::seinen);
    const std::string_view died = trimmedField(record, FieldId::botunen);
    const std::u16string_view group = groupName(file.fileName);
    entry.resize(name.size() + born.size() + died.size() + 2 * kEntryGap.size() + kEntryYearsDash.size() +
                 group.size());
    char16_t* out = entry.data();
    const auto put = [&out](std::u16string_view text) { out = std::ranges::copy(text, out).out; };
    out = codec.decodeInto(name, out);
    if (!born.empty() || !died.empty()) {
        put(kEntryGap);
        out = codec.decodeInto(born, out);
        put(kEntryYearsDash);
        out = codec.decodeInto(died, out);
    }
    put(kEntryGap);
    put(group);
    entry.resize(static_cast<std::size_t>(out - entry.data()));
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
