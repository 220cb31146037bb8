#include "pattern.h"

#include <algorithm>

namespace sumetora {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The query as code points, so that a range compares code points even for a
// character written as a surrogate pair.
std::u32string codePoints(std::u16string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool pairHere = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                              text[i + 1] <= 0xDFFF;
        if (pairHere) {
            points.push_back(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            points.push_back(unit);
        }
    }
    return points;
}

}  // namespace

// Every element but "*" tests one character against a list of ranges:
// a literal is the range c-c, "#" is 0-9 and "?" is the empty list negated.
struct Pattern::Element {
    bool star = false;
    bool negated = false;
    std::vector<Range> ranges;

    bool accepts(char32_t c) const
    {
        const bool listed = std::ranges::any_of(ranges, [c](const Range& r) { return r.first <= c && c <= r.last; });
        return listed != negated;
    }
};

namespace {

// Parses the list after a "[" up to its "]"; returns the position after the
// "]", or nullopt when there is none or a range runs backwards.
std::optional<std::size_t> parseList(std::u32string_view points, std::size_t at, Pattern::Element& list)
{
    if (at < points.size() && points[at] == U'!') {
        list.negated = true;
        ++at;
    }
    while (at < points.size() && points[at] != U']') {
        const char32_t first = points[at];
        const bool isRange = at + 2 < points.size() && points[at + 1] == U'-' && points[at + 2] != U']';
        const char32_t last = isRange ? points[at + 2] : first;
        if (last < first)
            return std::nullopt;
        list.ranges.push_back({first, last});
        at += isRange ? 3 : 1;
    }
    if (at == points.size())
        return std::nullopt;
    return at + 1;
}

}  // namespace

Pattern::Pattern() = default;
Pattern::Pattern(Pattern&&) noexcept = default;
Pattern& Pattern::operator=(Pattern&&) noexcept = default;
Pattern::~Pattern() = default;

std::optional<Pattern> Pattern::compile(std::u16string_view pattern)
{
    const std::u32string points = codePoints(pattern);
    Pattern compiled;
    for (std::size_t at = 0; at < points.size();) {
        const char32_t c = points[at++];
        Element element;
        if (c == U'*') {
            element.star = true;
            if (!compiled.elements_.empty() && compiled.elements_.back().star)
                continue;  // a run of stars matches what one does
        } else if (c == U'?') {
            element.negated = true;
        } else if (c == U'#') {
            element.ranges.push_back({U'0', U'9'});
        } else if (c == U'[') {
            const auto next = parseList(points, at, element);
            if (!next)
                return std::nullopt;
            at = *next;
        } else {
            element.ranges.push_back({c, c});
        }
        compiled.elements_.push_back(std::move(element));
    }
    return compiled;
}

// Every element but "*" takes exactly one character, so on a mismatch it is
// enough to let the latest "*" take one character more: what earlier stars
// took can never matter. No backtracking beyond that, hence at most
// text length times pattern length steps.
bool Pattern::matches(std::u16string_view text) const
{
    const std::size_t none = elements_.size();
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starAt = none;
    std::size_t starTakesFrom = 0;
    while (t < text.size()) {
        if (p < elements_.size() && elements_[p].star) {
            starAt = p++;
            starTakesFrom = t;
        } else if (p < elements_.size() && elements_[p].accepts(text[t])) {
            ++p;
            ++t;
        } else if (starAt != none) {
            p = starAt + 1;
            t = ++starTakesFrom;
        } else {
            return false;
        }
    }
    while (p < elements_.size() && elements_[p].star)
        ++p;
    return p == elements_.size();
}

}  // namespace sumetora
