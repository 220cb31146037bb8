#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/any_field_match.h"
#include "search/contains_matcher.h"
#include "search/cp932_bytes.h"
#include "store/format/cp932_codec.h"
#include "store/format/utf8.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

// Both ways the searches match a query in one field: the phrase search on the
// bytes of a record whose notes begin with field, and the rule on the decoded
// text; the test fails unless they agree.
bool inNotes(std::u16string_view query, std::string_view notes)
{
    std::string record = fixture::recordBytes(fixture::texts({}));
    record.replace(field(FieldId::bikou).offset, notes.size(), notes);
    const bool decoded = ContainsMatcher(query).matches(notes);
    EXPECT_EQ(AnyFieldMatch(query, std::span(&field(FieldId::bikou), 1)).matches(record), decoded)
        << toUtf8(query) << " in " << notes;
    return decoded;
}

TEST(Cp932Bytes, OnlyCharactersWithOneCodeAreMatchedAsBytes)
{
    EXPECT_EQ(uniqueCp932Bytes(u"織田 ｵ"), std::optional<std::string>("\x90\x44\x93\x63 \xb5"));
    EXPECT_EQ(uniqueCp932Bytes(u""), std::optional<std::string>(""));
    // 髙 is coded both as an NEC (0xEEE0) and an IBM extension (0xFBFC).
    for (const std::u16string text : {u"髙", u"高髙", u"한", u"\uFFFD"})
        EXPECT_FALSE(uniqueCp932Bytes(text).has_value()) << toUtf8(text);
}

TEST(Cp932Bytes, CharacterStartsDependOnWhatCameBefore)
{
    // clang-format off
    const struct {
        std::string bytes;
        std::size_t pos;
        bool starts;
    } cases[] = {
        {"\x95\x5c\\", 1, false},         // 表\: the trail of 表 is the byte of "\"
        {"\x95\x5c\\", 2, true},
        {"\x91\x9c\x91\x9c", 1, false},   // 像像: trail and next lead look like a pair
        {"\x91\x9c\x91\x9c", 2, true},
        {"A\x91\x9c\x91\x9c", 3, true},
        {"\x82 \x82\xa0", 2, true},       // a lead before a byte that is no trail stands alone
        {"\x85\x40\x82\xa0", 1, true},    // an invalid pair costs only its lead byte
        {"\x85\x40\x82\xa0", 2, true},
        {"\x85\x40\x82\xa0", 3, false},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(startsCharacter(c.bytes, c.pos), c.starts) << c.pos;
}

// The byte matching must answer exactly as finding the query in the decoded
// field does. Fields are drawn from pieces that make the hard cases: trail
// bytes that look like ASCII or like lead bytes, lone leads and bad pairs.
TEST(ContainsMatcher, AgreesWithFindingTheQueryInTheDecodedText)
{
    const std::vector<std::string> pieces = {"\x95\x5c", "\x91\x9c", "\x83\x5c", "\x89\x40", "\x82\xa0",
                                             "\\",       "@",        "A",        "\x82",     "\x85\x40",
                                             "\xb1",     "\xee\xe0", "\xfb\xfc", "\x9a\x82"};
    const auto& codec = Cp932Codec::instance();
    std::mt19937 random(42);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string field;
        for (int k = 0; k < 8; ++k)
            field += pieces[piece(random)];
        std::string source;
        for (int k = 0; k < 3; ++k)
            source += pieces[piece(random)];
        const std::u16string text = codec.decode(field);
        const std::u16string sourceText = codec.decode(source);
        const std::size_t from = random() % sourceText.size();
        const std::u16string query = sourceText.substr(from, 1 + random() % 3);
        const bool stored = codec.encode(query).has_value();  // what bad bytes decode to never is
        EXPECT_EQ(inNotes(query, field), stored && text.find(query) != std::u16string::npos)
            << toUtf8(text) << " / " << toUtf8(query);
    }
}

// A false hit that starts on the trail of a double-byte character may overlap
// the real occurrence one byte later, so the scan must go on from the byte
// after the false hit, not from its end.
TEST(ContainsMatcher, QueryFirstFoundInsideACharacterIsFoundWhereItReallyStarts)
{
    ASSERT_EQ(Cp932Codec::instance().encode(u"表院"), "\x95\x5c\x89\x40");  // trails look like \ and @
    const struct {
        std::string field;
        std::u16string query;
        bool matches;
    } cases[] = {
        {"\x95\x5c\\\\", u"\\\\", true},      // 表\\: \\ first seen at the trail of 表
        {"\x95\x5c\\", u"\\\\", false},       // 表\: only the false hit
        {"\x95\x5c\\\\\\", u"\\\\\\", true},  // 表 and three \ in a row
        {"\x89\x40@@", u"@@", true},          // 院@@
        {"\x89\x40@", u"@@", false},          // 院@
    };
    for (const auto& c : cases)
        EXPECT_EQ(inNotes(c.query, c.field), c.matches) << toUtf8(c.query) << " in " << c.field;
}

TEST(ContainsMatcher, EmptyQueryMatchesEveryFieldThatIsNotEmpty)
{
    ContainsMatcher empty(u"");
    EXPECT_TRUE(empty.matches("x"));
    EXPECT_FALSE(empty.matches(""));
    EXPECT_FALSE(inNotes(u"", ""));  // an all-space field, trimmed to nothing
    EXPECT_FALSE(inNotes(u"x", ""));
    EXPECT_FALSE(inNotes(u"髙", ""));
}

TEST(ContainsMatcher, QueryWithoutCp932CodeMatchesNothing)
{
    // "\x85\x40" is no character: it reads as U+FFFD and "@".
    for (const std::u16string query : {u"\uFFFD", u"\uFFFD@", u"가", u"A가"})
        EXPECT_FALSE(inNotes(query, "A\x85\x40")) << toUtf8(query);
    EXPECT_TRUE(inNotes(u"@", "A\x85\x40"));
}

}  // namespace
}  // namespace sumetora
