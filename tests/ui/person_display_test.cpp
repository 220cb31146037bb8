/*
 * Tests the person display routines showage, showperson and tclear on a bare WindowControls, with
 * no form or files behind them. showage is driven only through the two year boxes and judged by
 * the age box, and its table fixes how loosely a year text is read. showperson is fed records
 * decoded from fixture bytes and judged box by box, and tclear must touch text boxes only.
 */
#include <gtest/gtest.h>

#include "support/kana_fixture.h"
#include "ui/person_display.h"

namespace sumetora::ui {
namespace {

// One row of the age table: the birth-year text, the death-year text and what the age box must
// hold afterwards.
struct AgeCase {
    std::u16string seinen;
    std::u16string botunen;
    std::u16string kyounen;
};

// The age is death minus birth plus one: 1600 to 1650 gives 51, and 1650 to 1600 gives -49. A
// trailing ASCII ? on either year adds ? to the age, a lone ? counts as 0 (1650 gives 1651?), text
// that is no number at its start counts as 0, a blank or empty year gives an empty box, and
// fractions carry through, e.g. 1649.2 - 1650.1 + 1 = 0.1.
TEST(ShowAge, WritesTheAgeAtDeathFromTheYearBoxes)
{
    // clang-format off
    const AgeCase cases[] = {
        {u"1600", u"1650", u"51"},
        {u"1600?", u"1650", u"51?"},
        {u"1600", u"1650?", u"51?"},
        {u"?", u"1650", u"1651?"},
        {u"1650", u"1600", u"-49"},
        {u"", u"1650", u""},
        {u"1600", u"   ", u""},
        {u"1600？", u"1650", u"51"},         // only the ASCII question mark counts
        {u"１６００", u"1650", u"1651"},      // full-width digits are no digits: worth 0
        {u"前1600", u"1650", u"1651"},        // not a number at its start
        {u" 16 0\t0\n", u"1650", u"51"},      // blanks skipped wherever they stand
        {u"+1600", u"1.65e3", u"51"},
        {u"-5", u"10", u"16"},
        {u"1600e", u"1650e+", u"51"},         // an exponent without digits ends the number before it
        {u"1,600", u"1650", u"1650"},
        {u"1600.5", u"1650", u"50.5"},
        {u"1600", u"1650.1", u"51.1"},
        {u"1650.1", u"1649.2", u"0.1"},
        {u".5", u"1.", u"1.5"},
        {u"1e20", u"2e20", u"100000000000000000000"},  // plain decimal, no exponent
        {u"1e999", u"1650", u""},             // beyond the range of numbers: no age
    };
    // clang-format on
    for (const auto& [seinen, botunen, kyounen] : cases) {
        // A fresh WindowControls for each row, so an age left by one row cannot pass for the next
        // row's result.
        WindowControls window;
        window.textBox(ControlId::birthYearBox).setText(seinen);
        window.textBox(ControlId::deathYearBox).setText(botunen);
        showage(window);
        EXPECT_EQ(window.textBox(ControlId::ageAtDeathBox).text(), kyounen)
            << ::testing::PrintToString(seinen) << " to " << ::testing::PrintToString(botunen);
    }
}

// With the death-year box never set, showage leaves the age box holding 99, so an empty result in
// the table above is only an empty box left untouched.
TEST(ShowAgeKeepsItsBox, WhenAYearIsMissing)
{
    WindowControls window;
    window.textBox(ControlId::ageAtDeathBox).setText(u"99");
    window.textBox(ControlId::birthYearBox).setText(u"1600");
    showage(window);
    EXPECT_EQ(window.textBox(ControlId::ageAtDeathBox).text(), u"99");
}

// Encodes the texts to record bytes and decodes them again, so showperson sees the record in its
// stored form, fill spaces included.
PersonRecord stored(const FieldTexts& texts) { return decodeRecord(fixture::recordBytes(texts)); }

TEST(ShowPerson, PutsTrimmedFieldsIntoTheBoxesAndTheAliasWithoutItsLineEnd)
{
    WindowControls window;
    const FieldTexts texts =
        fixture::texts({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582", u"尾張", u"右大臣",
                        u"本能寺で倒れる。", u"『信長記』", u"是非に及ばず", u"吉法師"});
    // YearText::trimmed drops the fill, so every box must equal the text it was built from;
    // kFields gives each box's id, which is also the index into texts.
    showperson(window, stored(texts), YearText::trimmed);
    for (const FieldRow& fieldRow : kFields)
        EXPECT_EQ(window.fieldBox(fieldRow.id).text(), texts[static_cast<std::size_t>(fieldRow.id)])
            << window.fieldBox(fieldRow.id).name();
}

TEST(ShowPerson, ShowsTheYearsWithTheirFillSpacesWhenAskedTo)
{
    WindowControls window;
    // YearText::asStored keeps the fill of the year fields, six characters here ("1534  "), while
    // the name box is still trimmed.
    showperson(window, stored(fixture::texts({u"", u"信長", u"", u"1534", u"?"})), YearText::asStored);
    EXPECT_EQ(window.textBox(ControlId::birthYearBox).text(), u"1534  ");
    EXPECT_EQ(window.textBox(ControlId::deathYearBox).text(), u"?     ");
    EXPECT_EQ(window.textBox(ControlId::nameBox).text(), u"信長");
}

TEST(ShowPerson, CutsTheAliasBeforeTheCharacterThatPrecedesTheFirstLineFeed)
{
    // The alias is cut one character before the first line feed; with no line feed, or one at the
    // very start, the whole text is kept with its trailing blanks trimmed. 40 blanks then CR LF
    // leave nothing.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"吉法師   \r\n", u"吉法師"},
        {u"吉法師   ", u"吉法師"},    // no line feed: the whole text, trimmed
        {u"\n吉法師 ", u"\n吉法師"},  // a line feed in front: the whole text
        {u"吉法師\r\n余り", u"吉法師"},
        {u"吉法師\n", u"吉法"},  // whatever stands before the line feed is taken for its CR
        {u"                                        \r\n", u""},
    };
    for (const auto& [field, shown] : cases) {
        WindowControls window;
        PersonRecord person;
        // Only betu is set; every other field of the record stays default.
        person[FieldId::betu] = field;
        showperson(window, person, YearText::trimmed);
        EXPECT_EQ(window.textBox(ControlId::aliasBox).text(), shown) << ::testing::PrintToString(field);
    }
}

TEST(Tclear, EmptiesEveryTextBoxAndNothingElse)
{
    WindowControls window;
    // Every text box is filled with x, and a label caption and a list item are set as controls
    // that tclear must leave alone.
    window.visit([](Control& control) {
        if (control.kind() == ControlKind::textBox)
            static_cast<TextBox&>(control).setText(u"x");
    });
    window.label(ControlId::queryPrompt).setCaption(u"名前を入力");
    window.listBox(ControlId::namesList).addItem(u"信長");
    tclear(window);
    window.visit([](Control& control) {
        if (control.kind() == ControlKind::textBox) {
            EXPECT_EQ(static_cast<TextBox&>(control).text(), u"") << control.name();
        }
    });
    // The caption and the single list item survive, so tclear reaches text boxes and nothing else.
    EXPECT_EQ(window.label(ControlId::queryPrompt).caption(), u"名前を入力");
    EXPECT_EQ(window.listBox(ControlId::namesList).count(), 1);
}

}  // namespace
}  // namespace sumetora::ui
