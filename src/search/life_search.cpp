/*
 * Picks the people of the nine kana files by their life span, or gathers the spans of one name.
 * visitPeople scans each file in catalogue order and hands over every record but the read that
 * ends the scan. peopleLiving keeps those whose span passes a predicate, makes each entry, orders
 * them by birth year and packs records and entries into the result. aliveIn and livedBeside only
 * supply that predicate.
 */
#include "life_search.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "record_field.h"
#include "scanfile.h"
#include "store/format/person_record.h"

namespace sumetora {

namespace {

struct Living {
    LifeSpan span;
    FoundRecord record;
    std::u16string entry;
};

// Every record of the nine files in file order, but the read that ends each
// scan: it stands for nobody, even a partial record's.
void visitPeople(const std::function<void(const KanaFile&, RecordNumber, std::string_view)>& visit)
{
    for (const KanaFile& file : kKanaFiles) {
        // A record is visited only once the next one arrives, so the last one handed over, the
        // read that ends the scan, stays held and is never visited; held keeps its own copy of the
        // bytes.
        std::optional<std::pair<RecordNumber, std::string>> held;
        (void)scanfile(file.fileName, [&](RecordNumber n, std::string_view record) {
            if (held)
                visit(file, held->first, held->second);
            held.emplace(n, record);
        });
    }
}

LifeSearchResult peopleLiving(const std::function<bool(const LifeSpan&)>& wanted, const EntryMaker& entryOf)
{
    std::vector<Living> living;
    LifeSearchResult result;
    std::u16string entry;
    visitPeople([&](const KanaFile& file, RecordNumber n, std::string_view record) {
        const auto span = lifeSpan(record);
        // Only records with a non-empty name count as passed over, so blank records add nothing to
        // withoutYears.
        if (!span && !trimmedField(record, FieldId::namae).empty())
            ++result.withoutYears;
        if (span && wanted(*span)) {
            // The scratch entry is reused for every person; push_back below copies it into the
            // Living.
            entryOf(file, record, entry);
            living.push_back({*span, {&file, n, fingerprintOf(record), false}, entry});
        }
    });
    // Stable, so people born the same year keep the file order in which visitPeople found them.
    std::ranges::stable_sort(living, {}, [](const Living& person) { return person.span.born; });
    // The characters are summed first so that the packed entries get exactly the room they need.
    std::size_t characters = 0;
    for (const Living& person : living)
        characters += person.entry.size();
    result.found.records.reserve(living.size());
    result.found.entries.reserve(living.size(), characters);
    for (const Living& person : living) {
        result.uncertain += person.span.uncertain ? 1 : 0;
        result.found.records.push_back(person.record);
        result.found.entries.push_back(person.entry);
    }
    return result;
}

}  // namespace

LifeSearchResult aliveIn(double year, const EntryMaker& entryOf)
{
    return peopleLiving([year](const LifeSpan& span) { return span.holds(year); }, entryOf);
}

LifeSearchResult livedBeside(std::span<const LifeSpan> spans, const EntryMaker& entryOf)
{
    return peopleLiving(
        [spans](const LifeSpan& other) {
            return std::ranges::any_of(spans, [&](const LifeSpan& span) { return span.overlaps(other); });
        },
        entryOf);
}

NamedLives livesNamed(std::u16string_view name)
{
    const std::u16string wanted(trim(name));
    NamedLives lives;
    visitPeople([&](const KanaFile&, RecordNumber, std::string_view record) {
        if (trimmedName(record) != wanted)
            return;
        if (const auto span = lifeSpan(record))
            lives.spans.push_back(*span);
        else
            ++lives.withoutYears;
    });
    return lives;
}

}  // namespace sumetora
