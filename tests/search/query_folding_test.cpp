#include <string>

#include <gtest/gtest.h>

#include "search/query_folding.h"
#include "store/format/cp932_codec.h"
#include "store/format/utf8.h"

namespace sumetora {
namespace {

TEST(QueryFolding, EachCharacterBecomesWhatStoringItReadsBackAs)
{
    const struct {
        std::u16string typed, folded;
    } cases[] = {
        {u"〜", u"～"},  // U+301C is stored as 0x8160, read as U+FF5E
        {u"¥", u"\\"},   // 0x5C
        {u"−", u"－"},   // U+2212 as 0x817C
        {u"‖", u"∥"},    // 0x8161
        {u"—", u"―"},    // U+2014 as 0x815C
        {u"〜織田¥100−‖—x", u"～織田\\100－∥―x"},
        {u"織田信長", u"織田信長"},
        {u"", u""},
        {u"가", u"가"},  // no CP932 code: kept as typed
        {u"가〜¥", u"가～\\"},
        {u"😀〜", u"😀～"},            // a character of two UTF-16 units, also without a code
        {u"\xD83D〜", u"\xD83D～"},  // a lone surrogate is no character CP932 knows either
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldQuery(c.typed), c.folded) << toUtf8(c.typed);
}

// Result entries are read from the files and folded again when opened.
TEST(QueryFolding, TextReadFromAFileStaysAsItIs)
{
    const auto& codec = Cp932Codec::instance();
    const std::string stored[] = {
        "\\\x81\x60\x81\x7c\x81\x61\x81\x5c",  // \～－∥―
        "\xfb\xfc\xee\xe0",                    // 髙 as an IBM and as an NEC extension
        "\xb5\xc0\xde",                        // ｵﾀﾞ
        "\x85\x40\x82",                        // no characters: U+FFFD @ U+FFFD
    };
    for (const std::string& bytes : stored) {
        const std::u16string read = codec.decode(bytes);
        EXPECT_EQ(foldQuery(read), read) << toUtf8(read);
    }
}

}  // namespace
}  // namespace sumetora
