#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "found_record.h"
#include "life_span.h"

namespace sumetora {

// People of the nine files picked by their life span, ordered by year of
// birth (file order among those born the same year).
struct LifeSearchResult {
    FoundRecords found;            // each listed as entryOf makes its entry
    std::size_t uncertain = 0;     // of found, those with a year marked "?"
    std::size_t withoutYears = 0;  // people passed over: a year holds no number
};

// Everyone alive in the year: born <= year <= died.
LifeSearchResult aliveIn(double year, const EntryMaker& entryOf);

// Everyone whose life overlaps one of the spans, the people they are read from included.
LifeSearchResult livedBeside(std::span<const LifeSpan> spans, const EntryMaker& entryOf);

// The life spans of everyone whose trimmed name is name, and how many more
// so named have a year without a number.
struct NamedLives {
    std::vector<LifeSpan> spans;
    std::size_t withoutYears = 0;
};
NamedLives livesNamed(std::u16string_view name);

}  // namespace sumetora
