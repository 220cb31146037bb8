#include <csignal>
#include <functional>

#include <sys/resource.h>

#include "ui/messages.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using EditingTest = WindowTest;

const FieldTexts kenshin = person({u"戦国", u"上杉謙信", u"うえすぎけんしん", u"1530", u"1578"});
const FieldTexts shingen = person({u"戦国", u"武田信玄", u"たけだしんげん", u"1521", u"1573"});
const FieldTexts ujiyasu = person({u"戦国", u"北条氏康", u"ほうじょううじやす", u"1515", u"1571"});
const FieldTexts motonari = person({u"戦国", u"毛利元就", u"もうりもとなり", u"1497", u"1571", u"安芸"});

// Records what the real window would be told: focus requests, and List1's
// enabled state at each change of its entries.
struct RecordingObserver : ControlObserver {
    void changed(const Control& control) override
    {
        if (control.name() == "List1" && !control.enabled())
            list1ChangedWhileDisabled = true;
    }
    void focusRequested(const Control& control, bool) override { focused.push_back(control.name()); }
    bool list1ChangedWhileDisabled = false;
    std::vector<std::string> focused;
};

// Files cannot grow past `bytes` while this lives; even root then fails to
// write them, which is how these tests make a write fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of ending the process
        const rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(EditingTest, NewThenRegisterInsertsThePersonAfterTheSelectedOne)
{
    writeFile(u"あい.txt", {kenshin, shingen, ujiyasu});
    start();
    RecordingObserver observer;
    window().textBox(ControlId::nameBox).setObserver(&observer);
    window().listBox(ControlId::namesList).setObserver(&observer);

    window().listBox(ControlId::namesList).userSelect(1);
    window().button(ControlId::newButton).click();
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"新規 登録");
    EXPECT_EQ(observer.focused, std::vector<std::string>{"namae"});
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1)
        << "New keeps the selection that decides the place";

    type(motonari);
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen, motonari, ujiyasu}));
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"上杉謙信", u"武田信玄", u"毛利元就", u"北条氏康"}));
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
    EXPECT_TRUE(observer.list1ChangedWhileDisabled) << "List1 cannot be clicked while it is refilled";
    EXPECT_TRUE(window().listBox(ControlId::namesList).enabled());
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"");
    EXPECT_EQ(form->n(), 1);
    window().listBox(ControlId::namesList).setObserver(nullptr);
    window().textBox(ControlId::nameBox).setObserver(nullptr);
}

TEST_F(EditingTest, RegisterAfterTheLastEntryAppendsAndATooLongFieldChangesNothing)
{
    writeFile(u"あい.txt", {kenshin, shingen});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    window().button(ControlId::newButton).click();
    FieldTexts tooLong = motonari;
    tooLong[static_cast<std::size_t>(FieldId::namae)] = u"一二三四五六七八九十1";  // 21 bytes
    type(tooLong);
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{u"名前が長過ぎます。", u"エラー", MessageButtons::ok}}));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
    EXPECT_EQ(boxes(), tooLong);
    EXPECT_EQ(liveEditingButtons(), u"新規 登録");

    type(motonari);
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen, motonari}));
}

// Each refusal names its field as the user knows it.
TEST_F(EditingTest, ARefusedFieldIsNamedInTheMessage)
{
    const struct {
        FieldId field;
        std::u16string text;
        std::u16string message;
    } cases[] = {
        {FieldId::kubun, u"安土桃山時代", u"区分が長過ぎます。"},
        {FieldId::yomi, u"한", u"読みに使えない文字があります。"},
        {FieldId::seinen, u"1600?? ", u"生年が長過ぎます。"},
        {FieldId::botunen, u"1234567", u"没年が長過ぎます。"},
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
        FieldTexts typed = motonari;
        typed[static_cast<std::size_t>(c.field)] = c.text;
        window().listBox(ControlId::namesList).userSelect(0);
        window().button(ControlId::newButton).click();
        type(typed);
        services.messages.clear();
        window().button(ControlId::registerButton).click();
        EXPECT_EQ(services.messages, (std::vector<ShownMessage>{{c.message, u"エラー", MessageButtons::ok}}));
    }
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
    ASSERT_EQ(form->fname(), u"まも.txt");
    type(motonari);
    window().button(ControlId::registerButton).click();
    EXPECT_EQ(fileBytes(u"まも.txt"), fixture::recordBytes(motonari));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)), std::vector<std::u16string>{u"毛利元就"});
    EXPECT_TRUE(window().listBox(ControlId::resultsList).visible());
    EXPECT_EQ(liveEditingButtons(), u"");
}

TEST_F(EditingTest, OverwriteAnsweredYesReplacesTheRecordShownInPlace)
{
    writeFile(u"あい.txt", {kenshin, shingen, ujiyasu});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    window().textBox(ControlId::rankBox).setText(u"信濃守");
    window().textBox(ControlId::nameBox).setText(u"   ");  // a name of spaces is stored like any other
    clickAnsweringYes(ControlId::overwriteButton);
    FieldTexts written = shingen;
    written[static_cast<std::size_t>(FieldId::kani)] = u"信濃守";
    written[static_cast<std::size_t>(FieldId::namae)] = u"   ";
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, written, ujiyasu}));
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{kOverwriteQuestion});
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(window().listBox(ControlId::namesList).count(), 3);
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"");
    EXPECT_EQ(form->n(), 1);
}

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
        {"field too long", u"武田大膳大夫晴信入道様", std::nullopt, {{u"名前が長過ぎます。", u"エラー", MessageButtons::ok}}},
        {"empty name", u"", MessageAnswer::yes,
         {kOverwriteQuestion, {u"名前が記入されていません。", u"Sumetora", MessageButtons::ok}}},
    };
    // clang-format on
    for (const auto& stopped : cases) {
        SCOPED_TRACE(stopped.why);
        writeFile(u"あい.txt", {kenshin, shingen});
        start();
        window().listBox(ControlId::namesList).userSelect(1);
        window().textBox(ControlId::nameBox).setText(stopped.namae);
        const FieldTexts typed = boxes();
        services.messages.clear();
        if (stopped.answer)
            services.willAnswer(*stopped.answer);
        window().button(ControlId::overwriteButton).click();
        EXPECT_EQ(services.messages, stopped.messages);
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
        EXPECT_EQ(boxes(), typed);
        EXPECT_EQ(window().textBox(ControlId::ageAtDeathBox).text(), u"53");
        EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1);
        EXPECT_EQ(form->n(), 2);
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
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{u"武田信玄 を削除しますか？", u"削除", MessageButtons::yesNo}}));
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, ujiyasu}));
    EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"上杉謙信", u"北条氏康"}));
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"");
    EXPECT_EQ(form->n(), 1);
}

TEST_F(EditingTest, DeleteAnsweredNoRelistsButDeletesNothing)
{
    writeFile(u"あい.txt", {kenshin, shingen});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    services.willAnswer(MessageAnswer::no);
    window().button(ControlId::deleteButton).click();
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
    EXPECT_EQ(window().listBox(ControlId::namesList).count(), 2);
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"");
}

TEST_F(EditingTest, TheFirstPersonOfAFileCannotBeDeletedNorNobody)
{
    writeFile(u"あい.txt", {kenshin, shingen});
    start();
    window().listBox(ControlId::namesList).userSelect(0);
    window().button(ControlId::deleteButton).click();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
    EXPECT_EQ(boxes(), kenshin);
    EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 0);
    EXPECT_EQ(liveEditingButtons(), u"新規 上書 削除");

    window().listBox(ControlId::namesList).userSelect(-1);  // the user took the selection away: nobody to delete
    window().button(ControlId::deleteButton).click();
    EXPECT_EQ(services.beeps, 2);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen}));
}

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
        {"Register", 2000, [](EditingTest& t) { t.window().button(ControlId::newButton).click(); t.type(motonari); },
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
        const std::u16string live = liveEditingButtons();
        services.messages.clear();
        {
            const FileSizeLimit limit(failed.sizeLimit);
            window().button(failed.button).click();
        }
        EXPECT_EQ(services.messages.back(),
                  (ShownMessage{u"「あい.txt」に書き込めません。", u"エラー", MessageButtons::ok}));
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({kenshin, shingen, ujiyasu}));
        EXPECT_EQ(boxes(), typed);
        EXPECT_EQ(window().listBox(ControlId::namesList).count(), 3);
        EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1);
        EXPECT_EQ(liveEditingButtons(), live);
        EXPECT_EQ(services.beeps, 0);
    }
}

}  // namespace
}  // namespace sumetora::ui::testing
