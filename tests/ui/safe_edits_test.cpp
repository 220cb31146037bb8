/*
 * Tests that register, overwrite and delete write nothing unless the kana file is still as the
 * window last read it and can be written safely, and that each refusal keeps the typed boxes and
 * names its cause. A typical case writes あい.txt, starts the window, picks a person, types, changes
 * the file or its surroundings behind the window, then runs the command and compares messages,
 * file bytes, boxes, selection and live buttons. Answers are queued before the click that asks,
 * and the causes that only bind a user without root's overrides are checked in a child process.
 */
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "store/edits/folder_lock.h"
#include "support/other_process.h"
#include "support/small_device.h"
#include "ui/messages.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

using SafeEditTest = WindowTest;

const FieldTexts takauji = person({u"南北朝", u"足利尊氏", u"あしかがたかうじ", u"1305", u"1358"});
const FieldTexts tadayoshi = person({u"南北朝", u"足利直義", u"あしかがただよし", u"1306", u"1352"});
// A birth year of ?, stored as typed.
const FieldTexts motouji = person({u"南北朝", u"足利基氏", u"あしかがもとうじ", u"?", u"1367"});
const FieldTexts yoshiakira = person({u"南北朝", u"足利義詮", u"あしかがよしあきら", u"1330", u"1367"});

FieldTexts with(FieldTexts texts, FieldId id, std::u16string text)
{
    texts[static_cast<std::size_t>(id)] = std::move(text);
    return texts;
}

// The name field of each person in order, as the trimmed names list must show those records.
std::vector<std::u16string> names(const std::vector<FieldTexts>& persons)
{
    std::vector<std::u16string> result;
    for (const auto& p : persons)
        result.push_back(p[static_cast<std::size_t>(FieldId::namae)]);
    return result;
}

// New is clicked before typing, so Register goes live for the typed person (新規 登録 below).
void newEntry(WindowTest& t, const FieldTexts& typed)
{
    t.window().button(ControlId::newButton).click();
    t.type(typed);
}

// These wrappers have the std::function<void(WindowTest&)> shape so the case tables can hold them.
void registerTyped(WindowTest& t) { t.window().button(ControlId::registerButton).click(); }

void overwriteYes(WindowTest& t) { t.clickAnsweringYes(ControlId::overwriteButton); }

void deleteYes(WindowTest& t) { t.clickAnsweringYes(ControlId::deleteButton); }

// One case of a file changed after the pick: the file before and after, the pick, the typing, the
// command, and what the refusal must show.
struct ChangedElsewhere {
    const char* story;
    std::vector<FieldTexts> before;
    int pick;                               // the List1 entry the user clicks
    std::function<void(WindowTest&)> type;  // after the click
    std::vector<FieldTexts> after;          // what another window or program leaves in the file
    // The command under test: Register, or Overwrite or Delete answered Yes.
    std::function<void(WindowTest&)> command;
    std::vector<ShownMessage> questions;  // asked before the file is looked at
    std::u16string nextStep;              // what the message tells the user to do
    std::u16string live;                  // the editing buttons live afterwards
};

// Each refusal message ends with one of these steps; changedElsewhere puts the shared opening in
// front.
const std::u16string registerAgain = u"入力した内容はそのまま残っています。一覧で人物を選ぶとその後ろに、"
                                     u"選ばなければ先頭に入ります。もう一度登録してください。";
const std::u16string overwriteAgain =
    u"入力した内容はそのまま残っています。一覧で同じ人物を選び直してから、もう一度上書してください。";
const std::u16string pickAgain = u"一覧を読み直しましたので、人物を選び直してください。";

ShownMessage changedElsewhere(const std::u16string& nextStep)
{
    return errorBox(u"「あい.txt」がほかのウィンドウかプログラムで変更されていたため、何も書き込みませんでした。" +
                    nextStep);
}

// The file changes between the click and the command: nothing is written,
// the user is told, the list shows the file as it is now, and the boxes keep
// what the user typed so that they can pick again and retry.
TEST_F(SafeEditTest, AnEditAimedAtARecordChangedElsewhereWritesNothing)
{
    // The same typing for every overwrite case: a new rank.
    const auto typeOffice = [](WindowTest& t) { t.window().textBox(ControlId::rankBox).setText(u"左兵衛督"); };
    // clang-format off
    const ChangedElsewhere cases[] = {
        {"Register after a person another window moved down", {takauji, tadayoshi}, 0,
         [](WindowTest& t) { newEntry(t, motouji); }, {yoshiakira, takauji, tadayoshi}, registerTyped, {},
         registerAgain, u"新規 登録"},
        {"Overwrite of a person another window moved down", {takauji, tadayoshi}, 1, typeOffice,
         {takauji, motouji, tadayoshi}, overwriteYes, {kOverwriteQuestion}, overwriteAgain, u"新規"},
        {"Overwrite of a record another program edited", {takauji, tadayoshi}, 1, typeOffice,
         {takauji, with(tadayoshi, FieldId::bikou, u"観応の擾乱。")}, overwriteYes, {kOverwriteQuestion},
         overwriteAgain, u"新規"},
        {"Overwrite of the record just after the last", {takauji, tadayoshi}, 1, typeOffice, {takauji},
         overwriteYes, {kOverwriteQuestion}, overwriteAgain, u"新規"},
        {"Delete of a person another window moved down", {takauji, tadayoshi}, 1, [](WindowTest&) {},
         {takauji, motouji, tadayoshi}, deleteYes, {{u"足利直義 を削除しますか？", u"削除", MessageButtons::yesNo}},
         pickAgain, u"新規"},
        {"Delete after a person in front was deleted", {takauji, tadayoshi, motouji}, 2, [](WindowTest&) {},
         {takauji, motouji}, deleteYes, {{u"足利基氏 を削除しますか？", u"削除", MessageButtons::yesNo}},
         pickAgain, u"新規"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        writeFile(u"あい.txt", c.before);
        start();
        window().listBox(ControlId::namesList).userSelect(c.pick);
        c.type(*this);
        // Taken after the typing and before the file changes, to show the refusal touches no box.
        const FieldTexts typed = boxes();
        writeFile(u"あい.txt", c.after);
        services.messages.clear();
        c.command(*this);

        // The questions asked before the file is looked at, then the refusal itself.
        auto expected = c.questions;
        expected.push_back(changedElsewhere(c.nextStep));
        EXPECT_EQ(services.messages, expected);
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes(c.after));
        EXPECT_EQ(boxes(), typed);
        EXPECT_EQ(trimmedItems(window().listBox(ControlId::namesList)), names(c.after));
        // The list is read again from the changed file and the selection cleared, so the user must
        // pick again.
        EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), -1);
        EXPECT_TRUE(window().listBox(ControlId::namesList).enabled());
        EXPECT_EQ(liveEditingButtons(), c.live);
        EXPECT_EQ(services.beeps, 0);
        // n() is 1 after each refused command.
        EXPECT_EQ(form->n(), 1);
    }
}

// After the refusal the typing is saved without being typed again: Register
// goes where the user now points, or first; a click in the list meanwhile
// picks the place and leaves the boxes alone.
TEST_F(SafeEditTest, ARefusedRegisterIsRetriedWithTheKeptTyping)
{
    const struct {
        const char* story;
        // The two retries differ only in whether a person is picked before Register is clicked
        // again.
        int pick;  // -1: nothing picked before the retry
        std::vector<FieldTexts> saved;
    } retries[] = {
        {"nothing picked: first in the file", -1, {motouji, yoshiakira, takauji, tadayoshi}},
        {"after the person picked", 1, {yoshiakira, takauji, motouji, tadayoshi}},
    };
    for (const auto& r : retries) {
        SCOPED_TRACE(r.story);
        writeFile(u"あい.txt", {takauji, tadayoshi});
        start();
        // 尊氏 is picked so the first Register aims after record 1.
        window().listBox(ControlId::namesList).userSelect(0);
        newEntry(*this, motouji);
        // 足利義詮 put in front makes that aim stale and the Register is refused.
        writeFile(u"あい.txt", {yoshiakira, takauji, tadayoshi});
        registerTyped(*this);
        ASSERT_EQ(services.messages, std::vector<ShownMessage>{changedElsewhere(registerAgain)});
        services.messages.clear();

        // A pick made after the refusal picks the place only and leaves the kept typing in the
        // boxes.
        if (r.pick >= 0)
            window().listBox(ControlId::namesList).userSelect(r.pick);
        EXPECT_EQ(boxes(), motouji);
        EXPECT_EQ(liveEditingButtons(), u"新規 登録");
        registerTyped(*this);
        EXPECT_TRUE(services.messages.empty());
        // With nothing picked 基氏 goes first; after index 1, which is 尊氏 in the changed file, he
        // goes after 尊氏.
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes(r.saved));
        EXPECT_TRUE(allTextBoxesEmpty());
        EXPECT_EQ(liveEditingButtons(), u"新規");
    }
}

// Picked again where the file now holds them, the person takes the kept
// typing; another person picked meanwhile only moves the selection.
TEST_F(SafeEditTest, ARefusedOverwriteIsRetriedByPickingTheSamePersonAgain)
{
    writeFile(u"あい.txt", {takauji, tadayoshi});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    window().textBox(ControlId::rankBox).setText(u"左兵衛督");
    const FieldTexts typed = boxes();
    writeFile(u"あい.txt", {takauji, motouji, tadayoshi});
    overwriteYes(*this);
    ASSERT_EQ(services.messages.back(), changedElsewhere(overwriteAgain));

    // Index 1 is now 足利基氏, not the person typed over, so the boxes stay and Overwrite stays off.
    window().listBox(ControlId::namesList).userSelect(1);
    EXPECT_EQ(boxes(), typed) << "足利基氏 is not the person typed over";
    EXPECT_EQ(liveEditingButtons(), u"新規");
    // Index 2 is 直義 again, so Overwrite goes live with the kept typing.
    window().listBox(ControlId::namesList).userSelect(2);
    EXPECT_EQ(boxes(), typed);
    EXPECT_EQ(liveEditingButtons(), u"新規 上書");

    services.messages.clear();
    overwriteYes(*this);
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{kOverwriteQuestion});
    // The rank lands on 直義 at record 3, where he now stands.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, motouji, with(tadayoshi, FieldId::kani, u"左兵衛督")}));
    EXPECT_TRUE(allTextBoxesEmpty());

    // Once the boxes are emptied, a click shows the person again.
    window().listBox(ControlId::namesList).userSelect(1);
    EXPECT_EQ(boxes(), motouji);
}

// The same from an era search's results, where List1 is out of view.
TEST_F(SafeEditTest, ARefusedOverwriteOfASearchResultIsRetriedByOpeningItAgain)
{
    writeFile(u"あい.txt", {takauji, tadayoshi});
    start();
    window().listBox(ControlId::namesList).userSelect(1);  // Overwrite goes live
    clickMenu(ControlId::eraSearchItem);
    window().listBox(ControlId::erasList).userSelect(5);  // 南北朝
    ASSERT_EQ(entryNames(window().listBox(ControlId::resultsList)),
              (std::vector<std::u16string>{u"足利尊氏", u"足利直義"}));
    window().listBox(ControlId::resultsList).userSelect(1);
    window().textBox(ControlId::rankBox).setText(u"左兵衛督");
    const FieldTexts typed = boxes();
    // 基氏 put in front moves 直義 to record 3, so the overwrite is refused.
    writeFile(u"あい.txt", {takauji, motouji, tadayoshi});
    overwriteYes(*this);
    ASSERT_EQ(services.messages.back(), changedElsewhere(overwriteAgain));

    // The very entry clicked again picks the person again.
    EXPECT_EQ(window().listBox(ControlId::resultsList).selectedIndex(), -1);
    window().listBox(ControlId::resultsList).userSelect(1);
    EXPECT_EQ(boxes(), typed);
    EXPECT_EQ(liveEditingButtons(), u"上書");
    // New stays off while the results are in view, as after any search.
    window().listBox(ControlId::resultsList).userSelect(0);
    EXPECT_EQ(boxes(), typed);
    EXPECT_EQ(liveEditingButtons(), u"");
    window().listBox(ControlId::resultsList).userSelect(1);
    EXPECT_EQ(boxes(), typed);
    EXPECT_EQ(liveEditingButtons(), u"上書");
    overwriteYes(*this);
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, motouji, with(tadayoshi, FieldId::kani, u"左兵衛督")}));
}

TEST_F(SafeEditTest, TwoWindowsOnOneFolderKeepEachOthersPeople)
{
    writeFile(u"あい.txt", {takauji, tadayoshi});
    start();
    // A second window with its own scripted services on the same folder, loaded at the same moment
    // as this one.
    ScriptedServices otherServices;
    Form1 other(otherServices);
    other.load();

    // Both pick 尊氏 and register a person after him, in turn.
    window().listBox(ControlId::namesList).userSelect(0);
    other.controls().listBox(ControlId::namesList).userSelect(0);
    newEntry(*this, motouji);
    other.controls().button(ControlId::newButton).click();
    for (const FieldRow& fieldRow : kFields)
        other.controls().fieldBox(fieldRow.id).setText(yoshiakira[static_cast<std::size_t>(fieldRow.id)]);
    // This window writes first, putting 基氏 after 尊氏; the other window then still finds 尊氏 and puts
    // 義詮 directly after him, ahead of 基氏.
    window().button(ControlId::registerButton).click();
    other.controls().button(ControlId::registerButton).click();
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, yoshiakira, motouji, tadayoshi}));
    // The second window's Register was neither refused nor asked anything, though the file had
    // changed since it loaded.
    EXPECT_TRUE(otherServices.messages.empty());

    // This window shows 直義; the other one deletes a person in front of him.
    clickKana(u"あい.txt");
    window().listBox(ControlId::namesList).userSelect(3);
    // The other window deletes index 1, 義詮, which moves 直義 up one record.
    other.controls().listBox(ControlId::namesList).userSelect(1);
    otherServices.willAnswer(MessageAnswer::yes);
    other.controls().button(ControlId::deleteButton).click();
    window().textBox(ControlId::rankBox).setText(u"左兵衛督");
    overwriteYes(*this);
    // This window's overwrite was aimed at the old place of 直義 and is refused.
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, motouji, tadayoshi})) << "足利基氏 was not overwritten";

    // Picked again, 直義 is overwritten where he stands now.
    window().listBox(ControlId::namesList).userSelect(2);
    window().textBox(ControlId::rankBox).setText(u"左兵衛督");
    overwriteYes(*this);
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, motouji, with(tadayoshi, FieldId::kani, u"左兵衛督")}));
    // The queued Yes for the other window's delete was used.
    EXPECT_TRUE(otherServices.allAnswersUsed());
}

// A name beginning with a zero byte is left out of the list, so the entries
// after it no longer match their records: clicking one shows nobody.
TEST_F(SafeEditTest, WithNobodyShownOverwriteAndDeleteRefuseInsteadOfHittingAnEarlierPerson)
{
    std::string zeroName = fixture::recordBytes(motouji);
    // The first byte of the name field becomes zero, so this record is left out of the names list.
    zeroName[field(FieldId::namae).offset] = '\0';
    const std::string bytes = fixture::recordBytes(takauji) + zeroName + recordsBytes({tadayoshi, yoshiakira});
    writeFileBytes(u"あい.txt", bytes);
    start();
    ASSERT_EQ(trimmedItems(window().listBox(ControlId::namesList)),
              (std::vector<std::u16string>{u"足利尊氏", u"足利直義", u"足利義詮"}));
    window().listBox(ControlId::namesList).userSelect(0);
    // Index 1 reads 足利直義 but no longer maps to his record, so the boxes stay empty while all three
    // buttons are live.
    window().listBox(ControlId::namesList).userSelect(1);
    EXPECT_TRUE(allTextBoxesEmpty());
    EXPECT_EQ(liveEditingButtons(), u"新規 上書 削除");
    type(with(tadayoshi, FieldId::kani, u"左兵衛督"));

    // Clicked plainly with no answer queued: both refuse before asking anything.
    window().button(ControlId::overwriteButton).click();
    window().button(ControlId::deleteButton).click();
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{errorBox(u"上書する人物が表示されていません。"),
                                                            errorBox(u"削除する人物が表示されていません。")}));
    EXPECT_EQ(fileBytes(u"あい.txt"), bytes);

    // 尊氏 is shown and could be overwritten, but the file would lose the name's hidden bytes.
    window().listBox(ControlId::namesList).userSelect(0);
    services.messages.clear();
    // 尊氏 is shown, but writing the file back would lose the hidden name bytes, so the file is
    // refused from its second record on.
    overwriteYes(*this);
    EXPECT_EQ(lastMessage(), errorBox(u"「あい.txt」は2件目から形式が崩れているため、書き込めません。"));
    EXPECT_EQ(fileBytes(u"あい.txt"), bytes);
}

// A damaged file is browsed as before; no edit writes to it, and the user
// keeps the window as it was.
TEST_F(SafeEditTest, EveryEditRefusesADamagedFileNamingItsFirstDamagedRecord)
{
    std::string broken = fixture::recordBytes(motouji);
    // The first two bytes of the bikou field of the third record become CR LF.
    broken.replace(field(FieldId::bikou).offset, 2, "\r\n");
    const std::string bytes = recordsBytes({takauji, tadayoshi}) + broken + fixture::recordBytes(yoshiakira);
    const struct {
        const char* name;
        std::function<void(WindowTest&)> type, command;
    } commands[] = {
        {"Register",
         [](WindowTest& t) {
             newEntry(t, person({u"南北朝", u"足利氏満", u"あしかがうじみつ"}));
         },
         registerTyped},
        {"Overwrite", [](WindowTest& t) { t.window().textBox(ControlId::rankBox).setText(u"左兵衛督"); }, overwriteYes},
        {"Delete", [](WindowTest&) {}, deleteYes},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        writeFileBytes(u"あい.txt", bytes);
        start();
        // All four people are still listed, the damaged one included.
        EXPECT_EQ(window().listBox(ControlId::namesList).count(), 4);
        window().listBox(ControlId::namesList).userSelect(1);
        EXPECT_EQ(window().textBox(ControlId::nameBox).text(), u"足利直義");
        c.type(*this);
        const FieldTexts typed = boxes();
        const std::u16string live = liveEditingButtons();
        services.messages.clear();
        c.command(*this);
        // The refusal names the third record, the first one damaged, and comes before any question
        // is answered.
        EXPECT_EQ(lastMessage(), errorBox(u"「あい.txt」は3件目から形式が崩れているため、書き込めません。"));
        EXPECT_EQ(fileBytes(u"あい.txt"), bytes);
        EXPECT_EQ(boxes(), typed);
        // The selection, boxes and live buttons stay as before the command.
        EXPECT_EQ(window().listBox(ControlId::namesList).selectedIndex(), 1);
        EXPECT_EQ(liveEditingButtons(), live);
        EXPECT_EQ(services.beeps, 0);
    }
}

TEST_F(SafeEditTest, ASaveWhileAnotherWindowKeepsTheFolderLockIsRefusedAfterItsTimeout)
{
    writeFile(u"あい.txt", {takauji, tadayoshi});
    start();
    window().listBox(ControlId::namesList).userSelect(0);
    newEntry(*this, motouji);
    {
        // A FolderLock held in this scope stands for another window writing; the Register inside
        // it waits, then gives up.
        const FolderLock otherWindow("");
        // The lock is dropped when the scope closes, before the retry.
        registerTyped(*this);
    }
    EXPECT_EQ(
        services.messages,
        std::vector<ShownMessage>{errorBox(
            u"ほかのウィンドウが書き込み中のため、「あい.txt」に書き込めません。しばらくしてからやり直してください。")});
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, tadayoshi}));
    // The refusal keeps the typing and Register stays live, so a second click retries.
    EXPECT_EQ(boxes(), motouji);
    EXPECT_EQ(liveEditingButtons(), u"新規 登録");

    registerTyped(*this);
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, motouji, tadayoshi})) << "a retry goes through";
}

TEST_F(SafeEditTest, AFifoListsNobodyAndRefusesEveryEditWithTheWriteFailure)
{
    writeFile(u"あい.txt", {takauji, tadayoshi});
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    std::filesystem::remove(kanaPath(u"あい.txt"));
    // The file is swapped for a FIFO after the pick, so the window still believes it shows 直義.
    ASSERT_EQ(::mkfifo(kanaPath(u"あい.txt").c_str(), 0644), 0);
    ::alarm(20);  // a blocked open ends the test run rather than hanging it
    // Each command asks its usual question where it has one, then fails to write.
    overwriteYes(*this);
    deleteYes(*this);
    newEntry(*this, motouji);
    registerTyped(*this);
    const ShownMessage failure = errorBox(u"「あい.txt」に書き込めません。");
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{kOverwriteQuestion,
                                         failure,
                                         {u"足利直義 を削除しますか？", u"削除", MessageButtons::yesNo},
                                         failure,
                                         failure}));
    // Reading the FIFO again lists nobody; the alarm is cancelled only after this last open.
    clickKana(u"あい.txt");
    ::alarm(0);
    EXPECT_EQ(window().listBox(ControlId::namesList).count(), 0);
    // The FIFO is still in place, so no refused command replaced it.
    EXPECT_TRUE(std::filesystem::is_fifo(kanaPath(u"あい.txt")));
}

// Each refusal says what stands in the way. Lock files of another user and
// folders that cannot be written stop only a user without root's overrides,
// so those Registers run in a child process without them.
TEST_F(SafeEditTest, ARefusedSaveNamesItsCause)
{
    // The folder and lock paths as the messages must spell them.
    const std::u16string folderName = fromUtf8(folder.path().string());
    const std::u16string lockName = fromUtf8((folder.path() / kLockFileName).string());
    const std::string lock(kLockFileName);
    const struct {
        const char* cause;
        std::function<void()> make;
        bool withoutOverride;
        std::u16string message;
    } cases[] = {
        {"a symlinked lock file", [&] { std::filesystem::create_symlink("/dev/null", lock); }, false,
         u"ロックファイル「" + lockName +
             u"」が通常のファイルでない（シンボリックリンクなど）ため、「あい.txt」に書き込めません。"
             u"削除してからやり直してください。"},
        {"another user's lock file",
         [&] {
             fixture::writeBytes(lock, "");
             // The lock file is given another user's id and made readable by its owner only.
             ASSERT_EQ(::chown(lock.c_str(), 4321, 4321), 0);
             ASSERT_EQ(::chmod(lock.c_str(), 0600), 0);
         },
         true,
         u"ロックファイル「" + lockName +
             u"」がほかのユーザーのもので開けないため、「あい.txt」に書き込めません。"
             u"持ち主か管理者に削除を頼んでください。"},
        {"a folder that cannot be written",
         [] {
             // Read and enter only: no new file can be made in the folder.
             std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         },
         true,
         u"フォルダー「" + folderName +
             u"」にファイルを作れないため、「あい.txt」に書き込めません。フォルダーの書き込み権限を確かめてください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        writeFile(u"あい.txt", {takauji, tadayoshi});
        start();
        window().listBox(ControlId::namesList).userSelect(0);
        newEntry(*this, motouji);
        services.messages.clear();
        c.make();
        // Returns whether the single refusal was shown and the typing kept, so the same check can
        // run in this process or in a child.
        const auto shown = [&] {
            registerTyped(*this);
            return services.messages == std::vector<ShownMessage>{errorBox(c.message)} && boxes() == motouji;
        };
        // The child's run of shown must give 1; the symlink case runs shown directly.
        EXPECT_TRUE(c.withoutOverride ? fixture::inChildWithoutOverride(shown) == 1 : shown());
        // Write permission comes back first, since the lock cannot be removed from a folder that
        // cannot be written.
        std::filesystem::permissions(".", std::filesystem::perms::owner_all);
        std::filesystem::remove(lock);
        // Whatever the cause, the file is untouched.
        EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, tadayoshi}));
    }
}

TEST_F(SafeEditTest, ASaveOnAFullDeviceSaysSo)
{
    // A small file system is mounted over the folder; without it the test is skipped.
    const fixture::SmallDevice device(folder.path());
    if (!device.mounted())
        GTEST_SKIP() << "this process may not mount a small file system";
    writeFile(u"あい.txt", {takauji, tadayoshi});
    start();
    window().listBox(ControlId::namesList).userSelect(0);
    newEntry(*this, motouji);
    // Filled only after the typing, so the save itself hits the full device.
    device.fill();
    registerTyped(*this);
    EXPECT_EQ(services.messages,
              std::vector<ShownMessage>{errorBox(
                  u"ディスクに空きがないため、「あい.txt」に書き込めません。空きを作ってからやり直してください。")});
    EXPECT_EQ(fileBytes(u"あい.txt"), recordsBytes({takauji, tadayoshi}));
    EXPECT_EQ(boxes(), motouji);
}

TEST_F(SafeEditTest, AFileWithAnotherHardLinkIsOverwrittenButNeitherRegisteredIntoNorDeletedFrom)
{
    writeFile(u"あい.txt", {takauji, tadayoshi});
    // backup.txt shares the file's data, so a write made by replacing the file would part the two
    // names.
    std::filesystem::create_hard_link(kanaPath(u"あい.txt"), "backup.txt");
    start();
    window().listBox(ControlId::namesList).userSelect(1);
    deleteYes(*this);
    window().listBox(ControlId::namesList).userSelect(1);
    newEntry(*this, motouji);
    registerTyped(*this);
    const ShownMessage shared =
        errorBox(u"「あい.txt」はハードリンクでほかの名前とも共有されているため、登録と削除はできません。");
    // The delete asks first and is refused; the Register is refused without a question.
    EXPECT_EQ(services.messages, (std::vector<ShownMessage>{
                                     {u"足利直義 を削除しますか？", u"削除", MessageButtons::yesNo}, shared, shared}));

    window().listBox(ControlId::namesList).userSelect(0);
    window().listBox(ControlId::namesList).userSelect(1);
    window().textBox(ControlId::rankBox).setText(u"左兵衛督");
    overwriteYes(*this);
    // The overwrite reaches backup.txt, and the link count stays 2, so it wrote into the shared
    // file rather than replacing it.
    EXPECT_EQ(fixture::readBytes("backup.txt"), recordsBytes({takauji, with(tadayoshi, FieldId::kani, u"左兵衛督")}));
    EXPECT_EQ(std::filesystem::hard_link_count(kanaPath(u"あい.txt")), 2u);
}

}  // namespace
}  // namespace sumetora::ui::testing
