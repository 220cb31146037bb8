// The line under the client area and the boxes that stop typing at their
// field's length.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include "app/status_line_bar.h"
#include "window_test_case.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

// What a screen reader reads of a widget.
QString accessibleName(QWidget* widget)
{
    // Compared with the label's text to show screen readers hear what is on screen.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Typed one key at a time, each with its character, as a keyboard types.
void typeKeys(QWidget* box, const QString& text)
{
    // One key event per character, so any limit the box applies to typing is met character by
    // character, as on a keyboard, unlike setText.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Reads line edits and the plain-text notes box alike.
QString boxText(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

}  // namespace

class WindowStatusTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    void theNewsShowsUnderTheClientAreaIsAnnouncedAndFadesWhileTheCountStays()
    {
        QStatusBar* line = fixture().window().statusBar();
        auto* news = line->findChild<QLabel*>(u"statusNews"_s);
        auto* standing = line->findChild<QLabel*>(u"statusStanding"_s);
        QVERIFY(line->isVisible());
        QVERIFY(line->geometry().top() >= fixture().window().centralWidget()->geometry().bottom());
        QCOMPARE(standing->text(), u"3人"_s);
        QCOMPARE(news->text(), QString());

        // A person must be selected for the copy to have something to copy.
        fixture().controls().listBox(ui::ControlId::namesList).userSelect(0);
        fixture().menuItem(ui::ControlId::copyPersonItem)->trigger();
        // The news keeps the copy's message after the zoom, while the zoom level goes into the
        // standing text beside the count.
        fixture().menuItem(ui::ControlId::zoomInItem)->trigger();
        QCOMPARE(news->text(), u"人物をコピーしました"_s);
        QVERIFY(news->isVisible());
        QCOMPARE(standing->text(), u"3人　表示 125%"_s);
        QCOMPARE(accessibleName(news), news->text());
        QCOMPARE(accessibleName(standing), standing->text());

        const auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(news->graphicsEffect());
        // Fading starts within the time shown plus the fade time.
        QTRY_VERIFY_WITH_TIMEOUT(opacity->opacity() < 1.0, kNewsShownMs + kNewsFadeMs);
        // The news is cleared within two fade lengths of the fade starting.
        QTRY_COMPARE_WITH_TIMEOUT(news->text(), QString(), 2 * kNewsFadeMs);
        // The standing text outlives the news.
        QCOMPARE(standing->text(), u"3人　表示 125%"_s);

        fixture().menuItem(ui::ControlId::copyPersonItem)->trigger();
        QCOMPARE(news->text(), u"人物をコピーしました"_s);
        // A new message restores full opacity at once.
        QCOMPARE(opacity->opacity(), 1.0);
    }

    // Typed keys and an input method's words stop at the field's bytes; a
    // paste goes in whole, and the save then tells the limit.
    void eachFieldBoxStopsTypingAtItsFieldsLength()
    {
        // Both name rows agree with a 20-byte field if a kanji counts two bytes and a Latin letter
        // one: 10 × 2 = 20 and 10 + 5 × 2 = 20.
        const struct {
            ui::ControlId box;
            QString typed;
            QString kept;
        } cases[] = {
            {ui::ControlId::nameBox, u"一二三四五六七八九十壱"_s, u"一二三四五六七八九十"_s},
            {ui::ControlId::nameBox, u"abcdefghij一二三四五六"_s, u"abcdefghij一二三四五"_s},
            {ui::ControlId::birthYearBox, u"1600???"_s, u"1600??"_s},
            {ui::ControlId::categoryBox, u"安土桃山時代"_s, u"安土桃山"_s},
            {ui::ControlId::notesBox, QString(101, u'事'), QString(100, u'事')},
        };
        for (const auto& c : cases) {
            QWidget* box = fixture().widget(c.box);
            box->setFocus();
            // Invoked by name because QLineEdit and QPlainTextEdit both have a clear slot but
            // share no base class declaring it.
            QMetaObject::invokeMethod(box, "clear");
            typeKeys(box, c.typed);
            QCOMPARE(boxText(box), c.kept);
        }

        auto* name = qobject_cast<QLineEdit*>(fixture().widget(ui::ControlId::nameBox));
        name->clear();
        // A preedit first, then a commit longer than the field: the commit is refused whole,
        // leaving the box empty rather than cut short; a commit that fits goes in.
        QInputMethodEvent composing(u"ながさき"_s, {});
        QCoreApplication::sendEvent(name, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(u"一二三四五六七八九十壱"_s);
        QCoreApplication::sendEvent(name, &committed);
        QCOMPARE(name->text(), QString());
        committed.setCommitString(u"一二三四五六七八九十"_s);
        QCoreApplication::sendEvent(name, &committed);
        QCOMPARE(name->text(), u"一二三四五六七八九十"_s);

        name->clear();
        // A paste is not cut at the limit, so 11 kanji go in; backspace then brings the text back
        // within the field.
        QApplication::clipboard()->setText(u"一二三四五六七八九十壱"_s);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), u"一二三四五六七八九十壱"_s);
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(name->text(), u"一二三四五六七八九十"_s);
    }
};

// Builds the application and runs the private slots in declaration order.
QTEST_MAIN(WindowStatusTest)
#include "window_status_test.moc"
