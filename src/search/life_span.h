#pragma once

#include <optional>
#include <string_view>

namespace sumetora {

// The years a person lived, read from the birth and death fields as the age
// at death reads them (knownYear).
struct LifeSpan {
    double born;
    double died;
    bool uncertain;  // either year is marked "?"

    bool holds(double year) const { return born <= year && year <= died; }
    bool overlaps(const LifeSpan& other) const { return born <= other.died && other.born <= died; }
};

// The life span of a stored record (kRecordSize bytes); nullopt when either
// year holds no number.
std::optional<LifeSpan> lifeSpan(std::string_view record);

}  // namespace sumetora
