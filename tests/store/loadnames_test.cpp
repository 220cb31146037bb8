#include <filesystem>

#include <gtest/gtest.h>

#include "store/reading/loadnames.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

using fixture::texts;
using Names = std::vector<std::u16string>;

std::u16string padded(std::u16string name, std::size_t spaces) { return name + std::u16string(spaces, u' '); }

TEST(Loadnames, MissingFileIsCreatedAndListsNobody)
{
    fixture::TempFolder folder;
    EXPECT_EQ(loadnames("かこ.txt"), Names{});
    EXPECT_TRUE(std::filesystem::exists("かこ.txt"));
}

// The file a listing was read from is known only when the path held that
// one file from before the read to after it: not one the read created.
TEST(Loadnames, AListingTellsTheFileItWasReadFrom)
{
    fixture::TempFolder folder;
    EXPECT_EQ(listNames("かこ.txt").file, FileIdentity{});
    fixture::writePersons("f.txt", {texts({u"", u"織田信長"})});
    const ListedNames listed = listNames("f.txt");
    EXPECT_EQ(listed.names, Names{padded(u"織田信長", 12)});
    EXPECT_EQ(listed.file, identityAt("f.txt"));
    EXPECT_NE(listed.file, FileIdentity{});
}

TEST(Loadnames, ListsNamesUntrimmedInRecordOrderKeepingBlankNames)
{
    fixture::TempFolder folder;
    fixture::writePersons("f.txt", {texts({u"", u"織田信長"}), texts({u"", u"   "}), texts({u"", u"abc"})});
    const Names expected{padded(u"織田信長", 12), padded(u"", 20), padded(u"abc", 17)};
    EXPECT_EQ(loadnames("f.txt"), expected);
    EXPECT_EQ(loadnames("f.txt"), expected) << "a second load is the same, not doubled";
}

TEST(Loadnames, DropsEmptyEntriesOnly)
{
    fixture::TempFolder folder;
    // A name field that begins with a zero byte reads as empty and is dropped.
    std::string bytes = fixture::recordBytes(texts({u"", u"甲"})) + fixture::recordBytes(texts({u"", u"乙"}));
    bytes[522 + 8] = '\0';
    fixture::writeBytes("f.txt", bytes);
    EXPECT_EQ(loadnames("f.txt"), Names{padded(u"甲", 18)});
}

TEST(Loadnames, KeepsTheNameOfAPartialLastRecord)
{
    fixture::TempFolder folder;
    fixture::writeBytes("f.txt", fixture::recordBytes(texts({u"", u"甲"})) +
                                     fixture::recordBytes(texts({u"", u"乙"})).substr(0, 12));
    EXPECT_EQ(loadnames("f.txt"), (Names{padded(u"甲", 18), u"乙  "}));
}

TEST(Loadnames, ListsMoreThan32767Records)
{
    fixture::TempFolder folder;
    fixture::writePersons("f.txt", fixture::generatePersons(kKanaFiles[0], 32770, 3));
    EXPECT_EQ(loadnames("f.txt").size(), 32770u);
}

TEST(Loadnames, UnreadableFileListsNobody)
{
    fixture::TempFolder folder;
    std::filesystem::create_directory("あい.txt");
    EXPECT_EQ(loadnames("あい.txt"), Names{});
}

}  // namespace
}  // namespace sumetora
