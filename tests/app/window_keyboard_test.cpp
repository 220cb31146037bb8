// The window from the keyboard alone: Enter in the query box searches as the
// search button does, Ctrl+Q ends the program, F10 opens the first menu of
// the menu bar, Alt+Left and Alt+Right (and the mouse's side buttons) go
// back and forward, Escape and the find keys leave the era list, and the
// arrow and access keys reach every menu.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "window_test_case.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

// The three ways a search is started; each must lead to the same outcome.
enum class Trigger { button, returnKey, keypadEnter };

// Closes every message box that opens while it lives, noting its title and text.
class BoxCloser {
public:
    BoxCloser()
    {
        // The zero-interval timer fires on every pass of the event loop, including the one a
        // message box runs, and clicks Ok on any box it finds.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + u": "_s + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start(0);
    }
    // One entry per closed box, as "title: text".
    QStringList seen;

private:
    QTimer timer_;
};

// Japanese text arrives as the input method's committed string.
void typeJapanese(QWidget* box, const QString& text)
{
    box->setFocus();
    // An event with only a commit string acts as finished input-method text, without any key
    // presses.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

// What a search leaves to see: the result list, which list is shown, the boxes that appeared.
struct SearchOutcome {
    QStringList results;
    bool list1Shown = false;
    bool list2Shown = false;
    QStringList boxes;
    // All four fields take part, so any difference between triggers fails the comparison.
    bool operator==(const SearchOutcome&) const = default;
};

SearchOutcome searchBy(test::WindowFixture& fixture, Trigger trigger, const QString& query)
{
    auto* kensaku = qobject_cast<QLineEdit*>(fixture.widget(ui::ControlId::queryBox));
    typeJapanese(kensaku, query);
    // Made after the typing, so only boxes raised by the search itself are noted.
    BoxCloser closer;
    switch (trigger) {
    case Trigger::button:
        QTest::mouseClick(fixture.widget(ui::ControlId::searchButton), Qt::LeftButton);
        break;
    case Trigger::returnKey:
        QTest::keyClick(kensaku, Qt::Key_Return);
        break;
    case Trigger::keypadEnter:
        QTest::keyClick(kensaku, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    }
    SearchOutcome outcome;
    outcome.boxes = closer.seen;
    const QAbstractItemModel* list2 = qobject_cast<QListView*>(fixture.widget(ui::ControlId::resultsList))->model();
    for (int row = 0; row < list2->rowCount(); ++row)
        outcome.results << list2->index(row, 0).data().toString().trimmed();
    outcome.list1Shown = fixture.widget(ui::ControlId::namesList)->isVisible();
    outcome.list2Shown = fixture.widget(ui::ControlId::resultsList)->isVisible();
    return outcome;
}

}  // namespace

class WindowKeyboardTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    void enterInTheQueryBoxSearchesAsTheButtonDoes_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("messages");
        // あけち matches all three persons with no box; あけちみ matches nobody and オダ is refused, each
        // with one box.
        QTest::newRow("found") << u"あけち"_s << 3 << 0;
        QTest::newRow("nobody") << u"あけちみ"_s << 0 << 1;
        QTest::newRow("refused") << u"オダ"_s << 0 << 1;
    }

    void enterInTheQueryBoxSearchesAsTheButtonDoes()
    {
        QFETCH(QString, query);
        QFETCH(int, found);
        QFETCH(int, messages);
        // The button's outcome is the reference for both Enter keys.
        const SearchOutcome clicked = searchBy(fixture(), Trigger::button, query);
        QCOMPARE(clicked.results.size(), found);
        QCOMPARE(clicked.boxes.size(), messages);
        QVERIFY(clicked.list2Shown && !clicked.list1Shown);
        for (const Trigger key : {Trigger::returnKey, Trigger::keypadEnter}) {
            // Each key gets a fresh window, so the button's earlier search leaves nothing behind.
            reopenWindow();
            QVERIFY(searchBy(fixture(), key, query) == clicked);
        }
    }

    void enterInAFieldBoxSearchesNothing()
    {
        auto* namae = qobject_cast<QLineEdit*>(fixture().widget(ui::ControlId::nameBox));
        typeJapanese(namae, u"あけち"_s);
        QCOMPARE(fixture().controls().textBox(ui::ControlId::nameBox).text(), u"あけち");
        // Return in a field box must not search: List1 stays shown and the results list stays
        // hidden.
        QTest::keyClick(namae, Qt::Key_Return);
        QVERIFY(fixture().widget(ui::ControlId::namesList)->isVisible());
        QVERIFY(!fixture().widget(ui::ControlId::resultsList)->isVisible());
    }

    void ctrlQEndsTheProgramAsTheExitCommandDoes()
    {
        // The name box holds the focus when the window opens.
        QCOMPARE(QApplication::focusWidget(), fixture().widget(ui::ControlId::nameBox));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!fixture().window().isVisible());
    }

    void altArrowsAndTheMouseSideButtonsGoBackAndForward()
    {
        // This test builds its own fixture and works on that window only.
        test::WindowFixture fixture;
        auto* list1 = qobject_cast<QListView*>(fixture.widget(ui::ControlId::namesList));
        auto* namae = qobject_cast<QLineEdit*>(fixture.widget(ui::ControlId::nameBox));
        // Moving through rows 0, 1 and 2 shows three persons in turn, so there are two to go back
        // to.
        for (const int row : {0, 1, 2})
            list1->setCurrentIndex(list1->model()->index(row, 0));
        const auto shown = [namae] { return namae->text().toStdU16String(); };
        QCOMPARE(shown(), test::kListedNames[2]);

        namae->setFocus();
        QTest::keyClick(namae, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(shown(), test::kListedNames[1]);
        // The mouse's back button works over the notes box as well, back to row 0.
        QTest::mouseClick(fixture.widget(ui::ControlId::notesBox), Qt::BackButton);
        QCOMPARE(shown(), test::kListedNames[0]);
        // The forward button over the list goes forward to row 1.
        QTest::mouseClick(list1->viewport(), Qt::ForwardButton, {}, QPoint(5, 5));
        QCOMPARE(shown(), test::kListedNames[1]);
        QCOMPARE(list1->currentIndex().row(), 1);  // the list highlights the person shown
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(shown(), test::kListedNames[2]);
    }

    // The keys reach the era list's way out from wherever the focus is.
    void escapeAndTheFindKeysLeaveTheEraList_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+F") << QKeyCombination(Qt::ControlModifier, Qt::Key_F);
        QTest::newRow("Ctrl+L") << QKeyCombination(Qt::ControlModifier, Qt::Key_L);
    }

    void escapeAndTheFindKeysLeaveTheEraList()
    {
        QFETCH(QKeyCombination, key);
        QWidget* eras = fixture().widget(ui::ControlId::erasList);
        fixture().menuItem(ui::ControlId::eraSearchItem)->trigger();
        QVERIFY(eras->isVisible());
        eras->setFocus();
        // The key is sent to whatever widget has the focus, the era list after setFocus.
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QVERIFY(!eras->isVisible());
        QVERIFY(fixture().widget(ui::ControlId::queryBox)->isVisible());
        // Leaving the era list puts reading search back in place.
        QVERIFY(fixture().menuItem(ui::ControlId::readingSearchItem)->isChecked());
    }

    // From the first menu the Right key opens each of the others in turn,
    // 元に戻す's and 使い方's included.
    void theRightKeyReachesEveryMenu()
    {
        QMenuBar* bar = fixture().window().menuBar();
        // F10 opens the first menu; each Right press below is sent to the open menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_VERIFY(bar->actions().first()->menu()->isVisible());
        for (qsizetype i = 1; i < bar->actions().size(); ++i) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
            // Menus open after later events, so each check waits for its menu.
            QTRY_VERIFY(bar->actions()[i]->menu()->isVisible());
        }
        // The last menu holds the usage item.
        QVERIFY(bar->actions().last()->menu()->actions().contains(fixture().menuItem(ui::ControlId::usageItem)));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    void eachMenuOpensWithItsAccessKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("menu");
        // Alt with F, E, S, V and H opens menus 0 to 4 in the bar's order.
        const std::pair<Qt::Key, int> keys[] = {
            {Qt::Key_F, 0}, {Qt::Key_E, 1}, {Qt::Key_S, 2}, {Qt::Key_V, 3}, {Qt::Key_H, 4}};
        for (const auto& [key, menu] : keys)
            QTest::newRow(QKeySequence(key).toString().toUtf8()) << static_cast<int>(key) << menu;
    }

    void eachMenuOpensWithItsAccessKey()
    {
        QFETCH(int, key);
        QFETCH(int, menu);
        QMenu* opened = fixture().window().menuBar()->actions()[menu]->menu();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
        QTRY_VERIFY(opened->isVisible());
        QTest::keyClick(opened, Qt::Key_Escape);
        // Escape closes the menu again, so the next row starts with none open.
        QTRY_VERIFY(!opened->isVisible());
    }

    void f10OpensTheFirstMenu()
    {
        QMenuBar* bar = fixture().window().menuBar();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        // F10 makes the first menu the bar's active item as well as opening it.
        QCOMPARE(bar->activeAction(), bar->actions().first());
        QMenu* first = bar->actions().first()->menu();
        QTRY_VERIFY(first->isVisible());
        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(!first->isVisible());
    }
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
