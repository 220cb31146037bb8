/*
 * Tests the editing buttons 新規, 登録, 上書 and 削除, and undo, through the WindowTest fixture. Each case
 * writes kana files, starts the window, selects an entry of the names list, types with type() or
 * setText and clicks. It then checks the file bytes, the messages, the beeps, the list, the boxes
 * and which editing buttons are live. Answers to questions must be queued with willAnswer, or the
 * click made with clickAnsweringYes, before the click that asks. services.messages and
 * services.beeps are cleared or reset by hand where a case counts only its own.
 */
#include <csignal>
#include <filesystem>
#include <functional>

#include "support/file_size_limit.h"
#include "ui/messages.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using EditingTest = WindowTest;

// writeFile puts these records straight into a file whatever their reading; only 登録 checks that a
// reading belongs to the current group.
const FieldTexts kenshin = person({u"戦国", u"上杉謙信", u"うえすぎけんしん", u"1530", u"1578"});
const FieldTexts shingen = person({u"戦国", u"武田信玄", u"たけだしんげん", u"1521", u"1573"});
const FieldTexts ujiyasu = person({u"戦国", u"北条氏康", u"ほうじょううじやす", u"1515", u"1571"});
const FieldTexts nagamasa = person({u"戦国", u"浅井長政", u"あざいながまさ", u"1545", u"1573", u"近江"});
const FieldTexts motonari = person({u"戦国", u"毛利元就", u"もうりもとなり", u"1497", u"1571", u"安芸"});

// Records what the real window would be told: focus requests, and List1's
// enabled state at each change of its entries.
struct RecordingObserver : ControlObserver {
    // Called on each change of an observed control. It records only List1 changing while disabled,
    // which shows the list could not be clicked during a refill.
    void changed(const Control& control) override
    {
        if (control.name() == "List1" && !control.enabled())
            list1ChangedWhileDisabled = true;
    }
    // Appends the name of each control asked for focus, so tests can check which box got it; the
    // second argument is ignored.
    void focusRequested(const Control& control, bool) override { focused.push_back(control.name()); }
    bool list1ChangedWhileDisabled = false;
    std::vector<std::string> focused;
};

TEST_F(EditingTest, NewThenRegisterInsertsThePersonAfterTheSelectedOne)
{
    writeFile(u"あい.txt", {kenshin, shingen, ujiyasu});
    start();
    RecordingObserver observer;
    window().textBox(ControlId::nameBox).setObserver(&observer);
    window().listBox(ControlId::namesList).setObserver(&observer);

    // Selecting entry 1 decides the place: the new person goes right after shingen.
    window().listBox(ControlId::namesList).userSelect(1);
    window().button(ControlId::newButton).click();
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"新規 登録");
    // Only nameBox and namesList are observed, and 新規 asks focus for the name box alone.
    EXPECT_EQ(observer.focused, std::vector<std::string>{"namae"});
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1)
        << "New keeps the selection that decides the place";

    type(nagamasa);
    window().button(ControlId::registerButton).click();
    // Worked: entry 1 was selected, so nagamasa lands at index 2, ahead of ujiyasu.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen, nagamasa, ujiyasu}));
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"上杉謙信", u"武田信玄", u"浅井長政", u"北条氏康"}));
    // Refilling the list after the write leaves nothing selected.
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
    EXPECT_TRUE(observer.list1ChangedWhileDisabled) << "List1 cannot be clicked while it is refilled";
    EXPECT_TRUE(window().listBox(ControlId::namesList).enabled());
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"新規");
    EXPECT_EQ(form->n(), 1);
    // The controls keep the observer's address, so it is removed before the local observer is
    // destroyed.
    window().listBox(ControlId::namesList).setObserver(nullptr);
    window().textBox(ControlId::nameBox).setObserver(nullptr);
}

// 新規 is live whenever the kana list is shown, so an empty group gets its
// first person; with nothing selected 登録 puts the person first.
TEST_F(EditingTest, AnEmptyGroupGetsItsFirstPersonAndNothingSelectedRegistersFirst)
{
    // The data folder starts empty, so the shown group has no file yet.
    start();
    ASSERT_EQ(liveEditingButtons(), u"新規");
    window().button(ControlId::newButton).click();
    type(nagamasa);
    window().button(ControlId::registerButton).click();
    // The first 登録 creates あい.txt holding exactly one record.
    EXPECT_EQ(fileBytes(u"あい.txt"), fixture::recordBytes(nagamasa));

    clickKana(u"うお.txt");  // missing until now
    EXPECT_EQ(liveEditingButtons(), u"新規");
    window().button(ControlId::newButton).click();
    type(kenshin);
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(fileBytes(u"うお.txt"), fixture::recordBytes(kenshin));

    // The file is rewritten while the window runs; clicking its kana button reads the new
    // contents.
    writeFile(u"あい.txt", {nagamasa, shingen});
    clickKana(u"あい.txt");
    // No entry is selected after the reload, so the next 登録 puts asano at the front.
    window().button(ControlId::newButton).click();
    const FieldTexts asano = person({u"江戸", u"浅野長矩", u"あさのながのり", u"1667", u"1701"});
    type(asano);
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({asano, nagamasa, shingen}));
    EXPECT_TRUE(services.messages.empty());
}

// A reading files the person in the group its first character routes to,
// where the reading search looks; 登録 elsewhere writes nothing.
TEST_F(EditingTest, RegisterOfAReadingOfAnotherGroupIsRefused)
{
    writeFile(u"あい.txt", {nagamasa});
    start();
    window().button(ControlId::newButton).click();
    const FieldTexts ryoma = person({u"江戸", u"坂本龍馬", u"さかもとりょうま", u"1836", u"1867"});
    type(ryoma);
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(services.messages,
              std::vector<ShownMessage>{errorBox(u"読み「さかもとりょうま」は「さそ」の組なので、"
                                                 u"登録しませんでした。「さそ」を開いてから登録してください。")});
    // The refusal writes nothing: あい.txt is unchanged and the named group's file is not created.
    EXPECT_EQ(fileBytes(u"あい.txt"), fixture::recordBytes(nagamasa));
    EXPECT_FALSE(std::filesystem::exists(kanaPath(u"さそ.txt")));
    EXPECT_EQ(boxes(), ryoma) << "the typing stays";
    EXPECT_EQ(liveEditingButtons(), u"新規 登録");
    // Only a written 登録 beeps.
    EXPECT_EQ(services.beeps, 0);

    // A reading that routes nowhere is stored where the user is.
    for (const std::u16string reading : {u"", u"リョウマ", u"龍馬", u"んま"}) {
        SCOPED_TRACE(::testing::PrintToString(reading));
        // Reopening the group clears the selection, so each reading is stored first in the file;
        // the check below compares the first kRecordSize bytes.
        clickKana(u"あい.txt");
        window().button(ControlId::newButton).click();
        type(person({u"江戸", u"坂本龍馬", reading}));
        window().button(ControlId::registerButton).click();
        EXPECT_EQ(fileBytes(u"あい.txt").substr(0, kRecordSize),
                  fixture::recordBytes(person({u"江戸", u"坂本龍馬", reading})));
    }
    // Only the first refusal produced a message; none of these readings was refused.
    EXPECT_EQ(services.messages.size(), 1u);
}

// The refusal's advice followed: the kana button of the group it names opens
// that group with the typing kept, ready for 登録 there; a click in its list
// picks where the person goes. Any other kana button empties the boxes.
TEST_F(EditingTest, OpeningTheGroupARefusedRegisterNamedKeepsTheTyping)
{
    const FieldTexts ryoma = person({u"江戸", u"坂本龍馬", u"さかもとりょうま", u"1836", u"1867"});
    const FieldTexts saigo = person({u"江戸", u"西郷隆盛", u"さいごうたかもり", u"1828", u"1877"});
    const FieldTexts sanjo = person({u"江戸", u"三条実美", u"さんじょうさねとみ", u"1837", u"1891"});
    const struct {
        std::u16string_view kana;
        bool keeps;
    } cases[] = {{u"さそ.txt", true}, {u"かこ.txt", false}, {u"あい.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::u16string(c.kana)));
        writeFile(u"あい.txt", {nagamasa});
        writeFile(u"さそ.txt", {saigo, sanjo});
        start();
        services.messages.clear();
        window().button(ControlId::newButton).click();
        type(ryoma);
        window().button(ControlId::registerButton).click();
        clickKana(c.kana);
        // Whatever is kept, the current file switches to the clicked group.
        EXPECT_EQ(form->fname(), c.kana);
        if (!c.keeps) {
            EXPECT_TRUE(allTextBoxesEmpty());
            EXPECT_EQ(liveEditingButtons(), u"新規");
            continue;
        }
        EXPECT_EQ(boxes(), ryoma);
        EXPECT_EQ(liveEditingButtons(), u"新規 登録");
        // Picking saigo sets the place, so ryoma is written between saigo and sanjo.
        window().listBox(ControlId::namesList).userSelect(0);
        EXPECT_EQ(boxes(), ryoma) << "with the typing kept a click only picks";
        window().button(ControlId::registerButton).click();
        EXPECT_EQ(fileBytes(u"さそ.txt"), recordsBytes({saigo, ryoma, sanjo}));
        // The one message is the earlier refusal; the 登録 in さそ.txt showed nothing.
        EXPECT_EQ(services.messages.size(), 1u) << "only the refusal";
    }
}

TEST_F(EditingTest, RegisterAfterTheLastEntryAppendsAndATooLongFieldChangesNothing)
{
    writeFile(u"あい.txt", {kenshin, shingen});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    window().button(ControlId::newButton).click();
    FieldTexts tooLong = nagamasa;
    tooLong[static_cast<std::size_t>(FieldId::namae)] = u"一二三四五六七八九十1";  // 21 bytes
    type(tooLong);
    window().button(ControlId::registerButton).click();
    // A field that is too long is refused with an error box before any write.
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{u"名前が長過ぎます（全角10文字、半角20文字まで）。",
                                                             u"エラー", MessageButtons::ok}}));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
    // The boxes keep the refused typing, so the user can correct it.
    EXPECT_EQ(boxes(), tooLong);
    EXPECT_EQ(liveEditingButtons(), u"新規 登録");

    type(nagamasa);
    window().button(ControlId::registerButton).click();
    // Entry 1 was the last one, so the corrected person is appended at the end.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen, nagamasa}));
}

// Each refusal names its field as the user knows it.
TEST_F(EditingTest, ARefusedFieldIsNamedInTheMessage)
{
    const struct {
        FieldId field;
        std::u16string text;
        std::u16string message;
    } cases[] = {
        {FieldId::kubun, u"安土桃山時代", u"区分が長過ぎます（全角4文字、半角8文字まで）。"},
        {FieldId::yomi, u"한", u"読みに使えない文字があります。"},
        {FieldId::seinen, u"1600?? ", u"生年が長過ぎます（全角3文字、半角6文字まで）。"},
        {FieldId::botunen, u"1234567", u"没年が長過ぎます（全角3文字、半角6文字まで）。"},
        {FieldId::gun, u"한", u"出身地に使えない文字があります。"},
        {FieldId::kani, u"한", u"官位に使えない文字があります。"},
        {FieldId::bikou, u"一行\n二行", u"備考に使えない文字があります。"},
        {FieldId::cho, u"한", u"著作に使えない文字があります。"},
        {FieldId::mei, u"한", u"名言に使えない文字があります。"},
        {FieldId::betu, u"한", u"別称に使えない文字があります。"},
    };
    writeFile(u"あい.txt", {kenshin});
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.message));
        FieldTexts typed = nagamasa;
        typed[static_cast<std::size_t>(c.field)] = c.text;
        // Each case reselects entry 0 and presses 新規, so every register starts from the same
        // state.
        window().listBox(ControlId::namesList).userSelect(0);
        window().button(ControlId::newButton).click();
        type(typed);
        // Messages are cleared just before the click, so only this case's refusal is compared.
        services.messages.clear();
        window().button(ControlId::registerButton).click();
        EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{c.message, u"エラー", MessageButtons::ok}}));
    }
    // No case wrote anything, so the file holds its one original record.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin}));
}

// Register stays live through a search, whose reading can make an empty file current.
TEST_F(EditingTest, RegisterIntoAnEmptyFileWritesExactlyTheNewRecord)
{
    writeFile(u"あい.txt", {kenshin, shingen});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    window().button(ControlId::newButton).click();
    search(u"もう");  // まも.txt does not exist yet
    // The search's reading makes まも.txt current even though it has no file yet.
    ASSERT_EQ(form->fname(), u"まも.txt");
    type(motonari);
    window().button(ControlId::registerButton).click();
    // The new file holds exactly one record, with nothing before or after it.
    EXPECT_EQ(fileBytes(u"まも.txt"), fixture::recordBytes(motonari));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)), std::vector<std::u16string>{u"毛利元就"});
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    // After the write, none of the editing buttons is live while the search results are shown.
    EXPECT_EQ(liveEditingButtons(), u"");
}

TEST_F(EditingTest, OverwriteAnsweredYesReplacesTheRecordShownInPlace)
{
    writeFile(u"あい.txt", {kenshin, shingen, ujiyasu});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    window().textBox(ControlId::rankBox).setText(u"信濃守");
    window().textBox(ControlId::nameBox).setText(u"   ");  // a name of spaces is stored like any other
    // The yes answers kOverwriteQuestion, the only message this overwrite shows.
    clickAnsweringYes(ControlId::overwriteButton);
    FieldTexts written = shingen;
    written[static_cast<std::size_t>(FieldId::kani)] = u"信濃守";
    written[static_cast<std::size_t>(FieldId::namae)] = u"   ";
    // Only the selected record is replaced; its neighbours keep their bytes.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, written, ujiyasu}));
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{kOverwriteQuestion});
    EXPECT_EQ(services.beeps, 1);
    // The list is refilled with the same three entries, and the selection and boxes are cleared.
    EXPECT_EQ(window().listBox(ControlId::namesList).count(), 3);
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"新規");
    EXPECT_EQ(form->n(), 1);
}

// A record a Windows program wrote with NEC-selected codes (髙 﨑 ⅰ ￢) and
// IBM codes (㈱ ￢), which CP932 also codes elsewhere: an Overwrite of another
// field leaves their bytes, and a leading space, exactly as stored, whether
// the person was opened from the list or from a search result.
TEST_F(EditingTest, OverwriteKeepsTheStoredBytesOfEveryFieldLeftAlone)
{
    std::string record = fixture::recordBytes(person({u"戦国", u"", u"たかだまさ", u"1600", u"1650"}));
    // Copies the bytes over the start of the field at its offset, leaving the rest of the field as
    // recordBytes padded it.
    const auto put = [&record](FieldId id, std::string_view bytes) {
        record.replace(field(id).offset, bytes.size(), bytes);
    };
    put(FieldId::namae, "\xEE\xE0\x93\x63\x90\xB3");  // 髙田正
    put(FieldId::gun, "\xFA\x58");                    // ㈱
    put(FieldId::kani, "\xFA\x54");                   // ￢
    put(FieldId::bikou, " \xEE\xEF\xEE\xF9");         // ⅰ￢ after a space
    put(FieldId::mei, "\xED\x95");                    // 﨑
    // The expected file differs from the stored one only in the cho field, where the new typing is
    // written.
    std::string expected = record;
    expected.replace(field(FieldId::cho).offset, 6, "\x95\xBA\x96\x40\x8F\x91");  // 兵法書

    const struct {
        const char* openedFrom;
        std::function<void(WindowTest&)> open;
    } ways[] = {
        {"List1", [](WindowTest& t) { t.window().listBox(ControlId::namesList).userSelect(0); }},
        {"an era search result",
         [](WindowTest& t) {
             t.window().listBox(ControlId::namesList).userSelect(0);  // Overwrite goes live
             t.clickMenu(ControlId::eraSearchItem);
             t.window().listBox(ControlId::erasList).userSelect(7);  // 戦国
             t.window().listBox(ControlId::resultsList).userSelect(0);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.openedFrom);
        // Each way rewrites the file and restarts, so both start from the same stored bytes.
        writeFileBytes(u"たと.txt", record);
        start();
        clickKana(u"たと.txt");
        way.open(*this);
        // Stops the case unless the stored name was read into the box as shown, since the test
        // depends on it.
        ASSERT_EQ(window().textBox(ControlId::nameBox).text(), u"髙田正");
        window().textBox(ControlId::worksBox).setText(u"兵法書");
        clickAnsweringYes(ControlId::overwriteButton);
        // Every field except cho must keep its stored bytes, including the leading space.
        EXPECT_EQ(fileBytes(u"たと.txt"), expected);
    }
}

// A case in which 上書 stops: its reason, the name typed, the answer if the question is reached, and
// the messages expected in order.
struct StoppedOverwrite {
    const char* why;
    std::u16string namae;
    std::optional<MessageAnswer> answer;  // none: refused before the question
    std::vector<ShownMessage> messages;
};

TEST_F(EditingTest, AnOverwriteThatStopsChangesNothingAtAll)
{
    // clang-format off
    const StoppedOverwrite cases[] = {
        {"answered No", u"武田晴信", MessageAnswer::no, {kOverwriteQuestion}},
        {"field too long", u"武田大膳大夫晴信入道様", std::nullopt, {{u"名前が長過ぎます（全角10文字、半角20文字まで）。", u"エラー", MessageButtons::ok}}},
        {"empty name", u"", MessageAnswer::yes,
         {kOverwriteQuestion, {u"名前が記入されていません。", u"Sumetora", MessageButtons::ok}}},
    };
    // clang-format on
    for (const auto& stopped : cases) {
        SCOPED_TRACE(stopped.why);
        writeFile(u"あい.txt", {kenshin, shingen});
        start();
        window().listBox(ControlId::namesList).userSelect(1);
        // Only the name box changes from what selecting shingen filled in.
        window().textBox(ControlId::nameBox).setText(stopped.namae);
        const FieldTexts typed = boxes();
        services.messages.clear();
        // An answer is queued only for the cases that reach the question.
        if (stopped.answer)
            services.willAnswer(*stopped.answer);
        window().button(ControlId::overwriteButton).click();
        EXPECT_EQ(services.messages, stopped.messages);
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
        EXPECT_EQ(boxes(), typed);
        // For shingen's years 1521 and 1573 the box shows 53, one more than their difference. A
        // stopped overwrite leaves this derived value as it was too.
        EXPECT_EQ(window().textBox(ControlId::ageAtDeathBox).text(), u"53");
        EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1);
        EXPECT_EQ(form->n(), 2);
        // With a person shown, 新規, 上書 and 削除 are live, and they stay so.
        EXPECT_EQ(liveEditingButtons(), u"新規 上書 削除");
        EXPECT_EQ(services.beeps, 0);
    }
}

TEST_F(EditingTest, DeleteAnsweredYesDropsTheSelectedLineAskingForTheTrimmedName)
{
    writeFile(u"あい.txt", {kenshin, shingen, ujiyasu});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    clickAnsweringYes(ControlId::deleteButton);
    // The question names the person with trailing padding trimmed.
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"武田信玄 を削除しますか？", u"削除", MessageButtons::yesNo}}));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, ujiyasu}));
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"上杉謙信", u"北条氏康"}));
    // After the delete the list is refilled with nothing selected and the boxes empty.
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"新規");
    EXPECT_EQ(form->n(), 1);
}

TEST_F(EditingTest, DeleteAnsweredNoRelistsButDeletesNothing)
{
    writeFile(u"あい.txt", {kenshin, shingen});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    services.willAnswer(MessageAnswer::no);
    window().button(ControlId::deleteButton).click();
    // A no answer writes nothing, yet the list is still refilled and the selection and boxes
    // cleared.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
    EXPECT_EQ(window().listBox(ControlId::namesList).count(), 2);
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"新規");
}

// The first and the last person of a group are deleted like any other, and
// an undo puts each back where it stood; with nothing selected there is
// nobody to delete.
TEST_F(EditingTest, TheFirstAndTheLastPersonOfAGroupCanBeDeleted)
{
    const struct {
        const char* who;
        std::vector<FieldTexts> before;
        int entry;
        std::vector<FieldTexts> after;
    } cases[] = {
        {"the first of two", {kenshin, shingen}, 0, {shingen}},
        {"the only one", {kenshin}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        writeFile(u"あい.txt", c.before);
        start();
        // beeps is reset so the check counts only this case's delete.
        services.beeps = 0;
        window().listBox(ControlId::namesList).userSelect(c.entry);
        clickAnsweringYes(ControlId::deleteButton);
        EXPECT_EQ(services.messages,
                  (std::vector<ShownMessage>{{u"上杉謙信 を削除しますか？", u"削除", MessageButtons::yesNo}}));
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes(c.after));
        EXPECT_EQ(window().listBox(ControlId::namesList).count(), static_cast<int>(c.after.size()));
        EXPECT_EQ(liveEditingButtons(), u"新規");
        // Even a written 削除 does not beep.
        EXPECT_EQ(services.beeps, 0);
        clickMenu(ControlId::undoItem);
        // The undo puts the deleted person back at its old place.
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes(c.before));
        services.messages.clear();
    }

    // The last case's undo left only kenshin, so entry 0 is the only one to select.
    window().listBox(ControlId::namesList).userSelect(0);
    window().listBox(ControlId::namesList).userSelect(-1);  // the user took the selection away: nobody to delete
    services.beeps = 0;
    window().button(ControlId::deleteButton).click();
    // With nothing selected, 削除 only beeps: it asks nothing and writes nothing.
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin}));
}

// A command whose write is made to fail: its name, the limit FileSizeLimit holds during the click,
// the setup run after entry 1 is selected, and the button clicked.
struct FailedWrite {
    const char* command;
    rlim_t sizeLimit;
    std::function<void(EditingTest&)> prepare;  // after selecting the second person
    ButtonId button;
};

// A write that fails is reported, and leaves the file, the boxes, the list
// and the buttons as they were, so that the user can try again.
TEST_F(EditingTest, AFailedWriteIsReportedAndChangesNothing)
{
    // clang-format off
    const FailedWrite cases[] = {
        {"Register", 2000, [](EditingTest& t) { t.window().button(ControlId::newButton).click(); t.type(nagamasa); },
         ControlId::registerButton},
        {"Overwrite", 522, [](EditingTest& t) { t.window().textBox(ControlId::rankBox).setText(u"信濃守"); t.services.willAnswer(MessageAnswer::yes); },
         ControlId::overwriteButton},
        {"Delete", 1000, [](EditingTest& t) { t.services.willAnswer(MessageAnswer::yes); }, ControlId::deleteButton},
    };
    // clang-format on
    for (const auto& failed : cases) {
        SCOPED_TRACE(failed.command);
        writeFile(u"あい.txt", {kenshin, shingen, ujiyasu});
        start();
        window().listBox(ControlId::namesList).userSelect(1);
        failed.prepare(*this);
        const FieldTexts typed = boxes();
        // The live buttons before the click are kept, to show that a failed write leaves them as
        // they were.
        const std::u16string live = liveEditingButtons();
        services.messages.clear();
        {
            // The limit holds only inside this block, so the file reads that follow are not under
            // it.
            const fixture::FileSizeLimit limit(failed.sizeLimit);
            window().button(failed.button).click();
        }
        // Every command reports a failed write with the same message, naming the file.
        EXPECT_EQ(lastMessage(), (ShownMessage{u"「あい.txt」に書き込めません。", u"エラー", MessageButtons::ok}));
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen, ujiyasu}));
        EXPECT_EQ(boxes(), typed);
        EXPECT_EQ(window().listBox(ControlId::namesList).count(), 3);
        EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1);
        EXPECT_EQ(liveEditingButtons(), live);
        EXPECT_EQ(services.beeps, 0);
    }
}

// A beep announces a written 登録 or 上書 and an undo; nothing else beeps, a
// written 削除 included.
TEST_F(EditingTest, EachCommandBeepsOnlyAsItShould)
{
    // Selects an entry of the names list; shared by the cases below.
    const auto select = [](WindowTest& t, int entry) { t.window().listBox(ControlId::namesList).userSelect(entry); };
    const struct {
        const char* command;
        std::function<void(WindowTest&)> run;
        int beeps;
    } cases[] = {
        {"kana button", [](WindowTest& t) { t.clickKana(u"うお.txt"); }, 0},
        {"click in the kana list", [&](WindowTest& t) { select(t, 1); }, 0},
        {"新規", [](WindowTest& t) { t.window().button(ControlId::newButton).click(); }, 0},
        {"登録 written",
         [](WindowTest& t) {
             t.window().button(ControlId::newButton).click();
             t.type(nagamasa);
             t.window().button(ControlId::registerButton).click();
         },
         1},
        {"登録 refused",
         [](WindowTest& t) {
             t.window().button(ControlId::newButton).click();
             t.type(person({u"戦国", u"一二三四五六七八九十1"}));
             t.window().button(ControlId::registerButton).click();
         },
         0},
        {"上書 written",
         [&](WindowTest& t) {
             select(t, 1);
             t.clickAnsweringYes(ControlId::overwriteButton);
         },
         1},
        {"上書 answered No",
         [&](WindowTest& t) {
             select(t, 1);
             t.services.willAnswer(MessageAnswer::no);
             t.window().button(ControlId::overwriteButton).click();
         },
         0},
        {"削除 written",
         [&](WindowTest& t) {
             select(t, 1);
             t.clickAnsweringYes(ControlId::deleteButton);
         },
         0},
        {"削除 answered No",
         [&](WindowTest& t) {
             select(t, 1);
             t.services.willAnswer(MessageAnswer::no);
             t.window().button(ControlId::deleteButton).click();
         },
         0},
        {"削除 of the first person",
         [&](WindowTest& t) {
             select(t, 0);
             t.clickAnsweringYes(ControlId::deleteButton);
         },
         0},
        {"元に戻す",
         [&](WindowTest& t) {
             select(t, 1);
             t.clickAnsweringYes(ControlId::deleteButton);
             // beeps is reset after the delete, so only the undo's beep is counted.
             t.services.beeps = 0;
             t.clickMenu(ControlId::undoItem);
         },
         1},
        {"search", [](WindowTest& t) { t.search(u"あ"); }, 0},
        {"era pick",
         [](WindowTest& t) {
             t.clickMenu(ControlId::eraSearchItem);
             t.window().listBox(ControlId::erasList).userSelect(7);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        writeFile(u"あい.txt", {kenshin, shingen, ujiyasu});
        start();
        // Each case starts fresh with beeps at zero, so its count covers only its own commands.
        services.beeps = 0;
        c.run(*this);
        EXPECT_EQ(services.beeps, c.beeps);
    }
}

}  // namespace
}  // namespace sumetora::ui::testing
