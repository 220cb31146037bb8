// The 年表 window over the fixture's three people (all 1528–1582): the
// first fit, a bar's click, the zoom keys and wheel, saving the part in
// view, and what a screen reader finds.
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QPageSize>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include "app/control_widgets.h"
#include "app/timeline_window.h"
#include "ui/timeline_words.h"
#include "window_test_case.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

// Names the file in the coming save dialog and accepts it.
void answerSaveDialog(const QString& path)
{
    // A zero-time single shot runs only once the event loop turns, which happens inside the
    // dialog's own modal loop, so it must be armed before the command that opens the dialog; when
    // no file dialog is up yet, it arms itself again for the next turn.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            answerSaveDialog(path);
            return;
        }
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, &QDialog::accept);
    });
}

}  // namespace

class TimelineWindowTest : public test::WindowTestCase {
    Q_OBJECT

    TimelineWindow& openTimeline()
    {
        fixture().menuItem(ui::ControlId::timelineItem)->trigger();
        // The window is found by its object name under the main window, so a second opening finds
        // the same child again.
        auto* window = dynamic_cast<TimelineWindow*>(fixture().window().findChild<QWidget*>(u"timeline"_s));
        // A second window counts as active before it takes the keys; wait until it does.
        if (!window || !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            throw std::runtime_error("the timeline did not open");
        return *window;
    }

    QAction* command(TimelineWindow& window, std::u16string_view caption)
    {
        // Commands are matched by the toolbar caption, so a changed caption makes this throw
        // rather than trigger the wrong action.
        for (QAction* action : window.findChild<QToolBar*>()->actions())
            if (action->text() == qtString(caption))
                return action;
        throw std::runtime_error("no such command");
    }

private slots:
    void theWholeSpanFitsTheViewOnceTheWindowIsLaidOut()
    {
        TimelineWindow& window = openTimeline();
        TimelineView& view = window.view();
        // A scroll bar maximum of zero means nothing lies outside the view; the width check then
        // allows under one pixel of rounding between layout and viewport.
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
        QVERIFY(qAbs(view.layout().width() - view.viewport()->width()) < 1);
        // Opened again after a zoom, it fits again.
        view.zoomBy(3);
        // The view from the first opening is checked after the second, so this relies on the menu
        // showing the same window again and refitting it.
        openTimeline();
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    }

    void aClickOnABarShowsThatPerson()
    {
        TimelineWindow& window = openTimeline();
        const QRect bar = window.view().barInViewport(1);
        // Bar 1 is the second row of the fixture's list, whose person the click must put in the
        // name box.
        QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {}, bar.center());
        QCOMPARE(fixture().controls().textBox(ui::ControlId::nameBox).text(), u"足利尊氏");
    }

    void theViewKeysAndCtrlWheelZoomTheYears_data()
    {
        // A key of zero marks a wheel row, and a wheel of zero a key row.
        QTest::addColumn<int>("key");  // none for the wheel
        QTest::addColumn<int>("wheel");
        QTest::addColumn<bool>("zoomsIn");
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << 0 << true;
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << 0 << true;
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << 0 << false;
        QTest::newRow("Ctrl+wheel forward") << 0 << 120 << true;
        QTest::newRow("Ctrl+wheel back") << 0 << -120 << false;
    }

    void theViewKeysAndCtrlWheelZoomTheYears()
    {
        QFETCH(int, key);
        QFETCH(int, wheel);
        QFETCH(bool, zoomsIn);
        TimelineWindow& window = openTimeline();
        TimelineView& view = window.view();
        const double before = view.layout().pixelsPerYear();
        if (key) {
            QTest::keyClick(&window, static_cast<Qt::Key>(key), Qt::ControlModifier);
        } else {
            const QPointF at = view.viewport()->rect().center();
            // An angle delta of 120 is one notch of a standard wheel, forward when positive; it is
            // sent straight to the viewport with Ctrl held.
            QWheelEvent event(at, view.viewport()->mapToGlobal(at), {}, {0, wheel}, Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &event);
        }
        QCOMPARE(view.layout().pixelsPerYear() > before, zoomsIn);
        // Needed as well because the comparison above also passes for a zoom out that changed
        // nothing.
        QVERIFY(view.layout().pixelsPerYear() != before);
    }

    void savingThePartInViewWritesAPictureOfTheView()
    {
        TimelineWindow& window = openTimeline();
        TimelineView& view = window.view();
        view.zoomBy(4);
        // The zoom makes the chart wider than the view, so a horizontal scroll bar appears and
        // shrinks the viewport before its size is compared with the saved picture.
        QCoreApplication::processEvents();  // the scroll bar the zoom brings takes its place
        const QString path = QString::fromStdString(fixture().dataFolder() / "view.png");
        answerSaveDialog(path);
        command(window, ui::kSaveTimelineInView)->trigger();
        const QImage saved(path);
        QCOMPARE(saved.size(), view.viewport()->size());
        QVERIFY(saved.width() < view.layout().width());
        // The whole of it, as SVG, is the whole chart.
        const QString whole = QString::fromStdString(fixture().dataFolder() / "whole.svg");
        answerSaveDialog(whole);
        command(window, ui::kSaveWholeTimeline)->trigger();
        QFile svg(whole);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const ui::ChartPart all = ui::wholeChart(view.layout());
        // The SVG's width is the chart's width rounded up to whole pixels, its height the picture
        // height.
        QVERIFY(
            svg.readAll().contains(u"viewBox=\"0 0 %1 %2\""_s.arg(qCeil(all.width)).arg(all.pictureHeight()).toUtf8()));
    }

    // Stretched wider than a page, the whole timeline takes landscape A4 pages side by side.
    void aPdfOfTheWholeTimelineHasThePagesItNeeds()
    {
        TimelineWindow& window = openTimeline();
        TimelineView& view = window.view();
        view.zoomBy(100);
        const QString path = QString::fromStdString(fixture().dataFolder() / "whole.pdf");
        answerSaveDialog(path);
        command(window, ui::kSaveWholeTimeline)->trigger();
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(pdf.readAll());
        // A4 turned to landscape, less 20 mm each way.
        const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).transposed() - QSizeF(20, 20);
        // Millimetres become inches, then pixels at 96 per inch; with a layout 5000 px wide, 277
        // mm is about 1047 px, so ceil(4.78) gives 5 pages.
        const auto expected = static_cast<int>(std::ceil(view.layout().width() / (page.width() / 25.4 * 96)));
        QVERIFY(expected > 1);
        // The word boundary keeps the page tree's "/Type /Pages" from being counted.
        QCOMPARE(text.count(QRegularExpression(u"/Type /Page\\b"_s)), expected);
    }

    void aScreenReaderFindsTheChartAndAnItemForEachBarInView()
    {
        TimelineWindow& window = openTimeline();
        TimelineView& view = window.view();
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&view);
        QCOMPARE(chart->text(QAccessible::Name), qtString(ui::kTimelineName));
        QCOMPARE(chart->role(), QAccessible::Chart);
        // One child per person of the fixture, all of them in view at the first fit.
        QCOMPARE(chart->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* bar = chart->child(i);
            QCOMPARE(bar->text(QAccessible::Name), qtString(test::kListedNames[i]) + u", 1528–1582"_s);
            QCOMPARE(bar->parent(), chart);
            QCOMPARE(chart->indexOfChild(bar), i);
            // Hit testing at a bar's centre must lead back to the same child.
            QCOMPARE(chart->childAt(bar->rect().center().x(), bar->rect().center().y()), bar);
        }
        // Scrolled to years after everyone's death, no bar is in view.
        window.resize(400, 300);
        view.zoomBy(100);
        QCoreApplication::processEvents();
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
        // Every life ends in 1582, so a view starting past 1583 holds no bar.
        QVERIFY(view.partInView().left > view.layout().x(1583));
        QCOMPARE(chart->childCount(), 0);
    }
};

QTEST_MAIN(TimelineWindowTest)
#include "timeline_window_test.moc"
