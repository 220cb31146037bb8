#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/erasearch.h"
#include "search/textsearch.h"
#include "search_fixture.h"
#include "store/format/utf8.h"

namespace sumetora {
namespace {

using Names = std::vector<std::u16string>;
using Status = TextSearchResult::Status;

using fixture::shown;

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
        const TextSearchResult result = textsearch(c.mode, c.query, fixture::nameEntry);
        EXPECT_EQ(shown(result.found), shown(c.names)) << static_cast<int>(c.mode) << " " << toUtf8(c.query);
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
        {u" おだ", Status::readingNotHiragana, {}, std::nullopt},
        {u"オダ", Status::readingNotHiragana, {}, std::nullopt},
        {u"織田", Status::readingNotHiragana, {}, std::nullopt},
        {u"ぴ", Status::invalidReading, {}, std::nullopt},  // hiragana, but in no row
        {u"んだ", Status::invalidReading, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const TextSearchResult result = textsearch(SearchMode::reading, c.query, fixture::nameEntry);
        EXPECT_EQ(result.status, c.status) << toUtf8(c.query);
        EXPECT_EQ(shown(result.found), shown(c.names)) << toUtf8(c.query);
        EXPECT_EQ(result.fname, c.fname) << toUtf8(c.query);
    }
}

// Each result is the record it was found in: namesakes in two files and in
// one file are told apart by file and number, and carry the fingerprint of
// their bytes.
TEST_F(TextSearch, ResultsCarryTheirFileRecordNumberAndFingerprint)
{
    const struct {
        SearchMode mode;
        std::u16string query;
        std::vector<std::pair<std::u16string, RecordNumber>> places;
    } cases[] = {
        {SearchMode::name, u"織田信長", {{u"あい.txt", 1}, {u"うお.txt", 3}}},
        {SearchMode::reading, u"やまうち", {{u"やわ.txt", 1}, {u"やわ.txt", 3}}},
        {SearchMode::allFields, u"治める", {{u"うお.txt", 1}, {u"やわ.txt", 1}}},
    };
    for (const auto& c : cases) {
        const TextSearchResult result = textsearch(c.mode, c.query, fixture::nameEntry);
        ASSERT_EQ(result.found.records.size(), c.places.size()) << toUtf8(c.query);
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            const FoundRecord& found = result.found.records[i];
            EXPECT_EQ(std::make_pair(std::u16string(found.fname()), RecordNumber{found.n}), c.places[i])
                << toUtf8(c.query) << " #" << i;
            EXPECT_EQ(
                found.fingerprint,
                fingerprintOf(fixture::readBytes(kanaPath(found.fname())).substr(recordOffset(found.n), kRecordSize)));
            EXPECT_FALSE(found.pastEnd);
        }
    }
}

// The all-fields mode looks in every field of every file, a word stored only
// in 出身地 or only in 名言 included, one entry per record however many of its
// fields hold the word.
TEST_F(TextSearch, AllFieldsFindsAWordInAnyFieldOnceARecord)
{
    fixture::writePersons("さそ.txt", {fixture::texts({u"戦国", u"真田幸村", u"さなだゆきむら", u"", u"", u"信濃"}),
                                       fixture::texts({u"江戸", u"杉田玄白", u"すぎたげんぱく", u"", u"", u"", u"", u"",
                                                       u"", u"信濃の月を見る", u""}),
                                       fixture::texts({u"戦国", u"信濃守", u"しなののかみ", u"", u"", u"信濃",
                                                       u"信濃守", u"信濃を治める。", u"", u"", u""})});
    EXPECT_EQ(shown(textsearch(SearchMode::allFields, u"信濃", fixture::nameEntry).found),
              shown(Names{u"真田幸村", u"杉田玄白", u"信濃守"}));
    EXPECT_EQ(shown(textsearch(SearchMode::allFields, u"尾張を", fixture::nameEntry).found), shown(Names{u"織田信秀"}));
    EXPECT_EQ(shown(textsearch(SearchMode::allFields, u"おだのぶなが", fixture::nameEntry).found),
              shown(Names{u"織田信長", u"織田信長"}));
    const TextSearchResult none = textsearch(SearchMode::allFields, u"薩摩", fixture::nameEntry);
    EXPECT_EQ(none.status, Status::notFound);
    EXPECT_TRUE(none.found.records.empty());
    EXPECT_FALSE(none.fname.has_value());
}

TEST_F(TextSearch, EveryNameThenOneEmptyEntryPerFileForAnyName)
{
    const Names expected{u"織田信長", u"安倍晴明", u"豊臣秀吉", u"",         u"織田信秀", u"小野小町",
                         u"織田信長", u"",         u"",         u"",         u"",         u"",
                         u"",         u"",         u"山内一豊", u"大田南畝", u"山内一豊", u""};
    for (const std::u16string query : {u"", u"*"}) {
        const TextSearchResult result = textsearch(SearchMode::name, query, fixture::nameEntry);
        EXPECT_EQ(shown(result.found), shown(expected)) << toUtf8(query);
        EXPECT_EQ(std::ranges::count_if(result.found.records, [](const FoundRecord& f) { return f.pastEnd; }), 9)
            << "the read that ends each file's scan is listed, but stands for nobody";
    }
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
        EXPECT_EQ(shown(textsearch(c.mode, c.query, fixture::nameEntry).found), shown(c.names))
            << static_cast<int>(c.mode) << " " << toUtf8(c.query);
    EXPECT_EQ(shown(erasearch(u"〜", fixture::nameEntry)), shown(Names{u"～\\－"}));
}

// 髙 is stored either as its NEC code or as its IBM one: a name beginning
// with either is found by a query of 髙, alone or in a pattern.
TEST(TextSearchCodes, ANameOfACharacterWithTwoCodesIsFoundAsEither)
{
    fixture::TempFolder folder;
    std::string records;
    for (const std::string name : {"\xee\xe0\x93\x63", "  \xfb\xfc\x93\x63", "\x8d\x82\x93\x63"}) {  // 髙田 髙田 高田
        std::string record = fixture::recordBytes(fixture::person(u"", u"", u"", u"", u"", u""));
        record.replace(field(FieldId::namae).offset, name.size(), name);
        records += record;
    }
    fixture::writeBytes(kanaPath(u"やわ.txt"), records);
    const struct {
        std::u16string query;
        Names names;
    } cases[] = {
        {u"髙", {u"髙田", u"髙田"}},
        {u"髙田", {u"髙田", u"髙田"}},
        {u"髙?", {u"髙田", u"髙田"}},
        {u"高", {u"高田"}},
        {u"田", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(textsearch(SearchMode::name, c.query, fixture::nameEntry).found), shown(c.names))
            << toUtf8(c.query);
}

TEST_F(TextSearch, MalformedNamePatternIsReported)
{
    for (const std::u16string query : {u"織田[", u"[織-信]"}) {
        const TextSearchResult result = textsearch(SearchMode::name, query, fixture::nameEntry);
        EXPECT_EQ(result.status, Status::invalidPattern) << toUtf8(query);
        EXPECT_TRUE(result.found.records.empty());
    }
}

TEST_F(TextSearch, UnreadableFileAddsNothing)
{
    std::filesystem::remove("うお.txt");
    std::filesystem::create_directory("うお.txt");
    EXPECT_EQ(shown(textsearch(SearchMode::name, u"織田", fixture::nameEntry).found), shown(Names{u"織田信長"}));
    EXPECT_EQ(shown(textsearch(SearchMode::alias, u"", fixture::nameEntry).found),
              shown(Names{u"織田信長", u"安倍晴明", u"豊臣秀吉", u"山内一豊", u"大田南畝", u"山内一豊"}));
    const TextSearchResult reading = textsearch(SearchMode::reading, u"おだ", fixture::nameEntry);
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
    EXPECT_EQ(shown(textsearch(SearchMode::name, u"織田", fixture::nameEntry).found), shown(expected));
}

// A long file is searched in parts on both cores: its hits still come in
// record order, each with its own number, however the parts fall.
TEST(TextSearchOrder, HitsOfALongFileComeInRecordOrder)
{
    fixture::TempFolder folder;
    std::vector<FieldTexts> crowd(10000, fixture::person(u"江戸", u"大田南畝", u"おおたなんぽ", u"", u"", u""));
    std::vector<RecordNumber> expected;
    for (RecordNumber n = 1; n <= 10000; n += 499) {
        crowd[static_cast<std::size_t>(n - 1)] = fixture::person(u"戦国", u"織田信長", u"おだのぶなが", u"", u"", u"");
        expected.push_back(n);
    }
    fixture::writePersons("あい.txt", crowd);
    std::vector<RecordNumber> numbers;
    for (const FoundRecord& found : textsearch(SearchMode::name, u"織田", fixture::nameEntry).found.records)
        numbers.push_back(found.n);
    EXPECT_EQ(numbers, expected);
}

}  // namespace
}  // namespace sumetora
