#pragma once

#include <cstddef>
#include <vector>

#include "found_record.h"
#include "life_span.h"

namespace sumetora {

// People of the nine files picked by their life span, ordered by year of
// birth (file order among those born the same year).
struct LifeSearchResult {
    std::vector<FoundRecord> found;
    std::size_t uncertain = 0;     // of found, those with a year marked "?"
    std::size_t withoutYears = 0;  // people passed over: a year holds no number
};

// Everyone alive in the year: born <= year <= died.
LifeSearchResult aliveIn(double year);

// Everyone whose life overlaps the span, the person it is read from included.
LifeSearchResult livedBeside(const LifeSpan& span);

}  // namespace sumetora
