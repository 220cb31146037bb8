#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "form1.h"
#include "messages.h"
#include "search/record_field.h"
#include "search/scanfile.h"
#include "store/format/person_record.h"
#include "store/format/year_value.h"
#include "timeline_layout.h"

namespace sumetora::ui {

namespace {

inline constexpr std::u16string_view kTimelineTitle = u"年表";

TimelinePerson timelinePerson(const RecordInView& inView)
{
    const PersonRecord person = decodeRecord(inView.bytes);
    const std::u16string born(trim(person[FieldId::seinen]));
    const std::u16string died(trim(person[FieldId::botunen]));
    return {std::u16string(trim(person[FieldId::namae])),
            std::u16string(trim(person[FieldId::kubun])),
            born,
            died,
            knownYear(born),
            knownYear(died),
            inView.record};
}

}  // namespace

// The people of the list in view: the result list's records as they stand
// now (each file read once; an entry whose record changed since the search is
// left out), or those of the group List1 shows, entry i being record i + 1.
std::vector<RecordInView> Form1::recordsInView() const
{
    std::vector<RecordInView> records;
    if (controls_.listBox(ControlId::resultsList).visible()) {
        std::map<std::pair<const KanaFile*, RecordNumber>, std::size_t> entryOf;
        for (std::size_t i = 0; i < results_.size(); ++i)
            if (!results_[i].pastEnd)
                entryOf[{results_[i].file, results_[i].n}] = i;
        std::vector<std::optional<std::string>> bytes(results_.size());
        for (const KanaFile& file : kKanaFiles) {
            if (std::ranges::none_of(results_, [&](const FoundRecord& r) { return r.file == &file; }))
                continue;
            (void)scanfile(file.fileName, [&](RecordNumber n, std::string_view record) {
                const auto entry = entryOf.find({&file, n});
                if (entry != entryOf.end() && results_[entry->second].fingerprint == fingerprintOf(record))
                    bytes[entry->second] = std::string(record);
            });
        }
        for (std::size_t i = 0; i < results_.size(); ++i)
            if (bytes[i])
                records.push_back({results_[i], std::move(*bytes[i])});
        return records;
    }
    const KanaFile* const file = &*std::ranges::find(kKanaFiles, std::u16string_view(fname_), &KanaFile::fileName);
    const auto listed = static_cast<RecordNumber>(controls_.listBox(ControlId::namesList).count());
    (void)scanfile(fname_, [&](RecordNumber n, std::string_view bytes) {
        if (n <= listed)
            records.push_back({{file, n, fingerprintOf(bytes), false}, std::string(bytes)});
    });
    return records;
}

void Form1::onTimeline()
{
    const bool results = controls_.listBox(ControlId::resultsList).visible();
    std::vector<TimelinePerson> people;
    for (const RecordInView& inView : recordsInView())
        people.push_back(timelinePerson(inView));
    const std::u16string title =
        std::u16string(kTimelineTitle) + u" — " + (results ? listing_ : std::u16string(groupName(fname_)));
    services_.showTimeline(std::move(people), title, [this](const FoundRecord& record) {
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
