// What the user does in the widgets reaches the named controls, and what the
// logic does to the controls shows in the widgets: typing, the notes box,
// list selections, menu items, message boxes and the exit command.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/application_setup.h"
#include "window_fixture.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

using test::answerBoxes;
using test::SeenBox;

void clickRow(QListView* list, int row)
{
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

}  // namespace

class WindowBindingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    void init() { fixture_ = std::make_unique<test::WindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void typedTextReachesTheBoxAndTheBoxTextShows()
    {
        auto* namae = qobject_cast<QLineEdit*>(fixture_->widget("namae"));
        QTest::keyClicks(namae, u"Oda"_s);
        QCOMPARE(fixture_->controls().textBox(ui::ControlId::nameBox).text(), u"Oda");

        fixture_->controls().textBox(ui::ControlId::readingBox).setText(u"おだのぶなが");
        QCOMPARE(qobject_cast<QLineEdit*>(fixture_->widget("yomi"))->text(), u"おだのぶなが"_s);
    }

    void theNotesBoxNeverHoldsALineBreak()
    {
        auto* bikou = qobject_cast<QPlainTextEdit*>(fixture_->widget("bikou"));
        QCOMPARE(bikou->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(bikou->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(bikou->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        bikou->setFocus();
        QTest::keyClicks(bikou, u"ab"_s);
        QTest::keyClick(bikou, Qt::Key_Return);
        QTest::keyClick(bikou, Qt::Key_Enter, Qt::ShiftModifier);
        QApplication::clipboard()->setText(u"上洛\r\n城\n\n寺\r"_s);
        bikou->paste();
        QCOMPARE(bikou->toPlainText(), u"ab上洛 城  寺 "_s);
        QCOMPARE(fixture_->controls().textBox(ui::ControlId::notesBox).text(), u"ab上洛 城  寺 ");
    }

    void clickingANameSelectsItAndShowsThePerson()
    {
        auto* list1 = qobject_cast<QListView*>(fixture_->widget("List1"));
        clickRow(list1, 1);
        QCOMPARE(fixture_->controls().listBox(ui::ControlId::namesList).selectedIndex(), 1);
        QCOMPARE(qobject_cast<QLineEdit*>(fixture_->widget("namae"))->text(),
                 QString::fromStdU16String(std::u16string(test::kListedNames[1])));
        QVERIFY(fixture_->widget("Command1")->isEnabled());

        QTest::keyClick(list1, Qt::Key_Down);
        QCOMPARE(fixture_->controls().listBox(ui::ControlId::namesList).selectedIndex(), 2);
        QCOMPARE(qobject_cast<QLineEdit*>(fixture_->widget("namae"))->text(),
                 QString::fromStdU16String(std::u16string(test::kListedNames[2])));
    }

    void theUserMovesASelectionButNeverRemovesIt()
    {
        auto* list1 = qobject_cast<QListView*>(fixture_->widget("List1"));
        clickRow(list1, 1);
        QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, QPoint(10, list1->viewport()->height() - 5));
        const QRect row1 = list1->visualRect(list1->model()->index(1, 0));
        QTest::mouseClick(list1->viewport(), Qt::LeftButton, Qt::ControlModifier, row1.center());
        QTest::keyClick(list1, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(fixture_->controls().listBox(ui::ControlId::namesList).selectedIndex(), 1);
        QCOMPARE(list1->selectionModel()->selectedRows().size(), 1);
    }

    void refillingAListClearsItsSelectionWithoutAClick()
    {
        auto* list1 = qobject_cast<QListView*>(fixture_->widget("List1"));
        clickRow(list1, 0);
        qobject_cast<QAbstractButton*>(fixture_->widget("Command2"))->click();
        QVERIFY(list1->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(list1->model()->rowCount(), 3);
        QCOMPARE(fixture_->controls().listBox(ui::ControlId::namesList).selectedIndex(), -1);
        // A click of List1 would have made Overwrite live again.
        QVERIFY(!fixture_->widget("Command1")->isEnabled());
    }

    void menuItemsReachTheLogicAndItsChangesShow()
    {
        auto* search = fixture_->window().menuBar()->findChild<QMenu*>(u"mnuken"_s);
        search->actions().at(2)->trigger();  // 時代検索
        auto* list3 = qobject_cast<QListView*>(fixture_->widget("List3"));
        QVERIFY(list3->isVisible());
        QCOMPARE(list3->model()->rowCount(), 10);
        search->actions().at(1)->trigger();  // 名前検索
        QCOMPARE(qobject_cast<QLabel*>(fixture_->widget("lblken"))->text(),
                 QString::fromStdU16String(fixture_->controls().label(ui::ControlId::queryPrompt).caption()));
        QVERIFY(list3->isVisible());

        std::vector<SeenBox> seen;
        answerBoxes(seen, {QMessageBox::Ok});  // nobody of that era
        clickRow(list3, 0);
        QCOMPARE(seen.size(), 1u);
        QVERIFY(!list3->isVisible());
        QVERIFY(fixture_->widget("List2")->isVisible());
        QVERIFY(!fixture_->widget("List1")->isVisible());
    }

    void messageBoxesAreJapaneseWithoutIcon()
    {
        clickRow(qobject_cast<QListView*>(fixture_->widget("List1")), 0);
        auto* namae = qobject_cast<QLineEdit*>(fixture_->widget("namae"));
        namae->selectAll();
        QTest::keyClick(namae, Qt::Key_Delete);

        std::vector<SeenBox> seen;
        answerBoxes(seen, {QMessageBox::Yes, QMessageBox::Ok});
        qobject_cast<QAbstractButton*>(fixture_->widget("Command1"))->click();
        QCOMPARE(seen.size(), 2u);
        const SeenBox& question = seen[0];
        const SeenBox& refusal = seen[1];
        QCOMPARE(question.title, u"上書"_s);
        QCOMPARE(question.buttons, (QStringList{u"いいえ(&N)"_s, u"はい(&Y)"_s}));
        QVERIFY(!question.hasIcon);
        QCOMPARE(refusal.title, u"Sumetora"_s);
        QCOMPARE(refusal.text, u"名前が記入されていません。"_s);
        QCOMPARE(refusal.buttons, QStringList{u"OK"_s});
        QVERIFY(!refusal.hasIcon);
    }

    // Ctrl+Z in a text box takes back typing; elsewhere it takes back the
    // last save, as the menu command does, which is live only while there is one.
    void ctrlZUndoesTypingInABoxAndTheLastSaveElsewhere()
    {
        auto* undo = fixture_->window().menuBar()->findChild<QAction*>(u"mnuundo"_s);
        QVERIFY(!undo->isEnabled());
        const std::string original = fixture::readBytes(kanaPath(u"あい.txt"));
        auto* list1 = qobject_cast<QListView*>(fixture_->widget("List1"));
        clickRow(list1, 1);
        std::vector<SeenBox> seen;
        answerBoxes(seen, {QMessageBox::Yes});
        qobject_cast<QAbstractButton*>(fixture_->widget("Command14"))->click();
        QCOMPARE(seen.size(), 1u);
        QVERIFY(fixture::readBytes(kanaPath(u"あい.txt")) != original);
        QVERIFY(undo->isEnabled());
        fixture_->window().activateWindow();  // back from the message box
        QVERIFY(QTest::qWaitForWindowActive(&fixture_->window()));

        auto* yomi = qobject_cast<QLineEdit*>(fixture_->widget("yomi"));
        yomi->setFocus();
        QTest::keyClicks(yomi, u"abc"_s);
        QTest::keyClick(yomi, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(yomi->text(), u""_s);
        QVERIFY(undo->isEnabled());
        QVERIFY(fixture::readBytes(kanaPath(u"あい.txt")) != original);

        list1->setFocus();
        QTest::keyClick(list1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture::readBytes(kanaPath(u"あい.txt")), original);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(list1->model()->rowCount(), 3);
    }

    void theExitCommandClosesTheWindow()
    {
        fixture_->window().menuBar()->findChild<QAction*>(u"mnuend"_s)->trigger();
        QVERIFY(!fixture_->window().isVisible());
    }

private:
    std::unique_ptr<test::WindowFixture> fixture_;
};

QTEST_MAIN(WindowBindingTest)
#include "window_binding_test.moc"
