#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <iconv.h>

#include "store/format/cp932_codec.h"

namespace sumetora {
namespace {

std::string bytesOf(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Every single byte and every code with a lead and a trail byte, against a
// table made independently with another CP932 implementation.
TEST(Cp932Codec, DecodesEveryCodeAsTheReferenceTable)
{
    std::ifstream table(CP932_TABLE);
    ASSERT_TRUE(table) << CP932_TABLE;
    const auto& codec = Cp932Codec::instance();
    std::string hex, expected;
    int checked = 0;
    while (table >> hex >> expected) {
        const std::u16string decoded = codec.decode(bytesOf(hex));
        if (expected == "-") {
            ASSERT_FALSE(decoded.empty());
            EXPECT_EQ(decoded[0], Cp932Codec::kInvalid) << hex;
        } else {
            EXPECT_EQ(decoded, std::u16string(1, static_cast<char16_t>(std::stoi(expected, nullptr, 16)))) << hex;
            if (bytesOf(hex).size() == 2) {
                EXPECT_EQ(codec.encode(decoded).value_or("?").size(), 2u) << hex;
            }
        }
        ++checked;
    }
    EXPECT_EQ(checked, 256 + 60 * 188);
}

TEST(Cp932Codec, BadBytesDecodeToOneReplacementEach)
{
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"\x82\xa0", u"あ"},
        {"A\x82", u"A\uFFFD"},     // lead byte cut off at the end
        {"\x82 A", u"\uFFFD A"},   // lead byte before a byte that is no trail
        {"\x85\x40", u"\uFFFD@"},  // lead and trail, but no character
        {"\x80\xa0\xfd\xfe\xff", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\x1a\x1c\x7f\\~", u"\x1a\x1c\x7f\\~"},  // control bytes and ASCII as they are
        {"\xb1\xdd", u"ｱﾝ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp932Codec::instance().decode(c.bytes), c.text) << c.bytes;
        // Added after text already there, which stays as it was.
        std::u16string added = u"前";
        Cp932Codec::instance().appendDecoded(c.bytes, added);
        EXPECT_EQ(added, u"前" + c.text) << c.bytes;
    }
}

// glibc iconv's strict encoding of one UTF-16 unit; nullopt where it refuses.
std::optional<std::string> iconvEncode(iconv_t cd, char16_t unit)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = reinterpret_cast<char*>(&unit);
    std::size_t inLeft = sizeof unit;
    char buffer[8];
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(buffer, out);
}

// Every unit, and so every character with a CP932 code, encodes as iconv
// encodes it, the built table standing in for iconv.
TEST(Cp932Codec, EncodesEveryUnitAsIconv)
{
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    const auto& codec = Cp932Codec::instance();
    int encodable = 0;
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        const std::u16string text(1, static_cast<char16_t>(unit));
        const std::optional<std::string> expected = iconvEncode(cd, static_cast<char16_t>(unit));
        ASSERT_EQ(codec.encode(text), expected) << std::hex << unit;
        ASSERT_EQ(codec.byteLength(text), expected ? std::optional(expected->size()) : std::nullopt)
            << std::hex << unit;
        encodable += expected.has_value();
    }
    iconv_close(cd);
    EXPECT_GT(encodable, 256 + 7000) << "the table holds the single bytes and the thousands of double-byte codes";
}

TEST(Cp932Codec, EncodesStrictly)
{
    const auto& codec = Cp932Codec::instance();
    EXPECT_EQ(codec.encode(u"～＼－"), std::optional<std::string>("\x81\x60\x81\x5f\x81\x7c"));
    EXPECT_EQ(codec.encode(u"織田 ｵﾀﾞ"), std::optional<std::string>("\x90\x44\x93\x63 \xb5\xc0\xde"));
    EXPECT_EQ(codec.byteLength(u"あa"), std::optional<std::size_t>(3));
    // glibc's table maps the JIS wave dash one way onto the full-width tilde.
    EXPECT_EQ(codec.encode(u"〜"), std::optional<std::string>("\x81\x60"));
    const std::u16string loneSurrogate(1, char16_t(0xD800));
    for (const std::u16string& unencodable : {std::u16string(u"😀"), loneSurrogate, std::u16string(u"한")}) {
        EXPECT_FALSE(codec.encode(unencodable).has_value());
        EXPECT_FALSE(codec.byteLength(unencodable).has_value());
    }
    EXPECT_EQ(codec.encode(u""), std::optional<std::string>(""));
}

}  // namespace
}  // namespace sumetora
