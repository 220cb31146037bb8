#include <algorithm>
#include <optional>
#include <utility>

#include "form1.h"
#include "messages.h"
#include "search/record_field.h"
#include "search/scanfile.h"
#include "store/format/person_record.h"
#include "store/format/year_value.h"
#include "timeline_layout.h"
#include "timeline_words.h"

namespace sumetora::ui {

namespace {

// Only the four fields a bar shows are decoded: the timeline may be opened
// on everyone of the nine files.
TimelinePerson timelinePerson(std::string_view record, const FoundRecord& found)
{
    const auto text = [record](FieldId id) { return decodeField(trimmedField(record, id)); };
    std::u16string born = text(FieldId::seinen);
    std::u16string died = text(FieldId::botunen);
    const std::optional<double> bornYear = knownYear(born);
    const std::optional<double> diedYear = knownYear(died);
    return {text(FieldId::namae), text(FieldId::kubun), std::move(born), std::move(died), bornYear, diedYear, found};
}

// For each record number of each file, the entry of List2 that lists it: a
// table per file, as a result list may name every record of the nine.
using EntriesOfFile = std::vector<std::optional<std::size_t>>;

std::vector<EntriesOfFile> entriesByRecord(const std::vector<FoundRecord>& results)
{
    std::vector<EntriesOfFile> entries(kKanaFiles.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].pastEnd)
            continue;
        EntriesOfFile& ofFile = entries[static_cast<std::size_t>(results[i].file - kKanaFiles.data())];
        const auto n = static_cast<std::size_t>(results[i].n);
        if (ofFile.size() <= n)
            ofFile.resize(n + 1);
        ofFile[n] = i;
    }
    return entries;
}

}  // namespace

// The people of the list in view: the result list's records as they stand
// now (each file read once; an entry whose record changed since the search is
// left out), or those of the group List1 shows, entry i being record i + 1.
std::vector<TimelinePerson> Form1::timelinePeople() const
{
    std::vector<TimelinePerson> people;
    if (controls_.listBox(ControlId::resultsList).visible()) {
        const std::vector<EntriesOfFile> entries = entriesByRecord(results_);
        std::vector<std::optional<TimelinePerson>> found(results_.size());
        for (std::size_t f = 0; f < kKanaFiles.size(); ++f) {
            const EntriesOfFile& ofFile = entries[f];
            if (ofFile.empty())
                continue;
            (void)scanfile(kKanaFiles[f].fileName, [&](RecordNumber n, std::string_view record) {
                const auto at = static_cast<std::size_t>(n);
                if (at >= ofFile.size() || !ofFile[at])
                    return;
                const FoundRecord& result = results_[*ofFile[at]];
                if (result.fingerprint == fingerprintOf(record))
                    found[*ofFile[at]] = timelinePerson(record, result);
            });
        }
        people.reserve(found.size());
        for (std::optional<TimelinePerson>& person : found)
            if (person)
                people.push_back(std::move(*person));
        return people;
    }
    const KanaFile* const file = &*std::ranges::find(kKanaFiles, std::u16string_view(fname_), &KanaFile::fileName);
    const auto listed = static_cast<RecordNumber>(controls_.listBox(ControlId::namesList).count());
    (void)scanfile(fname_, [&](RecordNumber n, std::string_view record) {
        if (n <= listed)
            people.push_back(timelinePerson(record, {file, n, fingerprintOf(record), false}));
    });
    return people;
}

void Form1::onTimeline()
{
    const bool results = controls_.listBox(ControlId::resultsList).visible();
    const std::u16string title =
        std::u16string(kTimelineName) + u" — " + (results ? listing_ : std::u16string(groupName(fname_)));
    services_.showTimeline(timelinePeople(), title, [this](const FoundRecord& record) {
        onTimelinePick(record);
        showTitle();  // as after every event of the window
    });
}
// A bar clicked shows its person as a click on the entry would, while the
// entry is still in the list in view.
void Form1::onTimelinePick(const FoundRecord& record)
{
    ListBox& results = controls_.listBox(ControlId::resultsList);
    if (results.visible()) {
        const auto entry = std::ranges::find(results_, record);
        if (entry != results_.end())
            results.userSelect(static_cast<int>(entry - results_.begin()));
        return;
    }
    ListBox& names = controls_.listBox(ControlId::namesList);
    if (record.fname() == fname_ && record.n <= static_cast<RecordNumber>(names.count()))
        names.userSelect(static_cast<int>(record.n) - 1);
}

}  // namespace sumetora::ui
