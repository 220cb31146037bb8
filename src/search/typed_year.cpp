/*
 * Reads a typed year for the alive search. The text is NFKC-normalized and trimmed, then tried as
 * a Western number with an optional 年. Failing that, the longest ICU Japanese era name at its
 * start is looked up, and the rest is read as that era's year in digits, kanji numerals or 元. The
 * era table, read once and kept oldest first, also bounds each era's years by the next era's first
 * year.
 */
#include "typed_year.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/normalizer2.h>
#include <unicode/rbnf.h>

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sumetora {

namespace {

struct Era {
    std::u16string name;
    int firstYear;  // the Western year of its year 1
};

void check(UErrorCode status, const char* what)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU: ") + what + ": " + u_errorName(status));
}

std::u16string toU16(const icu::UnicodeString& text) { return {text.getBuffer(), text.getBuffer() + text.length()}; }

// The eras of ICU's Japanese calendar, oldest first.
std::vector<Era> readEras()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale japanese("ja@calendar=japanese");
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(japanese, status));
    check(status, "Japanese calendar");
    const icu::DateFormatSymbols symbols(japanese, calendar->getType(), status);
    check(status, "Japanese era names");
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getEras(count);
    std::vector<Era> eras;
    for (int32_t era = 0; era < count; ++era) {
        // clear unsets the fields left by the previous era, so only this era and year 1 decide the
        // extended year read back: the Western year of the era's first year.
        calendar->clear();
        calendar->set(UCAL_ERA, era);
        calendar->set(UCAL_YEAR, 1);
        const int32_t firstYear = calendar->get(UCAL_EXTENDED_YEAR, status);
        check(status, "era's first year");
        eras.push_back({toU16(names[era]), firstYear});
    }
    return eras;
}

const std::vector<Era>& eras()
{
    // Built on first use and kept; if ICU fails, the exception leaves it unbuilt and the next call
    // tries again.
    static const std::vector<Era> all = readEras();
    return all;
}

// Full-width digits and letters as their ASCII forms, blanks trimmed.
std::u16string normalized(std::u16string_view typed)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    check(status, "NFKC");
    const icu::UnicodeString text(false, typed.data(), static_cast<int32_t>(typed.size()));
    // NFKC turns full-width "１５８２" into "1582" and an ideographic space into an ASCII one, which
    // trim then removes along with other white space at both ends.
    std::u16string result = toU16(nfkc->normalize(text, status).trim());
    check(status, "NFKC");
    return result;
}

std::optional<int> asciiNumber(std::u16string_view text)
{
    std::string ascii;
    for (const char16_t c : text) {
        if (c > 0x7F)
            return std::nullopt;
        ascii += static_cast<char>(c);
    }
    int value = 0;
    // The whole text must be consumed: "15a" stops early and is refused, as are an empty text and
    // a value too large for int.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

// Kanji numerals (十, 二十三, 百二) read with ICU's Japanese spell-out rules.
std::optional<int> kanjiNumber(std::u16string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat spellOut(icu::URBNF_SPELLOUT, icu::Locale("ja"), status);
    check(status, "Japanese spell-out");
    icu::Formattable number;
    icu::ParsePosition position(0);
    const icu::UnicodeString numerals(false, text.data(), static_cast<int32_t>(text.size()));
    spellOut.parse(numerals, number, position);
    // Accepted only when the spell-out parse consumes every character and yields an integer, as
    // "二十三" does for 23.
    if (text.empty() || position.getIndex() != numerals.length() || number.getType() != icu::Formattable::kLong)
        return std::nullopt;
    return number.getLong();
}

// The year of an era: digits, kanji numerals or 元 (the first), with or without 年.
std::optional<int> eraYear(std::u16string_view text)
{
    if (text.ends_with(u'年'))
        text.remove_suffix(1);
    if (text == u"元")
        return 1;
    if (auto number = asciiNumber(text))
        return number;
    return kanjiNumber(text);
}

// The era whose name begins the text, the longest one if several do.
const Era* eraAtStart(std::u16string_view text)
{
    // Keeping the longest match means that when one era name begins another, the longer name wins.
    const Era* found = nullptr;
    for (const Era& era : eras())
        if (text.starts_with(era.name) && (!found || era.name.size() > found->name.size()))
            found = &era;
    return found;
}

bool isYearCharacter(char16_t c)
{
    return (c >= u'0' && c <= u'9') ||
           std::u16string_view(u"〇一二三四五六七八九十百千元年").find(c) != std::u16string_view::npos;
}

// The text before the year: what was typed as an era name.
std::u16string eraPart(std::u16string_view text)
{
    // Trailing digits and numeral characters are dropped, so "abc12年" gives "abc"; a text made
    // only of them gives an empty name.
    std::size_t end = text.size();
    while (end > 0 && isYearCharacter(text[end - 1]))
        --end;
    return std::u16string(text.substr(0, end));
}

}  // namespace

TypedYear readTypedYear(std::u16string_view typed)
{
    using Status = TypedYear::Status;
    const std::u16string text = normalized(typed);
    std::u16string_view western = text;
    if (western.ends_with(u'年'))
        western.remove_suffix(1);
    if (const auto year = asciiNumber(western))
        return {Status::year, *year, {}, 0};
    const Era* era = eraAtStart(text);
    if (!era) {
        const std::u16string name = eraPart(text);
        // With nothing before the year the text is not a year; otherwise what precedes the year is
        // reported as an unknown era.
        return name.empty() ? TypedYear{Status::notAYear, 0, text, 0} : TypedYear{Status::unknownEra, 0, name, 0};
    }
    const auto year = eraYear(std::u16string_view(text).substr(era->name.size()));
    if (!year || *year < 1)
        return {Status::notAYear, 0, text, 0};
    const auto next = era + 1;
    // An era's years may run up to the next era's first year, which both share: with firstYear
    // 1900 and the next at 1910, year 11 gives 1910 and passes, and year 12 gives 1911 and reports
    // lastYear 11. The newest era has no bound.
    if (next != eras().data() + eras().size() && era->firstYear + *year - 1 > next->firstYear)
        return {Status::pastEraEnd, 0, era->name, next->firstYear - era->firstYear + 1};
    return {Status::year, era->firstYear + *year - 1, {}, 0};
}

}  // namespace sumetora
