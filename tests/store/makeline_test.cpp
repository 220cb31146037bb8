/*
 * Tests for `makeline`, which encodes a record's field texts in CP932 and pads each field with
 * spaces into one 520-byte line, or returns a `Refusal` naming the first field that cannot be
 * stored. `appendRecordOf` does the same onto existing records and appends nothing when it
 * refuses. When given a stored record and `KeptFields`, the kept fields reuse the stored bytes and
 * only the other fields are encoded and checked.
 */
#include <optional>
#include <variant>

#include <gtest/gtest.h>

#include "store/format/makeline.h"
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

// Unpacks the variant: the refusal if there was one, otherwise nullopt for a line that was made.
std::optional<Refusal> refusalOf(const FieldTexts& boxes)
{
    const auto result = makeline(boxes);
    const auto* refusal = std::get_if<Refusal>(&result);
    return refusal ? std::optional(*refusal) : std::nullopt;
}

constexpr Refusal tooLong(FieldId field) { return {field, RefusalReason::tooLong}; }
constexpr Refusal unusable(FieldId field) { return {field, RefusalReason::unusableCharacter}; }

TEST(Makeline, RefusesTheFirstFieldThatCannotBeStored)
{
    const struct {
        FieldTexts boxes;
        std::optional<Refusal> refusal;
    } cases[] = {
        {texts({u"", repeat(u"字", 10)}), std::nullopt},
        {texts({u"", repeat(u"字", 11)}), tooLong(FieldId::namae)},
        {texts({u"", repeat(u"a", 20)}), std::nullopt},
        {texts({u"", repeat(u"a", 21)}), tooLong(FieldId::namae)},
        {texts({u"安土桃山時代", repeat(u"字", 11)}), tooLong(FieldId::kubun)},
        {texts({u"", u"", repeat(u"よ", 21)}), tooLong(FieldId::yomi)},
        {texts({u"", u"", u"", u"1600?? "}), tooLong(FieldId::seinen)},
        {texts({u"", u"", u"", u"", u"1234567"}), tooLong(FieldId::botunen)},
        {texts({u"", u"", u"", u"", u"", repeat(u"国", 16)}), tooLong(FieldId::gun)},
        {texts({u"", u"", u"", u"", u"", u"", repeat(u"官", 16)}), tooLong(FieldId::kani)},
        {texts({u"", u"", u"", u"", u"", u"", u"", repeat(u"事", 101)}), tooLong(FieldId::bikou)},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"", repeat(u"著", 36)}), tooLong(FieldId::cho)},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"", u"", repeat(u"名", 36)}), tooLong(FieldId::mei)},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", repeat(u"別", 20)}), std::nullopt},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", repeat(u"別", 20) + u"x"}), tooLong(FieldId::betu)},
        {texts({u"", u"한"}), unusable(FieldId::namae)},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"一行\r\n二行"}), unusable(FieldId::bikou)},
        {texts({u"", u"", u"", u"", u"", u"", u"", u"改行\n"}), unusable(FieldId::bikou)},
        {texts({u"", std::u16string(u"a\0b", 3)}), unusable(FieldId::namae)},
        // an unusable character is reported before the length of its own field
        {texts({u"", repeat(u"字", 11) + u"😀"}), unusable(FieldId::namae)},
        // but fields are checked in order
        {texts({u"安土桃山時代", u"😀"}), tooLong(FieldId::kubun)},
    };
    // Previous records that each appended line must follow unchanged.
    const std::string earlier = fixture::recordBytes(texts({u"戦国", u"織田信長"}));
    for (const auto& c : cases) {
        EXPECT_EQ(refusalOf(c.boxes), c.refusal) << testing::PrintToString(c.boxes);
        // Composed onto records already there, as an import does: the same
        // line and refusal, and a refused row leaves nothing behind.
        std::string records = earlier;
        EXPECT_EQ(appendRecordOf(records, c.boxes), c.refusal);
        // A refusal leaves the records untouched; otherwise exactly the record made from the same
        // line is appended.
        EXPECT_EQ(records, c.refusal ? earlier : earlier + recordOf(std::get<std::string>(makeline(c.boxes))));
    }
}

// From the offsets checked: kubun holds bytes 0–7, namae 8–27, yomi 28–67 and seinen 68–73. A
// leading space in " 織田" is kept, not trimmed.
TEST(Makeline, PadsEachFieldWithSpacesToItsWidth)
{
    const auto result =
        makeline(texts({u"戦国", u" 織田", u"", u"1534", u"", u"", u"", u"", u"", u"", repeat(u"別", 20)}));
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    const std::string& line = std::get<std::string>(result);
    ASSERT_EQ(line.size(), 520u);
    // 戦国 is 4 bytes in CP932, so 4 spaces pad it to the 8-byte field.
    EXPECT_EQ(line.substr(0, 8), "\x90\xed\x8d\x91    ");
    EXPECT_EQ(line.substr(8, 20), " \x90\x44\x93\x63" + std::string(15, ' '));
    EXPECT_EQ(line.substr(28, 40), std::string(40, ' '));
    EXPECT_EQ(line.substr(68, 6), "1534  ");
    EXPECT_EQ(line.substr(518, 2), "\x95\xca");  // the alias's last byte ends the line
}

TEST(Makeline, AllEmptyIsSpacesOnly)
{
    // Every field empty gives 520 spaces, with no field left short.
    EXPECT_EQ(std::get<std::string>(makeline(FieldTexts{})), std::string(520, ' '));
}

// Codes a Windows program may have written for characters that CP932 also
// codes elsewhere: NEC-selected 髙 﨑 ⅰ ￢ and IBM ㈱ ￢.
std::string recordWithExtensionCodes()
{
    std::string record = fixture::recordBytes(texts({u"戦国", u"", u"", u"1582"}));
    // Overwrites the start of a field with raw bytes, leaving the padding after them as it was.
    const auto put = [&record](FieldId id, std::string_view bytes) {
        record.replace(field(id).offset, bytes.size(), bytes);
    };
    put(FieldId::namae, "\xEE\xE0\x93\x63");   // 髙田
    put(FieldId::yomi, "\xED\x95");            // 﨑
    put(FieldId::gun, "\xFA\x58");             // ㈱
    put(FieldId::kani, "\xFA\x54");            // ￢
    put(FieldId::bikou, " \xEE\xEF\xEE\xF9");  // ⅰ￢ after a space
    return record;
}

TEST(Makeline, KeptFieldsKeepTheirStoredBytesAndOnlyTheOthersAreEncoded)
{
    const std::string stored = recordWithExtensionCodes();
    // The stored record is decoded to the texts an editor would show; only seinen is then changed.
    FieldTexts typed = decodeRecord(stored).fields;
    typed[static_cast<std::size_t>(FieldId::seinen)] = u"1600";
    KeptFields kept;
    // Marks every field kept, then clears seinen so that it alone is encoded again.
    kept.set().reset(static_cast<std::size_t>(FieldId::seinen));

    const auto line = makeline(typed, stored, kept);
    ASSERT_TRUE(std::holds_alternative<std::string>(line));
    // The expected line is the stored record's first `kLineSize` bytes, with only the 6-byte
    // seinen field replaced by "1600" and two spaces.
    std::string expected = stored.substr(0, kLineSize);
    expected.replace(field(FieldId::seinen).offset, 6, "1600  ");
    EXPECT_EQ(std::get<std::string>(line), expected);

    // Typed anew, the same characters take other codes.
    const std::string typedAnew = std::get<std::string>(makeline(texts({u"", u"髙田", u"", u"", u"", u"", u"￢"})));
    // Encoded afresh, 髙 gets FB FC and ￢ gets 81 CA instead of the codes stored in the record.
    EXPECT_EQ(typedAnew.substr(field(FieldId::namae).offset, 2), "\xFB\xFC");
    EXPECT_EQ(typedAnew.substr(field(FieldId::kani).offset, 2), "\x81\xCA");
}

TEST(Makeline, AnEditedFieldBesideKeptOnesIsStillChecked)
{
    const std::string stored = recordWithExtensionCodes();
    FieldTexts typed = decodeRecord(stored).fields;
    // 16 × 国 is 32 bytes, too long for gun, and keeping the other fields does not skip this check.
    typed[static_cast<std::size_t>(FieldId::gun)] = repeat(u"国", 16);
    KeptFields kept;
    kept.set().reset(static_cast<std::size_t>(FieldId::gun));
    EXPECT_EQ(std::get<Refusal>(makeline(typed, stored, kept)), tooLong(FieldId::gun));
}

}  // namespace
}  // namespace sumetora
