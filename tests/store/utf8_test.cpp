#include <string>

#include <gtest/gtest.h>

#include "store/format/utf8.h"

namespace sumetora {
namespace {

// Every CSV cell is decoded here; what is not UTF-8 becomes U+FFFD, one for
// each byte that starts no whole character, and the string handed in is
// replaced, whatever it held.
TEST(FromUtf8, DecodesCharactersAndMarksWhatIsNotUtf8)
{
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {"A 1,織田", u"A 1,織田"},
        {"\xC2\xA9", u"©"},
        {"\xF0\x9F\x98\x80", u"😀"},       // two units
        {"\xE7\xB9", u"\uFFFD\uFFFD"},    // cut short at the end
        {"\xBF\x41", u"\uFFFDA"},         // a continuation byte alone
        {"\xED\xA0\x80", u"\uFFFD"},      // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD"},  // past U+10FFFF
        {"\xFF\xE7\xB9\x94", u"\uFFFD織"},
    };
    for (const auto& c : cases) {
        std::u16string out = u"前の中身";
        fromUtf8(c.bytes, out);
        EXPECT_EQ(out, c.text) << c.bytes;
        EXPECT_EQ(fromUtf8(c.bytes), c.text) << c.bytes;
    }
}

}  // namespace
}  // namespace sumetora
