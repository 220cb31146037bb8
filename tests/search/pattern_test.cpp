#include <string>

#include <gtest/gtest.h>

#include "search/pattern.h"
#include "store/format/utf8.h"

namespace sumetora {
namespace {

bool matches(std::u16string_view pattern, std::u16string_view text)
{
    const auto compiled = Pattern::compile(pattern);
    EXPECT_TRUE(compiled.has_value()) << toUtf8(pattern);
    return compiled && compiled->matches(text);
}

TEST(Pattern, EachConstruct)
{
    const struct {
        std::u16string pattern, text;
        bool match;
    } cases[] = {
        {u"", u"", true},
        {u"", u"a", false},
        {u"織田", u"織田", true},
        {u"織田", u"織田信長", false},  // the whole text must match
        {u"a?c", u"abc", true},
        {u"a?c", u"ac", false},
        {u"a?c", u"abbc", false},
        {u"a*c", u"ac", true},
        {u"a*c", u"abbbc", true},
        {u"a*c", u"abcd", false},
        {u"**", u"", true},
        {u"*?", u"", false},
        {u"*ab", u"aab", true},
        {u"*a*b", u"xaxbxb", true},
        {u"a*b*c", u"abcbc", true},
        {u"a*b*c", u"acb", false},
        {u"#", u"7", true},
        {u"#", u"a", false},
        {u"#", u"７", false},  // full-width digits are no digits
        {u"[a-c]", u"b", true},
        {u"[a-c]", u"d", false},
        {u"[!a-c]", u"d", true},
        {u"[!a-c]", u"b", false},
        {u"[xa-c]", u"x", true},
        {u"[*?#[]", u"?", true},  // inside a list these stand for themselves
        {u"[*?#[]", u"[", true},
        {u"[*?#[]", u"a", false},
        {u"[-a]", u"-", true},
        {u"[a-]", u"-", true},
        {u"[a-]", u"b", false},
        {u"[あ-お]", u"う", true},
        {u"[あ-お]", u"か", false},
        {u"[あ-ｱ]", u"ア", true},  // code points: あ < ア < ｱ
        {u"[]", u"a", false},      // an empty list holds no character
        {u"[!]", u"a", true},
        {u"]!-", u"]!-", true},  // plain characters outside a list
        {u"ABC", u"abc", false},
        {u"おだ", u"オダ", false},
        {u"ｵﾀﾞ", u"オダ", false},
        {u"織田*信", u"織田信長", false},
        {u"織田*信*", u"織田信長", true},
        // Lists whose ranges overlap, touch or repeat are merged into one.
        {u"[d-fa-ec]", u"f", true},
        {u"[d-fa-ec]", u"g", false},
        {u"[a-cd-f]", u"d", true},
        {u"[a-cx-zd-f]", u"w", false},
        {u"[a-cx-zd-f]", u"y", true},
        {u"[!a-cb-d]", u"d", false},
        {u"[!a-cb-d]", u"e", true},
        {u"[た-とだ]*", u"ちつてと", true},  // a range keeps its end past a range inside it
        {u"[aaaa]", u"a", true},
        {u"[aaaa]", u"b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matches(c.pattern, c.text), c.match) << toUtf8(c.pattern) << " on " << toUtf8(c.text);
}

TEST(Pattern, MalformedPatternsAreRefused)
{
    for (const std::u16string pattern : {u"[", u"[abc", u"織田[", u"[!", u"[z-a]", u"[ｱ-あ]", u"[😂-😀]"})
        EXPECT_FALSE(Pattern::compile(pattern).has_value()) << toUtf8(pattern);
    // Compared as UTF-16 units this range would run backwards.
    EXPECT_TRUE(Pattern::compile(u"[😀-😂]").has_value());
}

// Pasted text must not freeze a search: a long list compiles to a few
// ranges, and a pattern that needs more characters than the text has is
// refused before any matching.
TEST(Pattern, LongPatternsAnswer)
{
    const std::u16string pasted = u"*[" + std::u16string(30000, u'가') + u"]*";
    EXPECT_TRUE(matches(pasted, u"織田가"));
    EXPECT_FALSE(matches(pasted, u"織田信長"));
    std::u16string alphabet = u"[";
    for (char16_t c = u'ぁ'; c <= u'ん'; c += 2)
        alphabet += c;
    alphabet += u"]*";
    EXPECT_TRUE(matches(alphabet, u"ぁ"));
    EXPECT_FALSE(matches(alphabet, u"あ"));
    EXPECT_FALSE(matches(std::u16string(30000, u'あ'), std::u16string(40, u'あ')));
    std::u16string stars;
    for (int i = 0; i < 40; ++i)
        stars += u"*あ";
    EXPECT_TRUE(matches(stars + u"*", std::u16string(40, u'あ')));
    EXPECT_FALSE(matches(stars + u"あ", std::u16string(40, u'あ')));
}

TEST(Pattern, ManyStarsAnswerAtOnce)
{
    const std::u16string field(100, u'あ');  // 200 bytes of CP932
    EXPECT_FALSE(matches(u"*あ*あ*あ*あ*あ*あ*あ*あ*い", field));
    EXPECT_TRUE(matches(u"*あ*あ*あ*あ*あ*あ*あ*あ*あ", field));
}

}  // namespace
}  // namespace sumetora
