#include <string>

#include <gtest/gtest.h>

#include "search/record_field.h"
#include "store/format/cp932_codec.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

std::string recordWith(FieldId id, std::string_view bytes)
{
    std::string record = fixture::recordBytes(fixture::texts({}));
    record.replace(field(id).offset, bytes.size(), bytes);
    return record;
}

// Trimming bytes stands for trimming text only while the byte 0x20 is the
// one way to code a space and never completes a pair.
TEST(RecordField, OnlyTheByte20DecodesToASpace)
{
    const auto& codec = Cp932Codec::instance();
    for (unsigned byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        EXPECT_EQ(codec.single(b) == u' ', byte == 0x20) << byte;
        if (codec.isLeadByte(b)) {
            EXPECT_EQ(codec.pair(b, 0x20), Cp932Codec::kInvalid) << byte;
        }
    }
}

TEST(RecordField, CutAtTheFirstZeroAndTrimmedOfAsciiSpaces)
{
    const struct {
        FieldId id;
        std::string stored, trimmed;
    } cases[] = {
        {FieldId::kubun, "\x88\xc0\x93\x79\x93\x8d\x8e\x52",
         "\x88\xc0\x93\x79\x93\x8d\x8e\x52"},  // 安土桃山, all 8 bytes
        {FieldId::kubun, "  \x95\xbd\x88\xc0", "\x95\xbd\x88\xc0"},
        {FieldId::kubun, "\x81\x40\x95\xbd", "\x81\x40\x95\xbd"},  // a full-width space stays
        {FieldId::namae, std::string("ab\0cd", 5), "ab"},
        {FieldId::namae, "", ""},
        {FieldId::bikou, "a", "a"},
        {FieldId::bikou, "abcdefg h", "abcdefg h"},
        {FieldId::bikou, std::string(199, 'x'), std::string(199, 'x')},
        {FieldId::bikou, " " + std::string(199, 'x'), std::string(199, 'x')},
        {FieldId::bikou, std::string(184, 'x'), std::string(184, 'x')},  // sixteen spaces after it, no more
        {FieldId::bikou, std::string(183, 'x'), std::string(183, 'x')},
        {FieldId::bikou, "x" + std::string(20, ' ') + "y", "x" + std::string(20, ' ') + "y"},
        {FieldId::bikou, std::string(10, ' ') + "ab c", "ab c"},  // more spaces before it than eight
        {FieldId::namae, std::string(7, ' ') + "a", "a"},
        {FieldId::namae, "   a b", "a b"},
        {FieldId::betu, "\x8e\x4f\x98\x59", "\x8e\x4f\x98\x59" + std::string(36, ' ') + "\r\n"},  // 三郎
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimmedField(recordWith(c.id, c.stored), c.id), c.trimmed) << c.stored;
    EXPECT_EQ(trimmedField(std::string(kRecordSize, '\0'), FieldId::namae), "");
}

}  // namespace
}  // namespace sumetora
