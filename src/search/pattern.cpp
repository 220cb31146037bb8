#include "pattern.h"

#include <algorithm>
#include <iterator>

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
        const bool pairHere =
            unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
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
// The ranges are sorted and merged when compiled, so the test is a binary
// search however long the list was written (a pasted list of thousands of
// characters costs a field no more than "[a-z]").
struct Pattern::Element {
    bool star = false;
    bool negated = false;
    std::vector<Range> ranges;  // sorted, disjoint and not adjacent

    bool accepts(char32_t c) const
    {
        const auto after = std::ranges::upper_bound(ranges, c, {}, &Range::first);
        const bool listed = after != ranges.begin() && c <= std::prev(after)->last;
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

void sortAndMerge(std::vector<Range>& ranges)
{
    std::ranges::sort(ranges, {}, &Range::first);
    std::vector<Range> merged;
    for (const Range& range : ranges) {
        if (!merged.empty() && range.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, range.last);
        else
            merged.push_back(range);
    }
    ranges = std::move(merged);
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
            sortAndMerge(element.ranges);
        } else {
            element.ranges.push_back({c, c});
        }
        if (!element.star)
            ++compiled.characters_;
        compiled.elements_.push_back(std::move(element));
    }
    return compiled;
}

// Every element but "*" takes exactly one character, so on a mismatch it is
// enough to let the latest "*" take one character more: what earlier stars
// took can never matter. No backtracking beyond that, hence at most text
// length times pattern length steps; and since a text shorter than the
// pattern's characters is refused first, and runs of stars are one, the
// pattern that gets that far has at most about twice the text's length.
bool Pattern::matches(std::u16string_view text) const
{
    if (text.size() < characters_)
        return false;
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
