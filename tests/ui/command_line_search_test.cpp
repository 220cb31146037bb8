/*
 * Checks the text rules of command-line search: mode names read back, the mode chosen from the
 * search words, how a selection is trimmed into lookup words, and that handedLine and
 * readHandedLine round-trip while every malformed line is rejected.
 */
#include <gtest/gtest.h>

#include "store/format/utf8.h"
#include "ui/command_line_search.h"

namespace sumetora::ui {
namespace {

TEST(CommandLineSearch, EveryModeHasANameThatReadsBack)
{
    for (const SearchModeName& named : kSearchModeNames)
        EXPECT_EQ(searchModeName(*searchModeNamed(named.name)), named.name);
    // Names are matched exactly, so a different case or an empty name finds no mode.
    EXPECT_EQ(searchModeNamed("all"), SearchMode::allFields);
    EXPECT_EQ(searchModeNamed("All"), std::nullopt);
    EXPECT_EQ(searchModeNamed(""), std::nullopt);
}

TEST(CommandLineSearch, AllHiraganaIsAReadingAnythingElseSearchesEveryField)
{
    const struct {
        std::u16string words;
        SearchMode mode;
    } cases[] = {
        {u"おだのぶなが", SearchMode::reading},    {u"織田", SearchMode::allFields},
        {u"おだ信長", SearchMode::allFields},      {u"オダ", SearchMode::allFields},
        {u"おだ のぶなが", SearchMode::allFields}, {u"", SearchMode::allFields},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchModeFor(c.words), c.mode) << toUtf8(c.words);
}

TEST(CommandLineSearch, ASelectionGivesItsFirstLineTrimmedAndBounded)
{
    const std::u16string longLine(kMaxLookupLength + 5, u'あ');
    const struct {
        std::u16string selection;
        std::u16string words;
    } cases[] = {
        {u"織田信長", u"織田信長"},
        {u"  \u3000織田信長\t \n本能寺", u"織田信長"},
        {u"\n \n\t\r\nおだ\r\n", u"おだ"},
        {u"足利\t尊氏", u"足利 尊氏"},
        {u" \n\t", u""},
        {longLine, longLine.substr(0, kMaxLookupLength)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookupWords(c.selection), c.words) << toUtf8(c.selection);
}

TEST(CommandLineSearch, AHandedLineReadsBackAndAnythingElseIsDropped)
{
    for (const HandedSearch& search :
         {HandedSearch{SearchMode::reading, u"おだ"}, HandedSearch{SearchMode::allFields, u"本能寺 信長"},
          HandedSearch{SearchMode::era, u""}})
        EXPECT_EQ(readHandedLine(handedLine(search)), search) << handedLine(search);

    // 4 bytes for "all\t", plus kMaxHandedLine - 5 letters, plus 1 for the line end, come to
    // exactly kMaxHandedLine bytes.
    const std::string filled = "all\t" + std::string(kMaxHandedLine - 5, 'a') + "\n";
    ASSERT_EQ(filled.size(), kMaxHandedLine);
    EXPECT_TRUE(readHandedLine(filled));
    // Each entry breaks one rule: the length, a single line ending in LF, no CR or NUL inside, a
    // known mode name before the tab, or UTF-8 text.
    const std::string dropped[] = {
        "all\t" + std::string(kMaxHandedLine - 4, 'a') + "\n",  // one byte too long
        "",
        "\n",
        "all\tおだ",               // no line end
        "all\tおだ\nall\tおだ\n",  // two lines
        "all\tお\rだ\n",
        std::string("all\tお\0だ\n", 10),
        "words\tおだ\n",
        "おだ\n",
        "all\t\xff\xfe\n",      // not UTF-8
        "all\t\xe3\x81\n",      // cut in a character
        "all\t\xed\xa0\x80\n",  // a surrogate
        "all\t\xc0\xaf\n",      // an overlong form
    };
    for (const std::string& bytes : dropped)
        EXPECT_EQ(readHandedLine(bytes), std::nullopt) << bytes;
}

}  // namespace
}  // namespace sumetora::ui
