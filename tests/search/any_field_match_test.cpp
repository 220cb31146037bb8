#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/any_field_match.h"
#include "search/contains_matcher.h"
#include "search/record_field.h"
#include "search_fixture.h"
#include "store/format/cp932_codec.h"
#include "store/format/utf8.h"

namespace sumetora {
namespace {

// Each field holds its own words, so a case shows which field a query is met in.
const FieldTexts kPerson = fixture::texts({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582", u"尾張", u"右大臣",
                                           u"桶狭間の戦いに勝つ。", u"『表裏』", u"是非に及ばず", u"髙三郎"});

TEST(AnyFieldMatch, MeetsTheQueryInAnyOneFieldOnCharacterBoundaries)
{
    const std::string record = fixture::recordBytes(kPerson);
    const struct {
        std::u16string query;
        bool matches;
    } cases[] = {
        {u"尾張", true},    // 出身地 only
        {u"是非に", true},  // 名言 only
        {u"戦国", true},    // the first field
        {u"三郎", true},    // the last field, before the record's CR LF
        {u"髙三", true},    // a character with two codes: matched on the decoded text
        {u"大臣", true},   {u"1582", true}, {u"戦国    織田", false},  // from one field's fill spaces into the next
        {u"長 ", false},                                               // only trimmed fields are compared
        {u"\\", false},                                                // the trail byte of 表 is the byte of "\"
        {u"信秀", false},  {u"가", false},                             // no CP932 code: never stored
        {u"", true},  // as the phrase search: any field that is not empty
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnyFieldMatch(c.query).matches(record), c.matches) << toUtf8(c.query);
}

// The query's bytes are looked for in the fields as stored, so a find in the
// fill spaces, past a zero byte or across a field's edge must not count. The
// notes (bikou) sit between the offices (kani) and the works (cho); each case
// holds for the notes alone and for every field.
TEST(AnyFieldMatch, CountsOnlyWhatTheTrimmedFieldHolds)
{
    const auto filled = [](std::string text, std::size_t width) { return text.insert(0, width - text.size(), 'x'); };
    const struct {
        std::u16string query;
        std::string offices, notes, works;
        bool matches;
    } cases[] = {
        {u" ", "", "a b", "", true},
        {u" ", "", "ab", "", false},  // the fill spaces after the text
        {u"b ", "", "ab", "", false},
        {u" a", "", "  a", "", false},  // the spaces before it
        {u"a  b", "", "a  b", "", true},
        {u"a  b", "", "  a  b  ", "", true},
        {u"x", "", "", "", false},                        // an empty field
        {u"ab", "", std::string("x\0ab", 4), "", false},  // after the first zero byte
        {u"x", "", std::string("x\0ab", 4), "", true},
        {std::u16string(u"b\0", 2), "", std::string("ab\0", 3), "", false},
        {u"AB", filled("A", 30), "B", "", false},   // from the offices into the notes
        {u"CD", "", filled("C", 200), "D", false},  // from the notes into the works
        {u"xC", "", filled("C", 200), "D", true},
    };
    for (const auto& c : cases) {
        std::string record = fixture::recordBytes(fixture::texts({}));
        record.replace(field(FieldId::kani).offset, c.offices.size(), c.offices);
        record.replace(field(FieldId::bikou).offset, c.notes.size(), c.notes);
        record.replace(field(FieldId::cho).offset, c.works.size(), c.works);
        EXPECT_EQ(AnyFieldMatch(c.query, std::span(&field(FieldId::bikou), 1)).matches(record), c.matches)
            << toUtf8(c.query) << " in " << c.notes;
        EXPECT_EQ(AnyFieldMatch(c.query).matches(record), c.matches) << toUtf8(c.query) << " in " << c.notes;
    }
}

// The one pass over the record must answer as the contains rule applied to
// each field does. Fields are filled from pieces that make the hard cases:
// trail bytes that look like ASCII or like lead bytes, lone leads, bad pairs
// and spaces at a field's edges.
TEST(AnyFieldMatch, AgreesWithTheContainsRuleFieldByField)
{
    const std::vector<std::string> pieces = {"\x95\x5c", "\x91\x9c", "\x89\x40", "\x82\xa0",          "\\", "@", " ",
                                             "A",        "\x82",     "\x85\x40", std::string(1, '\0')};
    const auto& codec = Cp932Codec::instance();
    std::mt19937 random(7);
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    for (int round = 0; round < 3000; ++round) {
        std::string record = std::string(kLineSize, ' ') + "\r\n";
        for (const FieldRow& fieldRow : kFields) {
            std::string text;
            for (std::size_t k = pick(4); k > 0; --k)
                text += pieces[pick(pieces.size())];
            record.replace(fieldRow.offset, std::min(text.size(), fieldRow.width), text, 0, fieldRow.width);
        }
        // A query cut from the record's text, so that it often occurs, across fields too.
        const std::u16string text = codec.decode(record);
        const std::u16string query = text.substr(pick(text.size()), 1 + pick(3));
        bool inAny = false;
        for (const FieldRow& fieldRow : kFields) {
            const bool inThis = ContainsMatcher(query).matches(trimmedField(record, fieldRow.id));
            EXPECT_EQ(AnyFieldMatch(query, std::span(&fieldRow, 1)).matches(record), inThis) << toUtf8(query);
            inAny = inAny || inThis;
        }
        EXPECT_EQ(AnyFieldMatch(query).matches(record), inAny) << toUtf8(query);
    }
}

TEST(AnyFieldMatch, AnEmptyQueryMatchesNoRecordOfEmptyFields)
{
    EXPECT_FALSE(AnyFieldMatch(u"").matches(std::string(kRecordSize, '\0')));
    EXPECT_FALSE(AnyFieldMatch(u"").matches(std::string(kLineSize, ' ') + std::string(2, '\0')));
}

}  // namespace
}  // namespace sumetora
