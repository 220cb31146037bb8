#include <variant>

#include <gtest/gtest.h>

#include "store/makeline.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

using fixture::texts;

std::u16string repeat(std::u16string_view unit, std::size_t times)
{
    std::u16string text;
    for (std::size_t i = 0; i < times; ++i)
        text += unit;
    return text;
}

std::u16string refusalOf(const FieldTexts& boxes)
{
    const auto result = makeline(boxes);
    const auto* refusal = std::get_if<Refusal>(&result);
    return refusal ? refusal->message : u"";
}

TEST(Makeline, RefusesTheFirstFieldThatCannotBeStored)
{
    const struct {
        FieldTexts boxes;
        std::u16string message;
    } cases[] = {
        {texts({u"", repeat(u"字", 10)}), u""},
        {texts({u"", repeat(u"字", 11)}), u"名前が長過ぎます。"},
        {texts({u"", repeat(u"a", 20)}), u""},
        {texts({u"", repeat(u"a", 21)}), u"名前が長過ぎます。"},
        {texts({u"安土桃山時代", repeat(u"字", 11)}), u"区分が長過ぎます。"},
        {texts({u"", u"", repeat(u"よ", 21)}), u"読みが長過ぎます。"},
        {texts({u"", u"", u"", u"1600?? "}), u"生年が長過ぎます。"},
        {texts({u"", u"", u"", u"", u"1234567"}), u"没年が長過ぎます。"},
        {texts({u"", u"", u"", u"", u"", repeat(u"国", 16)}), u"出身地が長過ぎます。"},
        {texts({u"", u"", u"", u"", u"", u"", repeat(u"官", 16)}), u"官位が長過ぎます。"},
        {texts({u"", u"", u"", u"", u"", u"", u"", repeat(u"事", 101)}), u"備考が長過ぎます。"},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"", repeat(u"著", 36)}), u"著作が長過ぎます。"},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"", u"", repeat(u"名", 36)}), u"名言が長過ぎます。"},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", repeat(u"別", 20)}), u""},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", repeat(u"別", 20) + u"x"}), u"別称が長過ぎます。"},
        {texts({u"", u"한"}), u"名前に使えない文字があります。"},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"一行\r\n二行"}), u"備考に使えない文字があります。"},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"改行\n"}), u"備考に使えない文字があります。"},
        {texts({u"", std::u16string(u"a\0b", 3)}), u"名前に使えない文字があります。"},
        // an unusable character is reported before the length of its own field
        {texts({u"", repeat(u"字", 11) + u"😀"}), u"名前に使えない文字があります。"},
        // but fields are checked in order
        {texts({u"安土桃山時代", u"😀"}), u"区分が長過ぎます。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusalOf(c.boxes), c.message) << testing::PrintToString(c.message);
}

TEST(Makeline, PadsEachFieldWithSpacesToItsWidth)
{
    const auto result =
        makeline(texts({u"戦国", u" 織田", u"", u"1534", u"", u"", u"", u"", u"", u"", repeat(u"別", 20)}));
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    const std::string& line = std::get<std::string>(result);
    ASSERT_EQ(line.size(), 520u);
    EXPECT_EQ(line.substr(0, 8), "\x90\xed\x8d\x91    ");
    EXPECT_EQ(line.substr(8, 20), " \x90\x44\x93\x63" + std::string(15, ' '));
    EXPECT_EQ(line.substr(28, 40), std::string(40, ' '));
    EXPECT_EQ(line.substr(68, 6), "1534  ");
    EXPECT_EQ(line.substr(518, 2), "\x95\xca");  // the alias's last byte ends the line
}

TEST(Makeline, AllEmptyIsSpacesOnly)
{
    EXPECT_EQ(std::get<std::string>(makeline(FieldTexts{})), std::string(520, ' '));
}

}  // namespace
}  // namespace sumetora
