/*
 * Builds the window the window tests run against and answers the message boxes it raises. The
 * constructor points the user's settings at the configuration temporary folder, writes the three
 * listed persons into あい.txt in the data folder, and only then creates the window, shows it and
 * waits until it is active, throwing if it never gets there. Widgets and menu commands are looked
 * up by the name a control has in the layout table. answerBoxes works through its list of answers
 * one modal message box at a time, each step scheduled from the event loop the box itself runs.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/control_widgets.h"

namespace sumetora::app::test {

WindowFixture::WindowFixture()
{
    // Done before the window exists, so the settings it reads on creation already come from the
    // temporary folder and not from the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config_.path()));
    std::vector<FieldTexts> persons;
    // Each listed name gets the same other five field texts, so the three persons differ only by
    // name.
    for (std::u16string_view name : kListedNames)
        persons.push_back(fixture::texts({u"戦国", std::u16string(name), u"あけち", u"1528", u"1582", u"美濃"}));
    // あい.txt under the data folder; the test files expect these three rows in this order.
    fixture::writePersons(folder_.path() / kanaPath(u"あい.txt"), persons);
    window_ = std::make_unique<Form1Window>();
    window_->show();
    // A window that never becomes active would not get the key presses the tests send, so the
    // fixture fails here instead.
    if (!QTest::qWaitForWindowActive(window_.get()))
        throw std::runtime_error("the window did not become active");
}

WindowFixture::~WindowFixture() = default;

QWidget* WindowFixture::childNamed(std::string_view name) const
{
    // Only direct children of the central widget are searched, so a control nested inside another
    // widget is not found and the result is null.
    return window_->centralWidget()->findChild<QWidget*>(qtString(name), Qt::FindDirectChildrenOnly);
}

QAction* WindowFixture::menuItem(ui::MenuItemId id) const
{
    // Menu commands are looked up by the same layout name as the widgets, anywhere under the menu
    // bar.
    return window_->menuBar()->findChild<QAction*>(qtString(ui::controlRow(id.id).name));
}

void answerBoxes(std::vector<SeenBox>& seen, QList<QMessageBox::StandardButton> answers)
{
    // Ends the chain: with no answers left, nothing more is scheduled.
    if (answers.isEmpty())
        return;
    // A zero timer runs at the next pass of whatever event loop is running, which during a modal
    // box is the box's own loop. seen is captured by reference, so the caller's vector must
    // outlive every box answered.
    QTimer::singleShot(0, [&seen, answers] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // No message box is up yet, so the same answers are scheduled again, polling until one
            // appears.
            answerBoxes(seen, answers);
            return;
        }
        SeenBox& shown = seen.emplace_back();
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.hasIcon = box->icon() != QMessageBox::NoIcon;
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        // Sorted so the comparisons do not depend on the order the platform lays buttons out in.
        shown.buttons.sort();
        box->button(answers.first())->click();
        // The rest wait for the next box; for {Yes, Ok} this call clicks Yes on the question and
        // the next one clicks Ok on the box that follows.
        answerBoxes(seen, answers.mid(1));
    });
}

}  // namespace sumetora::app::test
