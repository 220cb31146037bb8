#include "form1.h"
#include "messages.h"
#include "search/record_field.h"
#include "store/format/cp932_codec.h"

namespace sumetora::ui {

// List2 shows each record behind it by its trimmed name, years and group.
void Form1::listResults()
{
    const Cp932Codec& codec = Cp932Codec::instance();
    std::vector<std::u16string> entries;
    entries.reserve(results_.size());
    for (const FoundRecord& found : results_) {
        if (found.pastEnd) {  // the read that ends a scan is nobody: listed blank
            entries.push_back(trimmedName(found.bytes));
            continue;
        }
        entries.push_back(
            resultEntry(trimmedName(found.bytes), codec.decode(trimmedField(found.bytes, FieldId::seinen)),
                        codec.decode(trimmedField(found.bytes, FieldId::botunen)), groupName(found.fname)));
    }
    controls_.listBox(ControlId::resultsList).clear();
    controls_.listBox(ControlId::resultsList).addItems(std::move(entries));
}

// An entry whose record was overwritten by this window, or put back by an
// undo, opens the record as it now is and shows its name.
void Form1::followOverwrite(std::u16string_view file, const RecordSnapshot& before, const RecordSnapshot& after)
{
    bool followed = false;
    for (FoundRecord& found : results_) {
        if (found.fname == file && found.n == before.n && found.bytes == before.bytes) {
            found.bytes = after.bytes;
            followed = true;
        }
    }
    if (followed)
        listResults();
}

void Form1::forgetResult(int entry)
{
    results_.erase(results_.begin() + entry);
    listResults();
}

}  // namespace sumetora::ui
