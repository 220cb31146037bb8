#include "form1.h"
#include "search/record_field.h"

namespace sumetora::ui {

// List2 shows the trimmed name of each record behind it.
void Form1::listResults()
{
    std::vector<std::u16string> names;
    names.reserve(results_.size());
    for (const FoundRecord& found : results_)
        names.push_back(trimmedName(found.bytes));
    controls_.listBox(ControlId::resultsList).clear();
    controls_.listBox(ControlId::resultsList).addItems(std::move(names));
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
