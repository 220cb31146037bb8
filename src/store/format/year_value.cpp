#include "year_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace sumetora {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without blanks, up to its first character beyond ASCII, which can
// never continue a number.
std::string compactAscii(std::u16string_view text)
{
    std::string ascii;
    for (char16_t c : text) {
        if (isBlank(c))
            continue;
        if (c > 0x7F)
            break;
        ascii += static_cast<char>(c);
    }
    return ascii;
}

// The length of the number at the start of text (after its sign): digits with
// an optional decimal point, then an exponent if one with digits follows.
// 0 when no digit comes before the exponent.
std::size_t numberLength(std::string_view text)
{
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

struct SignedNumber {
    bool negative;
    std::string_view digits;  // empty: the text does not begin with a number
};

SignedNumber leadingNumber(std::string_view ascii)
{
    const bool negative = !ascii.empty() && ascii.front() == '-';
    if (!ascii.empty() && (ascii.front() == '-' || ascii.front() == '+'))
        ascii.remove_prefix(1);
    return {negative, ascii.substr(0, numberLength(ascii))};
}

}  // namespace

std::optional<double> yearValue(std::u16string_view text)
{
    const std::string ascii = compactAscii(text);
    const SignedNumber number = leadingNumber(ascii);
    if (number.digits.empty())
        return 0.0;
    double value = 0;
    const auto [end, error] = std::from_chars(number.digits.data(), number.digits.data() + number.digits.size(), value);
    if (error != std::errc())
        return std::nullopt;
    return number.negative ? -value : value;
}

std::optional<double> knownYear(std::u16string_view text)
{
    const std::string ascii = compactAscii(text);
    if (leadingNumber(ascii).digits.empty())
        return std::nullopt;
    return yearValue(text);
}

bool isUncertainYear(std::u16string_view text) { return text.find(u'?') != std::u16string_view::npos; }

std::optional<std::u16string> ageText(double born, double died)
{
    const double age = died - born + 1;
    if (!std::isfinite(age))
        return std::nullopt;
    // A double holds some 15 significant digits of the larger year; the digits
    // below them are noise of the subtraction (1650.1 - 1600 + 1 would read
    // 51.09999999999991), so the age is rounded there, then written in the
    // shortest fixed notation of the rounded value.
    const double magnitude = std::max({std::fabs(born), std::fabs(died), 1.0});
    const int decimals = std::max(0, 15 - (static_cast<int>(std::floor(std::log10(magnitude))) + 1));
    std::array<char, 400> text{};  // room for every finite double in fixed notation
    const auto roundedEnd = std::to_chars(text.begin(), text.end(), age, std::chars_format::fixed, decimals).ptr;
    double rounded = 0;
    std::from_chars(text.begin(), roundedEnd, rounded);
    const auto end = std::to_chars(text.begin(), text.end(), rounded, std::chars_format::fixed).ptr;
    return std::u16string(text.begin(), end);
}

}  // namespace sumetora
