/*
 * Checks the questions the window asks before it stores a person: about values no search will find
 * the person by, about a name and reading the group already holds, and about imported rows. Each
 * test writes group files, starts the window, scripts the Yes/No answers on the fixture's services
 * and then compares the messages shown and the bytes of the group file. Answers must be scripted
 * before the click that asks; an unscripted question fails the test.
 */
#include <filesystem>
#include <optional>
#include <vector>

#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using SaveQuestionsTest = WindowTest;

const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts nobunaga = person({u"戦国", u"織田信長", u"おだのぶなが", u"1534", u"1582"});

const std::u16string kEraWords = u"は時代一覧にない区分のため、この人物は時代検索に出てきません。\n";
const std::u16string kYearWords = u"は数字（1600や1600?の形）でないため、この人物は年の検索に出てきません。\n";

// Takes the texts by value and returns the copy with one field replaced, so the shared constants
// above stay untouched.
FieldTexts with(FieldTexts texts, FieldId id, std::u16string text)
{
    texts[static_cast<std::size_t>(id)] = std::move(text);
    return texts;
}

// Opens a blank entry with the new button, types every field and registers it; any question this
// raises takes the answer scripted before the call.
void registerTyped(WindowTest& t, const FieldTexts& typed)
{
    t.window().button(ControlId::newButton).click();
    t.type(typed);
    t.window().button(ControlId::registerButton).click();
}

// A value no search finds the person by is asked about once, naming each such
// value; はい stores it as typed.
TEST_F(SaveQuestionsTest, RegisterAsksOnceAboutValuesNoSearchFindsAndStoresThemOnYes)
{
    // Each case gives the typed person and the exact question expected, so one loop covers both
    // the silent cases and the asking ones.
    const struct {
        const char* why;
        FieldTexts typed;
        std::u16string question;  // empty: none asked
    } cases[] = {
        {"an era of the list and plain years", person({u"室町", u"足利義満", u"あしかがよしみつ", u"1358", u"1408"}),
         u""},
        {"an uncertain year, a year before the era and empty fields",
         person({u"", u"足利義満", u"あしかがよしみつ", u"1358?", u"-1"}), u""},
        {"a category outside the ten eras", person({u"江戸時代", u"安藤広重", u"あんどうひろしげ"}),
         u"区分「江戸時代」" + kEraWords + u"このまま登録しますか？"},
        {"an era name of later times and a word for a year",
         person({u"明治", u"有栖川宮熾仁", u"ありすがわのみやたるひと", u"不明", u"1895年"}),
         u"区分「明治」" + kEraWords + u"生年「不明」" + kYearWords + u"没年「1895年」" + kYearWords +
             u"このまま登録しますか？"},
        {"a full-width question mark", person({u"", u"足利義政", u"あしかがよしまさ", u"1436？"}),
         u"生年「1436？」" + kYearWords + u"このまま登録しますか？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Every case runs twice, first answered No and then Yes, to show that No stores nothing
        // and Yes stores the typing unchanged.
        for (const MessageAnswer answer : {MessageAnswer::no, MessageAnswer::yes}) {
            // The group file is rewritten on each run, so the Yes run does not see the No run's
            // outcome.
            writeFile(u"あい.txt", {takauji});
            services.messages.clear();
            start();
            // An answer is scripted only where a question is expected; an unexpected question then
            // finds no answer and fails the test.
            if (!c.question.empty())
                services.willAnswer(answer);
            registerTyped(*this, c.typed);
            // A person is stored when nothing was asked or the answer was Yes; for the era-name
            // case answered No this is false and the file must still hold only takauji.
            const bool stored = c.question.empty() || answer == MessageAnswer::yes;
            // The expected file holds the new person ahead of the one already stored.
            EXPECT_EQ(fileBytes(u"あい.txt"), stored ? recordsBytes({c.typed, takauji}) : recordsBytes({takauji}));
            // A question is expected at most once per register, titled 登録 and offering Yes and No.
            const std::vector<ShownMessage> asked{{c.question, u"登録", MessageButtons::yesNo}};
            EXPECT_EQ(services.messages, c.question.empty() ? std::vector<ShownMessage>{} : asked);
            if (!stored) {
                EXPECT_EQ(boxes(), c.typed) << "a No keeps the typing";
            }
        }
    }
}

// Overwrite asks in its own question, and only about what was typed: a
// person stored with an odd value is overwritten as before.
TEST_F(SaveQuestionsTest, OverwriteFoldsTheOddValuesTypedIntoItsQuestion)
{
    // hiroshige is stored with an era outside the list, to show that a stored odd value raises no
    // question on overwrite.
    const FieldTexts hiroshige = person({u"江戸時代", u"安藤広重", u"あんどうひろしげ", u"1797"});
    writeFile(u"あい.txt", {takauji, hiroshige});
    start();
    // Selects the second listed person, hiroshige, whose place in the file the last check relies
    // on.
    window().listBox(ControlId::namesList).userSelect(1);
    window().fieldBox(FieldId::kani).setText(u"絵師");
    // Only the first name field changed, so the question must be the fixture's plain overwrite
    // question and nothing more.
    clickAnsweringYes(ControlId::overwriteButton);
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{kOverwriteQuestion});

    services.messages.clear();
    window().listBox(ControlId::namesList).userSelect(0);
    // A year typed with a trailing 年 is not a number, so this overwrite must fold the year note
    // into its own question.
    window().fieldBox(FieldId::botunen).setText(u"1358年");
    services.willAnswer(MessageAnswer::no);
    window().button(ControlId::overwriteButton).click();
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{u"没年「1358年」" + kYearWords + u"このまま上書しますか？",
                                                             u"上書", MessageButtons::yesNo}}));
    // The No keeps takauji as stored, while hiroshige keeps the change from the first overwrite.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, with(hiroshige, FieldId::kani, u"絵師")}));
}

// Register of a name and reading the group holds asks first; the same name
// with another reading, or in another group, is simply registered.
TEST_F(SaveQuestionsTest, RegisterOfANameAndReadingTheGroupHoldsAsksFirst)
{
    writeFile(u"あい.txt", {takauji});
    writeFile(u"うお.txt", {nobunaga});
    start();
    // Makes うお.txt, which holds nobunaga, the group the register goes to.
    clickKana(u"うお.txt");
    const ShownMessage asked{u"「織田信長」（おだのぶなが）は「うお」にもう登録されています。"
                             u"同じ名前と読みの人物をもう一人登録しますか？",
                             u"登録", MessageButtons::yesNo};
    // Same name and reading as nobunaga but another birth year: the years do not keep the question
    // from being asked.
    const FieldTexts namesake = person({u"戦国", u"織田信長", u"おだのぶなが", u"1600"});
    services.willAnswer(MessageAnswer::no);
    registerTyped(*this, namesake);
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{asked});
    EXPECT_EQ(fileBytes(u"うお.txt"), recordsBytes({nobunaga}));

    // The No left the typing in the boxes, so a second click registers the same person again, this
    // time answered Yes.
    services.willAnswer(MessageAnswer::yes);
    window().button(ControlId::registerButton).click();
    // The namesake is stored ahead of nobunaga.
    EXPECT_EQ(fileBytes(u"うお.txt"), recordsBytes({namesake, nobunaga}));

    services.messages.clear();
    // Same name as nobunaga but a reading that differs by one trailing character, which is enough
    // to register without a question.
    const FieldTexts otherReading = person({u"", u"織田信長", u"おだのぶながa"});
    registerTyped(*this, otherReading);
    clickKana(u"あい.txt");
    // Same name as takauji with no reading, so the stored reading does not match and nothing is
    // asked.
    const FieldTexts sameNameElsewhere = person({u"", u"足利尊氏"});
    registerTyped(*this, sameNameElsewhere);
    // Messages were cleared before both registers, so neither one asked anything.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({sameNameElsewhere, takauji}));
}

// The question comes whether List1 lists the group as it is or another
// program has changed the group since it was listed: only a stored person of
// the same name and the same reading, byte for byte, counts.
TEST_F(SaveQuestionsTest, TheNamesakeQuestionSeesTheGroupAsItIsNow)
{
    // sameName carries takauji's name and reading with a different year; the cases vary only what
    // the group holds.
    const FieldTexts ujimitsu = person({u"室町", u"足利氏満", u"あしかがうじみつ"});
    const FieldTexts sameName = person({u"", u"足利尊氏", u"あしかがたかうじ", u"1600"});
    // listed is what the group file holds when the window starts; writtenSince, when present,
    // replaces the file after the window has listed it.
    const struct {
        const char* why;
        std::vector<FieldTexts> listed;
        std::optional<std::vector<FieldTexts>> writtenSince;  // by another program
        bool asked;
    } cases[] = {
        {"listed", {ujimitsu, takauji}, std::nullopt, true},
        {"another reading", {ujimitsu, with(takauji, FieldId::yomi, u"あしかがたかうぢ")}, std::nullopt, false},
        {"a name padded otherwise", {with(takauji, FieldId::namae, u"  足利尊氏")}, std::nullopt, true},
        {"stored since", {ujimitsu}, std::vector{ujimitsu, takauji}, true},
        {"renamed to it since, in place",
         {ujimitsu, with(takauji, FieldId::namae, u"足利高氏")},
         std::vector{ujimitsu, takauji},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        writeFile(u"あい.txt", c.listed);
        start();
        // The question must depend on the file as it is when the register runs, so this is the
        // content the expectations use.
        const std::vector<FieldTexts>& stored = c.writtenSince ? *c.writtenSince : c.listed;
        if (c.writtenSince)
            writeFile(u"あい.txt", stored);
        services.messages.clear();
        // An answer is scripted only where a question is expected, so an unexpected question fails
        // the test.
        if (c.asked)
            services.willAnswer(MessageAnswer::no);
        registerTyped(*this, sameName);
        EXPECT_EQ(services.messages.size(), c.asked ? 1U : 0U);
        // Records have a fixed size, so the file length counts them: with a question answered No
        // the count stays, otherwise one record is added.
        EXPECT_EQ(fileBytes(u"あい.txt").size(), (stored.size() + (c.asked ? 0 : 1)) * kRecordSize)
            << "a No registers nobody";
    }
}

// Two people of one name are two lines of the result list, each with its
// years and group; the name comes first, so that typing it finds the entry.
TEST_F(SaveQuestionsTest, ResultEntriesTellNamesakesApartByYearsAndGroup)
{
    // Two records of one name in うお.txt: nobunaga with both years, and one with only a death year.
    writeFile(u"うお.txt", {nobunaga, person({u"", u"織田信長", u"おだのぶなが", u"", u"1600"})});
    writeFile(u"さそ.txt", {person({u"", u"織田信長", u"しょうぐん"})});
    start();
    clickMenu(ControlId::nameSearchItem);
    search(u"織田信長");
    // Each entry is the name, then the years joined by a dash with a missing year left empty, then
    // the group; a person with no years shows only name and group.
    EXPECT_EQ(window().listBox(ControlId::resultsList).items().toStrings(),
              (std::vector<std::u16string>{u"織田信長　1534–1582　うお", u"織田信長　–1600　うお", u"織田信長　さそ"}));
}

// Of the three rows, the 江戸時代 row and the 明治 row with 不明 as its year cannot be found by era or
// year search, so the question counts two of three.
TEST_F(SaveQuestionsTest, TheImportQuestionCountsTheRowsNoSearchFinds)
{
    start();
    fixture::writeBytes("in.csv", "区分,名前,読み,生年\n江戸時代,安藤広重,あんどうひろしげ,1797\n"
                                  "室町,足利義満,あしかがよしみつ,1358\n明治,有栖川宮熾仁,ありすがわ,不明\n");
    // The file dialog the import opens returns this CSV; the question is then answered No.
    services.willChoose(std::filesystem::path("in.csv"));
    services.willAnswer(MessageAnswer::no);
    clickMenu(ControlId::importItem);
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{
                                     {u"3人を読み込みます（あい.txt 3人）。うち2人は時代一覧にない区分か数字でない年が"
                                      u"あるため、時代検索や年の検索に出てきません。よろしいですか？",
                                      u"CSVから読み込む", MessageButtons::yesNo}}));
}

}  // namespace
}  // namespace sumetora::ui::testing
