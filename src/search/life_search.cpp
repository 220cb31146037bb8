#include "life_search.h"

#include <algorithm>
#include <atomic>
#include <functional>

#include "matching_records.h"
#include "record_field.h"
#include "store/format/person_record.h"

namespace sumetora {

namespace {

LifeSearchResult peopleLiving(const std::function<bool(const LifeSpan&)>& wanted)
{
    std::atomic<std::size_t> withoutYears{0};
    std::vector<FoundRecord> found = matchingRecords(kKanaFiles, [&]() -> RecordFilter {
        return [&](std::string_view record) {
            const auto span = lifeSpan(record);
            // The zero-filled read that ends a scan has no name: it is nobody.
            if (!span && !trimmedField(record, FieldId::namae).empty())
                ++withoutYears;
            return span && wanted(*span);
        };
    });
    // The read that ends a scan stands for nobody, even a partial record's.
    std::erase_if(found, [](const FoundRecord& record) { return record.pastEnd; });
    std::vector<std::pair<LifeSpan, FoundRecord>> living;
    living.reserve(found.size());
    for (FoundRecord& record : found)
        living.emplace_back(*lifeSpan(record.bytes), std::move(record));
    std::ranges::stable_sort(living, {}, [](const auto& person) { return person.first.born; });

    LifeSearchResult result;
    result.withoutYears = withoutYears;
    result.found.reserve(living.size());
    for (auto& [span, record] : living) {
        result.uncertain += span.uncertain ? 1 : 0;
        result.found.push_back(std::move(record));
    }
    return result;
}

}  // namespace

LifeSearchResult aliveIn(double year)
{
    return peopleLiving([year](const LifeSpan& span) { return span.holds(year); });
}

LifeSearchResult livedBeside(std::span<const LifeSpan> spans)
{
    return peopleLiving([spans](const LifeSpan& other) {
        return std::ranges::any_of(spans, [&](const LifeSpan& span) { return span.overlaps(other); });
    });
}

NamedLives livesNamed(std::u16string_view name)
{
    const std::u16string wanted(trim(name));
    NamedLives lives;
    for (const FoundRecord& record : matchingRecords(kKanaFiles, [&]() -> RecordFilter {
             return [&](std::string_view bytes) { return trimmedName(bytes) == wanted; };
         })) {
        if (record.pastEnd)
            continue;
        if (const auto span = lifeSpan(record.bytes))
            lives.spans.push_back(*span);
        else
            ++lives.withoutYears;
    }
    return lives;
}

}  // namespace sumetora
