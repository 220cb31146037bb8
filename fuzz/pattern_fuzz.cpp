// The compiled pattern against a plain reference: the pattern parsed on the
// spot and matched by the textbook table of "pattern from i matches text
// from j". Both must refuse the same patterns and match the same texts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "search/pattern.h"

using namespace sumetora;

namespace {

// One input byte is one character: ASCII as itself (so every wildcard), the
// other bytes spread over kana, full-width forms, a surrogate pair's halves,
// U+FFFD and a character outside the BMP's usual blocks.
char16_t character(std::uint8_t byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xE0)
        return static_cast<char16_t>(u'ぁ' + (byte - 0x80));
    constexpr char16_t kOthers[] = {u'０',  u'９',  u'～', u'\\', u'ｱ',  u'ﾟ',   0xD83D, 0xDE00,
                                    0xDE02, 0xFFFD, u'가', u'織', u'髙', 0xDBFF, 0xDC00, 0xFFFF};
    return kOthers[(byte - 0xE0) % std::size(kOthers)];
}

std::u16string text(const std::uint8_t* data, std::size_t size)
{
    std::u16string result;
    for (std::size_t i = 0; i < size; ++i)
        result.push_back(character(data[i]));
    return result;
}

struct Token {
    enum Kind { one, any, set } kind;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    bool accepts(char32_t c) const
    {
        bool listed = false;
        for (const auto& [first, last] : ranges)
            listed = listed || (first <= c && c <= last);
        return kind == one || listed != negated;
    }
};

std::vector<char32_t> codePoints(const std::u16string& units)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            points.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            points.push_back(unit);
        }
    }
    return points;
}

std::optional<std::vector<Token>> parse(const std::u16string& pattern)
{
    const std::vector<char32_t> p = codePoints(pattern);
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == U'*') {
            tokens.push_back({Token::any, false, {}});
        } else if (p[i] == U'?') {
            tokens.push_back({Token::one, false, {}});
        } else if (p[i] == U'#') {
            tokens.push_back({Token::set, false, {{U'0', U'9'}}});
        } else if (p[i] == U'[') {
            Token token{Token::set, false, {}};
            std::size_t j = i + 1;
            if (j < p.size() && p[j] == U'!') {
                token.negated = true;
                ++j;
            }
            for (; j < p.size() && p[j] != U']'; ++j) {
                if (j + 2 < p.size() && p[j + 1] == U'-' && p[j + 2] != U']') {
                    if (p[j + 2] < p[j])
                        return std::nullopt;
                    token.ranges.push_back({p[j], p[j + 2]});
                    j += 2;
                } else {
                    token.ranges.push_back({p[j], p[j]});
                }
            }
            if (j == p.size())
                return std::nullopt;
            tokens.push_back(token);
            i = j;
        } else {
            tokens.push_back({Token::set, false, {{p[i], p[i]}}});
        }
    }
    return tokens;
}

bool referenceMatch(const std::vector<Token>& tokens, const std::u16string& text)
{
    // matched[i][j]: tokens from i match text from j.
    std::vector<std::vector<bool>> matched(tokens.size() + 1, std::vector<bool>(text.size() + 1, false));
    matched[tokens.size()][text.size()] = true;
    for (std::size_t i = tokens.size(); i-- > 0;) {
        for (std::size_t j = text.size() + 1; j-- > 0;) {
            if (tokens[i].kind == Token::any)
                matched[i][j] = matched[i + 1][j] || (j < text.size() && matched[i][j + 1]);
            else
                matched[i][j] = j < text.size() && tokens[i].accepts(text[j]) && matched[i + 1][j + 1];
        }
    }
    return matched[0][0];
}

}  // namespace

// The first byte tells how many of the following bytes make the pattern;
// the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t split = std::min<std::size_t>(data[0], size - 1);
    const std::u16string pattern = text(data + 1, split);
    const std::u16string subject = text(data + 1 + split, size - 1 - split);
    const auto compiled = Pattern::compile(pattern);
    const auto reference = parse(pattern);
    FUZZ_CHECK(compiled.has_value() == reference.has_value());
    if (compiled)
        FUZZ_CHECK(compiled->matches(subject) == referenceMatch(*reference, subject));
    return 0;
}
