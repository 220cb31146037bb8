#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/erasearch.h"
#include "search_fixture.h"
#include "store/format/utf8.h"

namespace sumetora {
namespace {

using fixture::shown;

TEST(Erasearch, TrimmedKubunEqualsTheTrimmedEra)
{
    fixture::TempFolder folder;
    fixture::writeSearchFiles();
    const struct {
        std::u16string era;
        std::vector<std::u16string> names;
    } cases[] = {
        {u"安土桃山", {u"豊臣秀吉", u"山内一豊"}},  // fills all 8 bytes
        {u"平安", {u"安倍晴明"}},                   // stored after two spaces; not 平安時代, not 平安　
        {u" 平安  ", {u"安倍晴明"}},
        {u"戦国", {u"織田信長", u"織田信秀", u"織田信長"}},
        {u"平安時代", {u"小野小町"}},
        {u"鎌倉", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(erasearch(c.era, fixture::nameEntry)), shown(c.names)) << toUtf8(c.era);
}

// 髙 is stored either as its NEC code or as its IBM one: both are the era.
TEST(Erasearch, AnEraOfACharacterWithTwoCodesFindsBoth)
{
    fixture::TempFolder folder;
    std::string records;
    for (const std::string kubun : {"\xee\xe0", "\xfb\xfc", "\x8d\x82"}) {  // 髙, 髙, 高
        std::string record = fixture::recordBytes(fixture::person(u"", u"山内一豊", u"", u"", u"", u""));
        record.replace(field(FieldId::kubun).offset, kubun.size(), kubun);
        records += record;
    }
    fixture::writeBytes(kanaPath(u"やわ.txt"), records);
    EXPECT_EQ(erasearch(u"髙", fixture::nameEntry).records.size(), 2U);
    EXPECT_EQ(erasearch(u"高", fixture::nameEntry).records.size(), 1U);
}

TEST(Erasearch, UnreadableFileAddsNothing)
{
    fixture::TempFolder folder;
    fixture::writeSearchFiles();
    std::filesystem::remove("あい.txt");
    std::filesystem::create_directory("あい.txt");
    EXPECT_EQ(shown(erasearch(u"安土桃山", fixture::nameEntry)), shown(std::vector<std::u16string>{u"山内一豊"}));
}

}  // namespace
}  // namespace sumetora
