/*
 * Removes from an import plan the rows already stored in their target file. Each file's stored
 * records become a set of keys built from their decoded, space-trimmed fields. A planned record is
 * kept only when its key is absent from that set. The set is built once per file and not extended,
 * so rows repeated within the plan itself are all kept.
 */
#include "stored_duplicates.h"

#include <unordered_set>

#include "store/format/field_table.h"
#include "store/format/person_record.h"
#include "whole_file.h"

namespace sumetora::csv {

namespace {

// A person's fields as one text, each ended by a zero (which no decoded field holds).
std::u16string personKey(std::string_view record)
{
    std::u16string key;
    for (const FieldRow& fieldRow : kFields) {
        std::u16string text = decodeField(record.substr(fieldRow.offset, fieldRow.width));
        // npos + 1 wraps to 0, so a field of spaces only becomes empty.
        text.erase(text.find_last_not_of(u' ') + 1);
        key += text;
        // The separator keeps fields apart: ab followed by c gives a different key than a followed
        // by bc.
        key += u'\0';
    }
    return key;
}

std::unordered_set<std::u16string> peopleOf(std::string_view records)
{
    std::unordered_set<std::u16string> people;
    for (std::size_t at = 0; at + kRecordSize <= records.size(); at += kRecordSize)
        people.insert(personKey(records.substr(at, kRecordSize)));
    return people;
}

}  // namespace

ImportPlan withoutStoredPeople(const std::filesystem::path& folder, const ImportPlan& plan)
{
    ImportPlan fresh{{}, plan.problems, plan.alreadyStored};
    for (const ImportedFile& file : plan.files) {
        // A missing or unreadable file counts as holding nobody, so all of its planned rows are
        // kept.
        const auto stored = peopleOf(readWholeFile(folder / kanaPath(file.file->fileName)).value_or(""));
        ImportedFile kept{file.file, {}};
        for (std::size_t at = 0; at < file.records.size(); at += kRecordSize) {
            const std::string_view record = std::string_view(file.records).substr(at, kRecordSize);
            if (stored.contains(personKey(record))) {
                ++fresh.alreadyStored;
            } else {
                kept.records += record;
                ++kept.people;
            }
        }
        if (kept.people > 0)
            fresh.files.push_back(std::move(kept));
    }
    return fresh;
}

}  // namespace sumetora::csv
