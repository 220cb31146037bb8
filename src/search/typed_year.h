#pragma once

#include <string>
#include <string_view>

namespace sumetora {

// A year as typed for the alive search: a Western year (1582, 1582年) or a
// Japanese era with its year (天正10, 天正十年, 天正10年, 天正元年), the
// eras and their first years being those of ICU's Japanese calendar.
struct TypedYear {
    enum class Status {
        year,        // year holds the Western year
        notAYear,    // no year can be read; what: the text
        unknownEra,  // what: the era name, which the calendar does not know
        pastEraEnd,  // what: the era name; lastYear: its last year in its own count
    };
    Status status;
    int year = 0;
    std::u16string what;
    int lastYear = 0;
};

TypedYear readTypedYear(std::u16string_view typed);

}  // namespace sumetora
