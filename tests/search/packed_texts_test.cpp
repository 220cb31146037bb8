/*
 * Tests PackedTexts, a list of UTF-16 texts with index access, replace, insert, erase, append and
 * push_back, which gives back plain strings through toStrings. One test runs a chain of edits on
 * it and on a plain vector side by side and compares them after each edit. The other test checks
 * that places outside the list throw std::out_of_range and leave the texts as they were.
 */
#include "search/packed_texts.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace sumetora {
namespace {

// Each edit made to the packed texts and to plain strings alike must leave
// the same texts: an offset moved wrongly shows as a text cut or run into
// its neighbour. Empty texts sit at both ends and in the middle.
TEST(PackedTexts, EditsLeaveTheSameTextsAsPlainStrings)
{
    const std::vector<std::u16string> start{u"", u"織田信長　1534–1582　うお", u"", u"丸", u""};
    struct Edit {
        const char* what;
        std::function<void(PackedTexts&)> packed;
        std::function<void(std::vector<std::u16string>&)> plain;
    };
    // The edits run in order on the same two lists, each starting from the previous result, so
    // later edits work on texts that earlier ones have already moved.
    const std::vector<Edit> edits{
        {"longer text in the middle", [](PackedTexts& t) { t.replace(1, u"豊臣秀吉　–1598　たと　別"); },
         [](auto& v) { v[1] = u"豊臣秀吉　–1598　たと　別"; }},
        {"shorter text", [](PackedTexts& t) { t.replace(1, u"秀"); }, [](auto& v) { v[1] = u"秀"; }},
        {"empty text made long", [](PackedTexts& t) { t.replace(2, u"前田利家"); },
         [](auto& v) { v[2] = u"前田利家"; }},
        {"text made empty", [](PackedTexts& t) { t.replace(3, u""); }, [](auto& v) { v[3] = u""; }},
        {"insert first", [](PackedTexts& t) { t.insert(0, u"一"); }, [](auto& v) { v.insert(v.begin(), u"一"); }},
        {"insert last", [](PackedTexts& t) { t.insert(t.size(), u"末"); }, [](auto& v) { v.push_back(u"末"); }},
        {"insert inside", [](PackedTexts& t) { t.insert(3, u"中の人"); },
         [](auto& v) { v.insert(v.begin() + 3, u"中の人"); }},
        {"erase first", [](PackedTexts& t) { t.erase(0); }, [](auto& v) { v.erase(v.begin()); }},
        {"erase inside", [](PackedTexts& t) { t.erase(2); }, [](auto& v) { v.erase(v.begin() + 2); }},
        {"erase last", [](PackedTexts& t) { t.erase(t.size() - 1); }, [](auto& v) { v.pop_back(); }},
        {"append",
         [](PackedTexts& t) {
             // The appended list starts with an empty text, so the first new text is empty and
             // follows the last old one directly.
             t.append(PackedTexts(std::vector<std::u16string>{u"", u"甲", u"乙丙"}));
         },
         [](auto& v) {
             v.insert(v.end(), {u"", u"甲", u"乙丙"});
         }},
        {"push_back", [](PackedTexts& t) { t.push_back(u"丁"); }, [](auto& v) { v.push_back(u"丁"); }},
    };
    PackedTexts packed(start);
    std::vector<std::u16string> plain = start;
    // ASSERT stops at the first edit that disagrees, so later edits do not report failures built
    // on a wrong state.
    for (const Edit& edit : edits) {
        edit.packed(packed);
        edit.plain(plain);
        ASSERT_EQ(packed.toStrings(), plain) << "after " << edit.what;
    }
}

TEST(PackedTexts, RefusesAPlaceOutsideTheTexts)
{
    PackedTexts texts(std::vector<std::u16string>{u"あ", u"い"});
    // With two texts, 2 is one past the last: reading, replacing and erasing refuse it, while
    // insert takes size() (as "insert last" does above) and fails only at 3.
    EXPECT_THROW((void)texts[2], std::out_of_range);
    EXPECT_THROW(texts.replace(2, u"う"), std::out_of_range);
    EXPECT_THROW(texts.erase(2), std::out_of_range);
    EXPECT_THROW(texts.insert(3, u"う"), std::out_of_range);
    // Each refused call leaves both texts unchanged.
    EXPECT_EQ(texts.toStrings(), (std::vector<std::u16string>{u"あ", u"い"}));
}

}  // namespace
}  // namespace sumetora
