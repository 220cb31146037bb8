#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sumetora {

// The number at the start of a year text: blanks (space, tab, line feed) are
// skipped wherever they stand, then a sign, ASCII digits, a decimal point and
// an exponent may form it, up to the first character that cannot continue it.
// A text that does not begin with a number is worth 0 ("1600?" is 1600, "?" is
// 0). nullopt for a number beyond the range of a double.
std::optional<double> yearValue(std::u16string_view text);

// A year as a life span reads it: the value yearValue gives, or nullopt when
// the text holds no number to give it ("", "?", "不詳") or one beyond range.
std::optional<double> knownYear(std::u16string_view text);

// The year is marked uncertain: it holds a "?".
bool isUncertainYear(std::u16string_view text);

// The age died - born + 1 as a plain decimal without exponent or leading
// blank ("-49", "51.5"); nullopt when it is no finite number.
std::optional<std::u16string> ageText(double born, double died);

}  // namespace sumetora
