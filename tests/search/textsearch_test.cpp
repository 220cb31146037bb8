#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/erasearch.h"
#include "search/textsearch.h"
#include "search_fixture.h"
#include "store/utf8.h"

namespace sumetora {
namespace {

using Names = std::vector<std::u16string>;
using Status = TextSearchResult::Status;

std::string shown(const Names& names)
{
    std::string text;
    for (const auto& name : names)
        text += "[" + toUtf8(name) + "]";
    return text;
}

class TextSearch : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    void SetUp() override { fixture::writeSearchFiles(); }
};

TEST_F(TextSearch, EachModeExaminesItsFieldWithItsRule)
{
    const struct {
        SearchMode mode;
        std::u16string query;
        Names names;
    } cases[] = {
        {SearchMode::name, u"織田", {u"織田信長", u"織田信秀", u"織田信長"}},
        {SearchMode::name, u"織田*長", {u"織田信長", u"織田信長"}},
        {SearchMode::name, u"織田?", {u"織田信長", u"織田信秀", u"織田信長"}},
        {SearchMode::name, u"織田信長?", {}},
        {SearchMode::name, u"[!織]", {u"安倍晴明", u"豊臣秀吉", u"小野小町", u"山内一豊", u"大田南畝", u"山内一豊"}},
        {SearchMode::name, u"ｵﾀﾞ", {}},
        {SearchMode::name, u"信長", {}},  // a prefix, not anywhere in the name
        {SearchMode::phrase, u"治める", {u"織田信秀", u"山内一豊"}},
        {SearchMode::phrase,
         u"",
         {u"織田信長", u"豊臣秀吉", u"織田信秀", u"小野小町", u"織田信長", u"山内一豊", u"大田南畝", u"山内一豊"}},
        {SearchMode::phrase, u"[", {}},  // no wildcards in the contains rule
        {SearchMode::phrase, u"三郎", {}},
        {SearchMode::alias, u"郎", {u"織田信長", u"豊臣秀吉"}},
        {SearchMode::alias, u"信長 ", {u"織田信長"}},  // into the fill spaces
        // An empty alias trims to its CR LF alone: the fill spaces before it are leading.
        {SearchMode::alias,
         u"  \r\n",
         {u"織田信長", u"豊臣秀吉", u"織田信秀", u"織田信長", u"山内一豊", u"大田南畝", u"山内一豊"}},
        {SearchMode::alias,
         u"",
         {u"織田信長", u"安倍晴明", u"豊臣秀吉", u"織田信秀", u"小野小町", u"織田信長", u"山内一豊", u"大田南畝",
          u"山内一豊"}},
        {SearchMode::works, u"『", {u"安倍晴明", u"小野小町", u"大田南畝"}},
        {SearchMode::works, u"裏", {u"大田南畝"}},
        {SearchMode::works, u"\\", {}},  // the trail byte of 表 is the byte of "\"
        {SearchMode::works, u"", {u"安倍晴明", u"小野小町", u"大田南畝"}},
    };
    for (const auto& c : cases) {
        const TextSearchResult result = textsearch(c.mode, c.query);
        EXPECT_EQ(shown(result.names), shown(c.names)) << static_cast<int>(c.mode) << " " << toUtf8(c.query);
        EXPECT_EQ(result.status, c.names.empty() ? Status::notFound : Status::found);
        EXPECT_FALSE(result.fname.has_value());
    }
}

TEST_F(TextSearch, ReadingSearchesTheRoutedFileOnlyAndMakesItCurrent)
{
    const struct {
        std::u16string query;
        Status status;
        Names names;
        std::optional<std::u16string> fname;
    } cases[] = {
        {u"おだ", Status::found, {u"織田信秀", u"織田信長"}, u"うお.txt"},  // not 織田信長 of あい.txt
        {u"おだ ", Status::notFound, {}, u"うお.txt"},
        {u"まつ", Status::notFound, {}, u"まも.txt"},
        {u"や*よ", Status::found, {u"山内一豊", u"山内一豊"}, u"やわ.txt"},
        {u"お[", Status::invalidPattern, {}, u"うお.txt"},
        {u"", Status::invalidReading, {}, std::nullopt},
        {u" おだ", Status::invalidReading, {}, std::nullopt},
        {u"オダ", Status::invalidReading, {}, std::nullopt},
        {u"ぴ", Status::invalidReading, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const TextSearchResult result = textsearch(SearchMode::reading, c.query);
        EXPECT_EQ(result.status, c.status) << toUtf8(c.query);
        EXPECT_EQ(shown(result.names), shown(c.names)) << toUtf8(c.query);
        EXPECT_EQ(result.fname, c.fname) << toUtf8(c.query);
    }
}

TEST_F(TextSearch, EveryNameThenOneEmptyEntryPerFileForAnyName)
{
    const Names expected{u"織田信長", u"安倍晴明", u"豊臣秀吉", u"",         u"織田信秀", u"小野小町",
                         u"織田信長", u"",         u"",         u"",         u"",         u"",
                         u"",         u"",         u"山内一豊", u"大田南畝", u"山内一豊", u""};
    for (const std::u16string query : {u"", u"*"})
        EXPECT_EQ(shown(textsearch(SearchMode::name, query).names), shown(expected)) << toUtf8(query);
    for (const auto& file : kKanaFiles)
        EXPECT_TRUE(std::filesystem::is_regular_file(kanaPath(file.fileName))) << "missing files are created";
}

// Typed text that CP932 stores as another character finds what it was
// stored as, in every mode; a character without a code finds nothing.
TEST_F(TextSearch, QueriesFindTheTextTheySaveAs)
{
    using fixture::person;
    fixture::writePersons("あい.txt", {person(u"〜", u"〜¥−", u"あ〜", u"¥100の‖—−", u"『—』", u"〜丸")});
    const struct {
        SearchMode mode;
        std::u16string query;
        Names names;
    } cases[] = {
        {SearchMode::name, u"〜¥", {u"～\\－"}},
        {SearchMode::name, u"～\\", {u"～\\－"}},
        {SearchMode::name, u"[¥〜]", {u"～\\－"}},
        {SearchMode::name, u"[가〜]", {u"～\\－"}},
        {SearchMode::name, u"가", {}},
        {SearchMode::reading, u"あ〜", {u"～\\－"}},
        {SearchMode::phrase, u"¥100の‖—", {u"～\\－"}},
        {SearchMode::phrase, u"\\100の∥", {u"～\\－"}},
        {SearchMode::phrase, u"の‖―", {u"～\\－"}},  // folded and unfolded mixed
        {SearchMode::phrase, u"−", {u"～\\－"}},
        {SearchMode::phrase, u"¥가", {}},
        {SearchMode::phrase, u"\uFFFD", {}},
        {SearchMode::alias, u"〜丸", {u"～\\－"}},
        {SearchMode::works, u"『—』", {u"～\\－"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(textsearch(c.mode, c.query).names), shown(c.names))
            << static_cast<int>(c.mode) << " " << toUtf8(c.query);
    EXPECT_EQ(shown(erasearch(u"〜")), shown({u"～\\－"}));
}

TEST_F(TextSearch, MalformedNamePatternIsReported)
{
    for (const std::u16string query : {u"織田[", u"[織-信]"}) {
        const TextSearchResult result = textsearch(SearchMode::name, query);
        EXPECT_EQ(result.status, Status::invalidPattern) << toUtf8(query);
        EXPECT_TRUE(result.names.empty());
    }
}

TEST_F(TextSearch, UnreadableFileAddsNothing)
{
    std::filesystem::remove("うお.txt");
    std::filesystem::create_directory("うお.txt");
    EXPECT_EQ(shown(textsearch(SearchMode::name, u"織田").names), shown({u"織田信長"}));
    EXPECT_EQ(shown(textsearch(SearchMode::alias, u"").names),
              shown({u"織田信長", u"安倍晴明", u"豊臣秀吉", u"山内一豊", u"大田南畝", u"山内一豊"}));
    const TextSearchResult reading = textsearch(SearchMode::reading, u"おだ");
    EXPECT_EQ(reading.status, Status::notFound);
    EXPECT_EQ(reading.fname, u"うお.txt");
}

// The files are searched side by side: a long first file finishes last, yet
// its names still come first.
TEST(TextSearchOrder, NamesFollowTheCatalogueWhicheverFileFinishesFirst)
{
    fixture::TempFolder folder;
    std::vector<FieldTexts> crowd(4000, fixture::person(u"江戸", u"大田南畝", u"おおたなんぽ", u"", u"", u""));
    crowd.push_back(fixture::person(u"戦国", u"織田あい", u"おだ", u"", u"", u""));
    fixture::writePersons("あい.txt", crowd);
    Names expected{u"織田あい"};
    for (const KanaFile& file : std::span(kKanaFiles).subspan(1)) {
        const std::u16string name = u"織田" + std::u16string(file.fileName.substr(0, 2));
        fixture::writePersons(kanaPath(file.fileName), {fixture::person(u"戦国", name, u"おだ", u"", u"", u"")});
        expected.push_back(name);
    }
    EXPECT_EQ(shown(textsearch(SearchMode::name, u"織田").names), shown(expected));
}

}  // namespace
}  // namespace sumetora
