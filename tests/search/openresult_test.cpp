/*
 * Tests openresult, which is given a name, a search mode and the file last shown, and picks the
 * file and record number to open, reading the person there. In reading mode, only the given file
 * is searched and the name's last record there is opened. In the other modes, the first record of
 * the last file holding the name is opened, whatever file was passed. Where nothing matches, the
 * given file is kept, n is 1 and no person is read. The standard search files are written before
 * each test, and notesOf reduces a result to its trimmed notes, or to "nobody".
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "search/openresult.h"
#include "search_fixture.h"
#include "store/utf8.h"

namespace sumetora {
namespace {

using fixture::person;

class OpenResult : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    void SetUp() override { fixture::writeSearchFiles(); }

    static std::string notesOf(const OpenedResult& opened)
    {
        // Fields are read with their fill spaces, so the notes are trimmed before they are
        // compared.
        return opened.person ? toUtf8(trim((*opened.person)[FieldId::bikou])) : "nobody";
    }
};

TEST_F(OpenResult, OtherModesOpenTheFirstRecordOfTheLastFileHoldingTheName)
{
    // かこ.txt now also holds 山内一豊, yet やわ.txt is still the file chosen, being the later file to
    // hold the name.
    fixture::writePersons("かこ.txt", {person(u"", u"山内一豊", u"", u"かこ.txtの一豊。", u"", u"")});
    // Every mode but reading gives the same answer here.
    for (const SearchMode kop :
         {SearchMode::name, SearchMode::era, SearchMode::phrase, SearchMode::alias, SearchMode::works}) {
        const OpenedResult opened = openresult(u"山内一豊", kop, u"あい.txt");
        EXPECT_EQ(opened.fname, u"やわ.txt");
        EXPECT_EQ(opened.n, 1);
        EXPECT_EQ(notesOf(opened), "土佐を治める。");
        ASSERT_TRUE(opened.person);
        EXPECT_EQ((*opened.person)[FieldId::seinen], u"1534  ") << "as read, with its fill spaces";
    }
    // 織田信長 is found as record 3 of うお.txt, away from the やわ.txt passed in.
    const OpenedResult nobunaga = openresult(u"織田信長", SearchMode::name, u"やわ.txt");
    EXPECT_EQ(nobunaga.fname, u"うお.txt");
    EXPECT_EQ(nobunaga.n, 3);
    EXPECT_EQ(notesOf(nobunaga), "上洛する。");
}

TEST_F(OpenResult, ReadingModeOpensTheLastRecordOfTheNameInFnameAlone)
{
    // やわ.txt holds 山内一豊 at 1 and at 3; reading mode takes the last of them.
    const OpenedResult kazutoyo = openresult(u"山内一豊", SearchMode::reading, u"やわ.txt");
    EXPECT_EQ(kazutoyo.fname, u"やわ.txt");
    EXPECT_EQ(kazutoyo.n, 3);
    EXPECT_EQ(notesOf(kazutoyo), "掛川城主。");
    // あい.txt does not hold the name, and reading mode looks nowhere else.
    const OpenedResult elsewhere = openresult(u"山内一豊", SearchMode::reading, u"あい.txt");
    EXPECT_EQ(elsewhere.fname, u"あい.txt");
    EXPECT_EQ(elsewhere.n, 1);
    EXPECT_FALSE(elsewhere.person);
}

TEST_F(OpenResult, NameIsFoldedAsAQueryIs)
{
    // The stored name and the entry have the same characters; opening succeeds only if both sides
    // are folded alike.
    fixture::writePersons("かこ.txt", {person(u"", u"〜¥−", u"", u"折り返し。", u"", u"")});
    for (const SearchMode kop : {SearchMode::reading, SearchMode::name}) {
        const OpenedResult opened = openresult(u"〜¥−", kop, u"かこ.txt");
        EXPECT_EQ(opened.fname, u"かこ.txt");
        EXPECT_EQ(notesOf(opened), "折り返し。");
    }
}

TEST_F(OpenResult, NameFoundNowhereLeavesFnameAndOpensNobody)
{
    for (const SearchMode kop : {SearchMode::reading, SearchMode::name}) {
        // The empty name finds nobody here because no standard file holds a blank name; the test
        // below writes one.
        for (const std::u16string entry : {u"紫式部", u""}) {
            const OpenedResult opened = openresult(entry, kop, u"うお.txt");
            EXPECT_EQ(opened.fname, u"うお.txt");
            EXPECT_EQ(opened.n, 1);
            EXPECT_FALSE(opened.person) << toUtf8(entry);
        }
    }
}

// The short read that ends a scan is never compared, even when what it got
// of a partial record carries the name.
TEST_F(OpenResult, TheReadThatEndsTheScanIsNoRecord)
{
    const std::string blank = fixture::recordBytes(person(u"", u"", u"", u"空白の名。", u"", u""));
    const std::string cut = fixture::recordBytes(person(u"", u"紫式部", u"", u"", u"", u"")).substr(0, 40);
    // まも.txt holds one whole record with a blank name, followed by the first 40 bytes of a record
    // named 紫式部.
    fixture::writeBytes("まも.txt", blank + cut);
    // An empty entry matches the blank name of the whole record.
    const OpenedResult blankName = openresult(u"", SearchMode::name, u"あい.txt");
    EXPECT_EQ(blankName.fname, u"まも.txt");
    EXPECT_EQ(notesOf(blankName), "空白の名。");
    for (const SearchMode kop : {SearchMode::reading, SearchMode::name}) {
        // The 40 cut bytes carry the name 紫式部, but a short read is never compared.
        const OpenedResult partial = openresult(u"紫式部", kop, u"まも.txt");
        EXPECT_EQ(partial.fname, u"まも.txt");
        EXPECT_FALSE(partial.person);
        EXPECT_EQ(partial.n, 1);
    }
}

TEST_F(OpenResult, UnreadableFileHoldsNoMatch)
{
    // A folder in place of やわ.txt cannot be read as records, so in name mode no file holds the
    // name and あい.txt is kept.
    std::filesystem::remove("やわ.txt");
    std::filesystem::create_directory("やわ.txt");
    const OpenedResult located = openresult(u"山内一豊", SearchMode::name, u"あい.txt");
    EXPECT_EQ(located.fname, u"あい.txt");
    EXPECT_FALSE(located.person);
    const OpenedResult reading = openresult(u"山内一豊", SearchMode::reading, u"やわ.txt");
    EXPECT_EQ(reading.fname, u"やわ.txt");
    EXPECT_FALSE(reading.person);
    EXPECT_EQ(reading.n, 1);
}

}  // namespace
}  // namespace sumetora
