// What the user does in the widgets reaches the named controls, and what the
// logic does to the controls shows in the widgets: typing, the notes box,
// list selections, menu items, message boxes and the exit command.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "window_test_case.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

using test::answerBoxes;
using test::SeenBox;

void clickRow(QListView* list, int row)
{
    // Mouse events go to the viewport, not to the view itself, and the row's centre is where it is
    // drawn.
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

}  // namespace

class WindowBindingTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    // Both directions: keys typed into the widget reach the logic's text box, and text the logic
    // sets shows in the widget.
    void typedTextReachesTheBoxAndTheBoxTextShows()
    {
        auto* namae = qobject_cast<QLineEdit*>(fixture().widget(ui::ControlId::nameBox));
        QTest::keyClicks(namae, u"Oda"_s);
        QCOMPARE(fixture().controls().textBox(ui::ControlId::nameBox).text(), u"Oda");

        fixture().controls().textBox(ui::ControlId::readingBox).setText(u"おだのぶなが");
        QCOMPARE(qobject_cast<QLineEdit*>(fixture().widget(ui::ControlId::readingBox))->text(), u"おだのぶなが"_s);
    }

    void theNotesBoxNeverHoldsALineBreak()
    {
        auto* bikou = qobject_cast<QPlainTextEdit*>(fixture().widget(ui::ControlId::notesBox));
        // With both scroll bars off and wrapping at the widget's width, the whole note stays in
        // view without any line break.
        QCOMPARE(bikou->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(bikou->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(bikou->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        bikou->setFocus();
        QTest::keyClicks(bikou, u"ab"_s);
        // Neither Return nor Shift+Enter adds anything to the text.
        QTest::keyClick(bikou, Qt::Key_Return);
        QTest::keyClick(bikou, Qt::Key_Enter, Qt::ShiftModifier);
        QApplication::clipboard()->setText(u"上洛\r\n城\n\n寺\r"_s);
        bikou->paste();
        // Each pasted break becomes one space: "\r\n" gives one space, "\n\n" two, and the
        // trailing "\r" one, so "上洛\r\n城\n\n寺\r" after "ab" reads "ab上洛 城  寺 ".
        QCOMPARE(bikou->toPlainText(), u"ab上洛 城  寺 "_s);
        QCOMPARE(fixture().controls().textBox(ui::ControlId::notesBox).text(), u"ab上洛 城  寺 ");
    }

    void clickingANameSelectsItAndShowsThePerson()
    {
        auto* list1 = qobject_cast<QListView*>(fixture().widget(ui::ControlId::namesList));
        clickRow(list1, 1);
        // A click selects the row in the logic's list box, fills the name box with that person and
        // makes Overwrite live.
        QCOMPARE(fixture().controls().listBox(ui::ControlId::namesList).selectedIndex(), 1);
        QCOMPARE(qobject_cast<QLineEdit*>(fixture().widget(ui::ControlId::nameBox))->text(),
                 QString::fromStdU16String(std::u16string(test::kListedNames[1])));
        QVERIFY(fixture().widget(ui::ControlId::overwriteButton)->isEnabled());

        // The Down key moves the selection just as a click does, to row 2.
        QTest::keyClick(list1, Qt::Key_Down);
        QCOMPARE(fixture().controls().listBox(ui::ControlId::namesList).selectedIndex(), 2);
        QCOMPARE(qobject_cast<QLineEdit*>(fixture().widget(ui::ControlId::nameBox))->text(),
                 QString::fromStdU16String(std::u16string(test::kListedNames[2])));
    }

    void theUserMovesASelectionButNeverRemovesIt()
    {
        auto* list1 = qobject_cast<QListView*>(fixture().widget(ui::ControlId::namesList));
        clickRow(list1, 1);
        // A click near the bottom edge of the viewport, then a Ctrl+click and Ctrl+Space on the
        // selected row: none of these may leave the list without a selection.
        QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, QPoint(10, list1->viewport()->height() - 5));
        const QRect row1 = list1->visualRect(list1->model()->index(1, 0));
        QTest::mouseClick(list1->viewport(), Qt::LeftButton, Qt::ControlModifier, row1.center());
        QTest::keyClick(list1, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(fixture().controls().listBox(ui::ControlId::namesList).selectedIndex(), 1);
        QCOMPARE(list1->selectionModel()->selectedRows().size(), 1);
    }

    void refillingAListClearsItsSelectionWithoutAClick()
    {
        auto* list1 = qobject_cast<QListView*>(fixture().widget(ui::ControlId::namesList));
        clickRow(list1, 0);
        // The あい button fills List1 again from its file, still three rows.
        qobject_cast<QAbstractButton*>(fixture().widget(ui::ControlId::kanaAiButton))->click();
        QVERIFY(list1->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(list1->model()->rowCount(), 3);
        QCOMPARE(fixture().controls().listBox(ui::ControlId::namesList).selectedIndex(), -1);
        // A click of List1 would have made Overwrite live again.
        QVERIFY(!fixture().widget(ui::ControlId::overwriteButton)->isEnabled());
    }

    // An entry inserted, replaced or removed anywhere shows at its row, and
    // each row shows its own entry after it: the view, which keeps what it
    // drew, is told to take the rows afresh.
    void anEntryChangedInPlaceShowsAtItsRow()
    {
        auto* list1 = qobject_cast<QListView*>(fixture().widget(ui::ControlId::namesList));
        ui::ListBox& names = fixture().controls().listBox(ui::ControlId::namesList);
        // Collects the texts the view's model gives for each row, padding included.
        const auto shown = [list1] {
            QStringList texts;
            for (int row = 0; row < list1->model()->rowCount(); ++row)
                texts << list1->model()->index(row, 0).data().toString();
            return texts;
        };
        const auto shows = [&shown](const QStringList& rows) { return shown() == rows; };
        QStringList rows = shown();
        QCOMPARE(rows.size(), 3);
        // Counts model resets; each of the three edits below must cause exactly one, so the count
        // goes 1, 2, 3.
        const QSignalSpy afresh(list1->model(), &QAbstractItemModel::modelReset);
        names.insertAt(1, u"今川義元");
        rows.insert(1, u"今川義元"_s);
        // After insertAt(1) the list holds four rows, the new entry second.
        QVERIFY(shows(rows));
        QCOMPARE(afresh.count(), 1);
        names.replaceAt(0, u"今川氏真");
        rows[0] = u"今川氏真"_s;
        QVERIFY(shows(rows));
        QCOMPARE(afresh.count(), 2);
        names.removeAt(1);
        rows.removeAt(1);
        QVERIFY(shows(rows));
        QCOMPARE(afresh.count(), 3);
    }

    void menuItemsReachTheLogicAndItsChangesShow()
    {
        auto* search = fixture().window().menuBar()->findChild<QMenu*>(u"mnuken"_s);
        // Index 2 of the mnuken menu's actions is era search, which shows List3 with its ten eras.
        search->actions().at(2)->trigger();  // 時代検索
        auto* list3 = qobject_cast<QListView*>(fixture().widget(ui::ControlId::erasList));
        QVERIFY(list3->isVisible());
        QCOMPARE(list3->model()->rowCount(), 10);
        search->actions().at(1)->trigger();  // 名前検索, which leaves the era list
        QCOMPARE(qobject_cast<QLabel*>(fixture().widget(ui::ControlId::queryPrompt))->text(),
                 QString::fromStdU16String(fixture().controls().label(ui::ControlId::queryPrompt).caption()));
        QVERIFY(!list3->isVisible());
        search->actions().at(2)->trigger();
        QVERIFY(list3->isVisible());

        std::vector<SeenBox> seen;
        answerBoxes(seen, {QMessageBox::Ok});  // nobody of that era
        // Picking the first era finds nobody, so one box is answered; the results list then shows
        // instead of either other list.
        clickRow(list3, 0);
        QCOMPARE(seen.size(), 1u);
        QVERIFY(!list3->isVisible());
        QVERIFY(fixture().widget(ui::ControlId::resultsList)->isVisible());
        QVERIFY(!fixture().widget(ui::ControlId::namesList)->isVisible());
    }

    void messageBoxesAreJapaneseWithoutIcon()
    {
        clickRow(qobject_cast<QListView*>(fixture().widget(ui::ControlId::namesList)), 0);
        auto* namae = qobject_cast<QLineEdit*>(fixture().widget(ui::ControlId::nameBox));
        namae->selectAll();
        // The name box is left empty for Overwrite to refuse.
        QTest::keyClick(namae, Qt::Key_Delete);

        std::vector<SeenBox> seen;
        // Yes answers the overwrite question, then Ok closes the refusal that follows.
        answerBoxes(seen, {QMessageBox::Yes, QMessageBox::Ok});
        qobject_cast<QAbstractButton*>(fixture().widget(ui::ControlId::overwriteButton))->click();
        QCOMPARE(seen.size(), 2u);
        const SeenBox& question = seen[0];
        const SeenBox& refusal = seen[1];
        QCOMPARE(question.title, u"上書"_s);
        // Sorted order puts いいえ before はい.
        QCOMPARE(question.buttons, (QStringList{u"いいえ(&N)"_s, u"はい(&Y)"_s}));
        QVERIFY(!question.hasIcon);
        QCOMPARE(refusal.title, u"Sumetora"_s);
        QCOMPARE(refusal.text, u"名前が記入されていません。"_s);
        QCOMPARE(refusal.buttons, QStringList{u"OK"_s});
        QVERIFY(!refusal.hasIcon);
    }

    // Ctrl+Z in a text box takes back its typing; once it has none, and
    // elsewhere, it takes back the last save, as the menu command does, which
    // is live only while there is one. Ctrl+Y and Ctrl+Shift+Z make it again.
    void ctrlZUndoesTypingInABoxAndTheLastSaveElsewhere()
    {
        auto* undo = fixture().menuItem(ui::ControlId::undoItem);
        QVERIFY(!undo->isEnabled());
        // The file's bytes before the delete, compared against after each undo and redo.
        const std::string original = fixture::readBytes(kanaPath(u"あい.txt"));
        auto* list1 = qobject_cast<QListView*>(fixture().widget(ui::ControlId::namesList));
        clickRow(list1, 1);
        std::vector<SeenBox> seen;
        answerBoxes(seen, {QMessageBox::Yes});
        qobject_cast<QAbstractButton*>(fixture().widget(ui::ControlId::deleteButton))->click();
        QCOMPARE(seen.size(), 1u);
        QVERIFY(fixture::readBytes(kanaPath(u"あい.txt")) != original);
        QVERIFY(undo->isEnabled());
        // The message box took the activation, and the key presses below need the window active.
        fixture().window().activateWindow();  // back from the message box
        QVERIFY(QTest::qWaitForWindowActive(&fixture().window()));

        auto* yomi = qobject_cast<QLineEdit*>(fixture().widget(ui::ControlId::readingBox));
        yomi->setFocus();
        QTest::keyClicks(yomi, u"abc"_s);
        // One Ctrl+Z takes back all three typed letters at once; the save is not yet undone.
        QTest::keyClick(yomi, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(yomi->text(), u""_s);
        QVERIFY(undo->isEnabled());
        QVERIFY(fixture::readBytes(kanaPath(u"あい.txt")) != original);
        QTest::keyClick(yomi, Qt::Key_Z, Qt::ControlModifier);  // no typing of its own left
        QCOMPARE(fixture::readBytes(kanaPath(u"あい.txt")), original);
        // With the last save taken back, the menu command goes dead and the deleted person is
        // listed again.
        QVERIFY(!undo->isEnabled());
        QCOMPARE(list1->model()->rowCount(), 3);

        list1->setFocus();
        // In the list Ctrl+Y makes the delete again: two rows.
        QTest::keyClick(list1, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(list1->model()->rowCount(), 2);
        QTest::keyClick(list1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture::readBytes(kanaPath(u"あい.txt")), original);
        // Ctrl+Shift+Z redoes just as Ctrl+Y does.
        QTest::keyClick(list1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(list1->model()->rowCount(), 2);
        QVERIFY(fixture::readBytes(kanaPath(u"あい.txt")) != original);
    }

    // The check mark follows the current mode, whichever item was clicked,
    // and an era pick moves it back to the mode of the prompt.
    void theCheckMarkShowsTheCurrentSearchMode()
    {
        QMenuBar* bar = fixture().window().menuBar();
        // The object names of the checked items in the mnuken menu; exactly one is expected each
        // time.
        const auto checked = [bar] {
            QStringList names;
            for (QAction* item : bar->findChild<QMenu*>(u"mnuken"_s)->actions())
                if (item->isChecked())
                    names << item->objectName();
            return names;
        };
        // Reading search is the mode the window starts in.
        QCOMPARE(checked(), QStringList{u"mnuyomi"_s});
        bar->findChild<QAction*>(u"mnuzen"_s)->trigger();
        QCOMPARE(checked(), QStringList{u"mnuzen"_s});
        QCOMPARE(fixture().controls().label(ui::ControlId::queryPrompt).caption(), u"語句を入力");
        bar->findChild<QAction*>(u"mnuzen"_s)->trigger();  // the checked item again: it stays checked
        QCOMPARE(checked(), QStringList{u"mnuzen"_s});
        bar->findChild<QAction*>(u"mnujidai"_s)->trigger();
        QCOMPARE(checked(), QStringList{u"mnujidai"_s});
        std::vector<SeenBox> seen;
        answerBoxes(seen, {QMessageBox::Ok});  // nobody of the era 古代
        // The era pick finds nobody and shows one box; the check mark still moves, to mnuzen.
        clickRow(qobject_cast<QListView*>(fixture().widget(ui::ControlId::erasList)), 0);
        QCOMPARE(seen.size(), 1u);
        QCOMPARE(checked(), QStringList{u"mnuzen"_s});
    }

    void theExitCommandClosesTheWindow()
    {
        fixture().menuItem(ui::ControlId::exitItem)->trigger();
        // The exit command hides the window.
        QVERIFY(!fixture().window().isVisible());
    }
};

QTEST_MAIN(WindowBindingTest)
#include "window_binding_test.moc"
