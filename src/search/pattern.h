#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sumetora {

// The query language of the prefix searches: "?" any one character, "*" any
// run, "#" one digit 0-9, "[...]" one character of a list with ranges ("a-z",
// code point order) or, after "!", one not in it; everything else literal.
// Compiled once, then matched against many fields; the cost for a text is
// bounded by the text's length, whatever the length of the pattern.
class Pattern {
public:
    // nullopt for a "[" without "]" or a range whose first character comes after its last.
    static std::optional<Pattern> compile(std::u16string_view pattern);

    // The whole text must match. The text is decoded CP932, so each of its
    // UTF-16 units is one character.
    bool matches(std::u16string_view text) const;

    struct Element;  // defined with the matcher

    Pattern(Pattern&&) noexcept;
    Pattern& operator=(Pattern&&) noexcept;
    ~Pattern();

private:
    Pattern();
    std::vector<Element> elements_;
    std::size_t characters_ = 0;  // the fewest characters a matching text has
};

}  // namespace sumetora
