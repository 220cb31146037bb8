#include <algorithm>

#include "form1.h"

namespace sumetora::ui {

// The entry goes from the list but is kept aside, so that the undo of the
// delete can put it back.
void Form1::setResultAside(int entry)
{
    const auto index = static_cast<std::size_t>(entry);
    setAside_.push_back(
        {entry, results_.at(index), std::u16string(controls_.listBox(ControlId::resultsList).item(entry))});
    forgetResult(entry);
    openedEntry_.reset();
}

void Form1::followDrop(std::u16string_view file, const RecordSnapshot& dropped)
{
    const RecordFingerprint was = fingerprintOf(dropped.bytes);
    const auto found = std::ranges::find_if(
        results_, [&](const FoundRecord& r) { return r.fname() == file && r.n == dropped.n && r.fingerprint == was; });
    if (found != results_.end())
        setResultAside(static_cast<int>(found - results_.begin()));
}

// The record put back holds the bytes it was deleted with; its entry returns
// to the place it had, as it now stands in its file.
void Form1::followPutBack(std::u16string_view file, const RecordSnapshot& putBack)
{
    const RecordFingerprint put = fingerprintOf(putBack.bytes);
    const auto aside = std::ranges::find_if(
        setAside_, [&](const SetAside& a) { return a.record.fname() == file && a.record.fingerprint == put; });
    if (aside == setAside_.end())
        return;
    const FoundRecord record(aside->record.file, putBack.n, put);
    const auto place = static_cast<std::ptrdiff_t>(std::min(static_cast<std::size_t>(aside->entry), results_.size()));
    PackedTexts entries = controls_.listBox(ControlId::resultsList).items();
    results_.insert(results_.begin() + place, record);
    entries.insert(static_cast<std::size_t>(place), aside->text);
    setAside_.erase(aside);
    openedEntry_.reset();
    listResults(std::move(entries));
}

// After a replace, its undo or its redo every entry is found again by its
// bytes: one whose record is gone leaves the list, one that moved follows it.
void Form1::followReplacedFiles()
{
    const PackedTexts& entries = controls_.listBox(ControlId::resultsList).items();
    std::vector<FoundRecord> kept;
    PackedTexts keptEntries;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        FoundRecord record = results_[i];
        if (!record.pastEnd) {
            const auto again = findRecordAgain(record);
            if (!again)
                continue;
            record.n = again->found.n;
        }
        kept.push_back(record);
        keptEntries.push_back(entries[i]);
    }
    results_ = std::move(kept);
    openedEntry_.reset();
    listResults(std::move(keptEntries));
}

}  // namespace sumetora::ui
