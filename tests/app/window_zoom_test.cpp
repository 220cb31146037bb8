// The window at a larger size: every place, size and font of the layout
// table times the zoom, the pictures drawn at twice their size, the keys of
// the view menu, and the size kept for the next run in the user's settings.
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <sys/stat.h>

#include "app/application_setup.h"
#include "app/control_widgets.h"
#include "app/sharp_picture.h"
#include "window_fixture.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

// Scales each value on its own and rounds it, so the rounding of a width never depends on where
// the control starts. For example, x 48 at 1.25 is 60, and width 193 at 1.25 is 241.25, which
// rounds to 241.
QRect timesZoom(int x, int y, int width, int height, double factor)
{
    return {qRound(x * factor), qRound(y * factor), qRound(width * factor), qRound(height * factor)};
}

// Clicks the standard size first, so the climb always starts from 100. It then zooms in until the
// zoom is at least percent, which means it stops at the first step at or above it. The steps go up
// by 25, as theViewMenuKeysZoomFromAnyBox shows, so 175 takes three clicks.
void zoomTo(test::WindowFixture& fixture, int percent)
{
    fixture.controls().menuItem(ui::ControlId::standardSizeItem).click();
    while (fixture.window().form().zoom() < percent)
        fixture.controls().menuItem(ui::ControlId::zoomInItem).click();
}

}  // namespace

class WindowZoomTest : public QObject {
    Q_OBJECT

private slots:
    // QTEST_MAIN builds the application object that this casts to QApplication. This class makes
    // its own fixture inside each test rather than deriving from WindowTestCase.
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    // One row has a factor with a fraction, which tests the rounding, and one has a whole factor.
    void everyPlaceSizeAndFontIsTheTablesTimesTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("125 %") << 125;
        QTest::newRow("200 %") << 200;
    }

    void everyPlaceSizeAndFontIsTheTablesTimesTheZoom()
    {
        QFETCH(int, percent);
        const double factor = percent / 100.0;
        test::WindowFixture fixture;
        zoomTo(fixture, percent);
        // Every row of the layout table must match: its geometry is the table's times the factor,
        // rounded per value, its point size is multiplied by the same factor, and its font is
        // bold.
        for (const ControlLayout& row : kLayout) {
            QWidget* widget = fixture.widget(row.id);
            QCOMPARE(widget->geometry(), timesZoom(row.x, row.y, row.width, row.height, factor));
            QCOMPARE(widget->font().pointSizeF(), row.points * factor);
            QVERIFY(widget->font().bold());
        }
        // The search backdrop is a shape rather than a control, so it has its own table entry and
        // is checked apart from kLayout.
        const ShapeLayout& shape = kSearchBackdrop;
        QCOMPARE(fixture.searchBackdrop()->geometry(), timesZoom(shape.x, shape.y, shape.width, shape.height, factor));

        Form1Window& window = fixture.window();
        // The client size is rounded the same way as the controls; the outer window then adds the
        // heights of the menu bar and the status bar.
        const QSize client(qRound(kClientWidth * factor), qRound(kClientHeight * factor));
        QCOMPARE(window.centralWidget()->size(), client);
        // The status line lies under the client area.
        QCOMPARE(window.size(),
                 QSize(client.width(), client.height() + window.menuBar()->height() + window.statusBar()->height()));
        // The minimum and maximum sizes are equal, so the window cannot be dragged to another
        // size; only the zoom changes it.
        QCOMPARE(window.minimumSize(), window.maximumSize());

        // Back at the standard size, the table values apply unscaled. For nameBox, x 48 at 1.25
        // was 60, and now it is 48 again.
        fixture.controls().menuItem(ui::ControlId::standardSizeItem).click();
        QCOMPARE(window.centralWidget()->size(), QSize(kClientWidth, kClientHeight));
        QCOMPARE(fixture.widget(ui::ControlId::nameBox)->geometry(), QRect(48, 96, 193, 28));
    }

    void atTwiceTheSizeThePicturesDrawnAtTwiceTheirSizeShowPixelForPixel()
    {
        test::WindowFixture fixture;
        zoomTo(fixture, 200);
        // Grabs the whole client area as drawn, so the painting is compared with what is actually
        // on screen.
        const QImage shown = fixture.window().centralWidget()->grab().toImage();
        const QImage painting(doubleSizeResource(qtString(kPainting)));
        // The four sample spots run from near the top left corner to far across the area, so a
        // picture drawn at the wrong scale or offset would differ at some spot.
        for (const QPoint spot : {QPoint(4, 4), QPoint(601, 81), QPoint(1535, 999), QPoint(1000, 961)})
            QCOMPARE(shown.pixelColor(spot), painting.pixelColor(spot));

        // Each picture button shows its own double-size picture centred on it, so a button pixel
        // maps to a picture pixel shifted by half the difference in size.
        for (const ui::ControlId id : {ui::ControlId::kanaAiButton, ui::ControlId::searchButton}) {
            QWidget* button = fixture.widget(id);
            const ControlLayout& layout = *std::ranges::find(kLayout, id, &ControlLayout::id);
            const QImage face(doubleSizeResource(qtString(layout.picture)));
            const QImage grabbed = button->grab().toImage();
            // The picture's middle, inside the bevel.
            const QPoint offset((face.width() - button->width()) / 2, (face.height() - button->height()) / 2);
            for (const QPoint spot : {QPoint(8, 8), QPoint(button->width() / 2, button->height() / 2),
                                      QPoint(button->width() - 9, button->height() - 9)})
                QCOMPARE(grabbed.pixelColor(spot), face.pixelColor(spot + offset));
        }
    }

    // Ctrl with +, =, - and 0 goes through the view menu even while a text box has focus, and none
    // of the keys puts a character into the box.
    void theViewMenuKeysZoomFromAnyBox()
    {
        test::WindowFixture fixture;
        QWidget* box = fixture.widget(ui::ControlId::nameBox);
        // Returns the zoom after each key, so every step is checked on its own: 100 to 125, then
        // 150, then back to 125, then 100.
        const auto press = [box, &fixture](Qt::Key key) {
            QTest::keyClick(box, key, Qt::ControlModifier);
            return fixture.window().form().zoom();
        };
        QCOMPARE(press(Qt::Key_Plus), 125);
        QCOMPARE(press(Qt::Key_Equal), 150);
        QCOMPARE(press(Qt::Key_Minus), 125);
        // Ctrl+0 returns to 100 from any zoom, not by a single step down.
        QCOMPARE(press(Qt::Key_0), 100);
        QVERIFY2(fixture.controls().textBox(ui::ControlId::nameBox).text().empty(), "no key was typed into the box");
    }

    // The zoom goes into the settings file under the config folder. A second window reads it when
    // it is constructed, and nothing is added to the data folder.
    void theSizeIsKeptForTheNextRunInTheUsersConfigurationFolder()
    {
        test::WindowFixture fixture;
        // Counts the data folder's entries before zooming, so the check at the end catches any
        // file the zoom writes there.
        const auto dataBefore = std::distance(std::filesystem::directory_iterator(fixture.dataFolder()), {});
        zoomTo(fixture, 175);

        // The next run opens at that size before it is first shown.
        Form1Window next;
        QCOMPARE(next.centralWidget()->size(), QSize(qRound(kClientWidth * 1.75), qRound(kClientHeight * 1.75)));
        QCOMPARE(next.form().zoom(), 175);

        QFile settings(QString::fromStdString((fixture.configFolder() / "sumetora" / "sumetora.conf").string()));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("zoom=175"));
        QCOMPARE(std::distance(std::filesystem::directory_iterator(fixture.dataFolder()), {}), dataBefore);
    }

    // A FIFO would block the start for good; the settings are then left alone.
    void aSettingsFileThatIsNoRegularFileOpensAtTheStandardSize()
    {
        // A FIFO put where the settings file goes would never let a reading open return without a
        // writer, so it must be detected before any read.
        test::WindowFixture fixture;
        const std::filesystem::path folder = fixture.configFolder() / "sumetora";
        std::filesystem::create_directories(folder);
        QVERIFY(::mkfifo((folder / "sumetora.conf").c_str(), 0600) == 0);
        // Points the settings lookup at the fixture's folder, so the window finds the FIFO; the
        // variable is unset at the end of the test.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(fixture.configFolder().string()));

        Form1Window next;
        QCOMPARE(next.form().zoom(), 100);
        QCOMPARE(next.centralWidget()->size(), QSize(kClientWidth, kClientHeight));
        // Zooming afterwards must not replace the FIFO with a file, so the check after it expects
        // a FIFO still.
        zoomTo(fixture, 150);
        QVERIFY(std::filesystem::is_fifo(folder / "sumetora.conf"));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Where the window was closed, it opens next; a place no screen shows is not taken.
    void thePositionIsKeptForTheNextRunWithTheSize()
    {
        test::WindowFixture fixture;
        // The position is saved on close, so the window is closed before the next one is built.
        fixture.window().move(120, 60);
        fixture.window().close();
        Form1Window next;
        QCOMPARE(next.pos(), QPoint(120, 60));

        // A position far off every screen is still written as it is; QSettings stores a QPoint as
        // @Point(x y). The third window is the one that refuses it when it loads.
        next.move(-30000, -30000);
        next.close();
        QFile settings(QString::fromStdString((fixture.configFolder() / "sumetora" / "sumetora.conf").string()));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("position=@Point(-30000 -30000)"));
        Form1Window third;
        QVERIFY(third.pos() != QPoint(-30000, -30000));
    }
};

QTEST_MAIN(WindowZoomTest)
#include "window_zoom_test.moc"
