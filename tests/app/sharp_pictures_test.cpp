// On a screen of double pixel density (the test runs at QT_SCALE_FACTOR=2)
// the window paints the pictures drawn at twice their size, pixel for pixel.
#include <QApplication>
#include <QTest>

#include "app/control_widgets.h"
#include "app/sharp_picture.h"
#include "window_test_case.h"

using namespace sumetora;
using namespace sumetora::app;

namespace {

QStringList windowPictures()
{
    QStringList pictures{qtString(kPainting)};
    for (const ControlLayout& row : kLayout)
        if (widgetKind(row) == WidgetKind::pictureButton)
            pictures << qtString(row.picture);
    return pictures;
}

}  // namespace

class SharpPicturesTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    void everyPictureIsDrawnAgainAtExactlyTwiceItsSize()
    {
        for (const QString& resource : windowPictures()) {
            const QImage designed(resource);
            const QImage doubled(doubleSizeResource(resource));
            QVERIFY2(!designed.isNull() && !doubled.isNull(), qPrintable(resource));
            QCOMPARE(doubled.size(), designed.size() * 2);
            // Drawn at that size: not the designed picture with each pixel doubled.
            const QImage enlarged = designed.scaled(doubled.size()).convertToFormat(doubled.format());
            QVERIFY2(enlarged != doubled, qPrintable(resource));
        }
    }

    void aMissingPictureIsReportedWhenTheWindowIsBuilt()
    {
        const QString missing = QStringLiteral(":/missing.png");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SharpPicture{missing});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SharpPicture(missing, SharpPicture::InBackground()));
    }

    void theWindowIconComesInEverySizeOfTheIconTheme()
    {
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        for (const int side : {16, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    void eachSizeOfTheWindowIconIsItsOwnFileInDevicePixels()
    {
        const QIcon icon = QApplication::windowIcon();
        for (const int side : {16, 32, 48, 64, 128, 256}) {
            const QImage file(QStringLiteral(":/icon%1.png").arg(side));
            // Asked in logical pixels on a screen of twice the density.
            const QPixmap shown = icon.pixmap(QSize(side, side) / 2);
            QCOMPARE(shown.devicePixelRatio(), 2.0);
            QImage pixels = shown.toImage();
            pixels.setDevicePixelRatio(1);
            QCOMPARE(pixels, file.convertToFormat(pixels.format()));
            QCOMPARE(icon.actualSize(QSize(side, side) / 2), QSize(side, side) / 2);
        }
        // Larger than the largest file: the largest, not enlarged, one pixel for one.
        QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
    }

    void theWindowPaintsTheDoubleSizePictures()
    {
        QWidget* client = fixture().window().centralWidget();
        QCOMPARE(client->devicePixelRatioF(), 2.0);

        // Spots of the painting that no control covers, in device pixels.
        const QImage shown = client->grab().toImage();
        const QImage painting(doubleSizeResource(qtString(kPainting)));
        QCOMPARE(shown.size(), QSize(kClientWidth, kClientHeight) * 2);
        for (const QPoint spot : {QPoint(4, 4), QPoint(601, 81), QPoint(1535, 999), QPoint(1000, 961)})
            QCOMPARE(shown.pixelColor(spot), painting.pixelColor(spot));

        for (const ui::ControlId id : {ui::ControlId::kanaAiButton, ui::ControlId::searchButton}) {
            QWidget* button = fixture().widget(id);
            const ControlLayout& layout = *std::ranges::find(kLayout, id, &ControlLayout::id);
            const QImage face(doubleSizeResource(qtString(layout.picture)));
            const QImage grabbed = button->grab().toImage();
            // The face shows the middle of the picture, placed in whole logical
            // pixels; inside the bevel, device pixel for device pixel.
            const QPoint offset(2 * ((face.width() / 2 - button->width()) / 2),
                                2 * ((face.height() / 2 - button->height()) / 2));
            for (const QPoint spot : {QPoint(8, 8), QPoint(grabbed.width() / 2, grabbed.height() / 2),
                                      QPoint(grabbed.width() - 9, grabbed.height() - 9)})
                QCOMPARE(grabbed.pixelColor(spot), face.pixelColor(spot + offset));
        }
    }
};

QTEST_MAIN(SharpPicturesTest)
#include "sharp_pictures_test.moc"
