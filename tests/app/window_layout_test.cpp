// The window as it opens: every control of the layout table at its place,
// of its kind, in its font and colours; the painting, the menus, the focus
// order and the input-method switch.
#include <set>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/application_setup.h"
#include "app/control_widgets.h"
#include "app/latin_line_edit.h"
#include "app/notes_box.h"
#include "app/picture_button.h"
#include "app/rounded_rectangle.h"
#include "window_fixture.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

bool isOfKind(QWidget* widget, WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::lineEdit:
        return qobject_cast<QLineEdit*>(widget);
    case WidgetKind::notesBox:
        return dynamic_cast<NotesBox*>(widget);
    case WidgetKind::list:
        return qobject_cast<QListView*>(widget);
    case WidgetKind::label:
        return qobject_cast<QLabel*>(widget);
    case WidgetKind::pictureButton:
        return dynamic_cast<PictureButton*>(widget);
    case WidgetKind::captionButton:
        return qobject_cast<QPushButton*>(widget);
    case WidgetKind::shape:
        return dynamic_cast<RoundedRectangle*>(widget);
    }
    return false;
}

// The faces installed on every machine that builds the program.
const std::set<QString> kProportionalFaces[] = {{u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s}, {u"ＭＳ Ｐ明朝"_s, u"IPAPMincho"_s}};

std::vector<QString> tabWalk(QWidget* start, std::size_t steps)
{
    std::vector<QString> visited{start->objectName()};
    for (std::size_t i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    return visited;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    void init() { fixture_ = std::make_unique<test::WindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void everyControlHasItsPlaceKindFontAndColours_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < kLayout.size(); ++row)
            QTest::addRow("%s", kLayout[row].name.data()) << static_cast<int>(row);
    }

    void everyControlHasItsPlaceKindFontAndColours()
    {
        QFETCH(int, row);
        const ControlLayout& layout = kLayout[static_cast<std::size_t>(row)];
        QWidget* widget = fixture_->widget(layout.name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), QRect(layout.x, layout.y, layout.width, layout.height));
        QVERIFY(isOfKind(widget, layout.kind));

        const QFontInfo font(widget->font());
        QVERIFY2(kProportionalFaces[static_cast<int>(layout.face)].contains(font.family()), qPrintable(font.family()));
        QVERIFY(font.bold());
        QCOMPARE(font.pointSizeF(), layout.points);

        if (layout.background) {
            const QPalette::ColorRole role = layout.kind == WidgetKind::captionButton ? QPalette::Button : QPalette::Base;
            QCOMPARE(widget->palette().color(role), QColor::fromRgb(*layout.background));
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(widget->palette().color(QPalette::WindowText), QColor(Qt::white));
            QVERIFY(!label->autoFillBackground());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), layout.kind == WidgetKind::captionButton ? qtString(layout.content) : QString());
    }

    void everyNamedControlIsShownByOneWidgetInItsStateAtStart()
    {
        fixture_->controls().visit([this](ui::Control& control) {
            if (control.kind() == ui::ControlKind::menuItem)
                return;
            QWidget* widget = fixture_->widget(control.name());
            QVERIFY2(widget, control.name().c_str());
            QCOMPARE(widget->isVisibleTo(&fixture_->window()), control.visible());
            QCOMPARE(widget->isEnabled(), control.enabled());
        });
        // What a user sees right after start.
        QVERIFY(fixture_->widget("List1")->isVisible());
        QVERIFY(!fixture_->widget("List2")->isVisible());
        QVERIFY(!fixture_->widget("List3")->isVisible());
        for (const char* editing : {"Command11", "Command13", "Command1", "Command14"})
            QVERIFY(!fixture_->widget(editing)->isEnabled());
        QCOMPARE(qobject_cast<QLabel*>(fixture_->widget("lblken"))->text(), u"読みを入力"_s);
        QCOMPARE(qobject_cast<QLabel*>(fixture_->widget("label1(4)"))->text(), u"生　年"_s);
        QCOMPARE(QApplication::focusWidget(), fixture_->widget("namae"));
        auto* list1 = qobject_cast<QListView*>(fixture_->widget("List1"));
        QCOMPARE(list1->model()->rowCount(), 3);
        QCOMPARE(list1->model()->index(1, 0).data().toString().trimmed(), QString::fromStdU16String(std::u16string(test::kListedNames[1])));
    }

    void theClientAreaIsFixedUnderTheMenuBarAndShowsThePaintingUnscaled()
    {
        Form1Window& window = fixture_->window();
        QWidget* client = window.centralWidget();
        QCOMPARE(client->size(), QSize(kClientWidth, kClientHeight));
        QCOMPARE(client->pos(), QPoint(0, window.menuBar()->height()));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.windowTitle(), u"Sumetora"_s);

        // Spots that no control covers: the painting's own pixels, and the
        // background colour in the bottom row below the painting.
        const QImage shown = client->grab().toImage();
        const QImage painting(qtString(kPainting));
        QCOMPARE(painting.size(), QSize(803, 500));
        for (const QPoint spot : {QPoint(2, 2), QPoint(300, 40), QPoint(767, 499), QPoint(500, 480)})
            QCOMPARE(shown.pixelColor(spot), painting.pixelColor(spot));
        QCOMPARE(shown.pixelColor(10, 500), QColor::fromRgb(kClientBackground));
    }

    void pictureButtonsShowTheMiddleOfTheirPictureAndNoText()
    {
        for (const char* name : {"Command2", "Command12"}) {
            auto* button = qobject_cast<QAbstractButton*>(fixture_->widget(name));
            QVERIFY(button->text().isEmpty());
            const ControlLayout& layout = *std::ranges::find(kLayout, std::string_view(name), &ControlLayout::name);
            const QImage picture(qtString(layout.content));
            const QImage shown = button->grab().toImage();
            const QPoint middle(button->width() / 2, button->height() / 2);
            const QPoint offset((picture.width() - button->width()) / 2, (picture.height() - button->height()) / 2);
            // Inside the bevel, the face is the picture's middle, unscaled.
            for (const QPoint spot : {middle, QPoint(4, 4), QPoint(button->width() - 5, button->height() - 5)})
                QCOMPARE(shown.pixelColor(spot), picture.pixelColor(spot + offset));
        }
    }

    void theMenuBarHoldsTheSearchModesThenTheExitAndUndoCommands()
    {
        const QList<QAction*> bar = fixture_->window().menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), u"検索オプション"_s);
        QVERIFY(bar[0]->menu());
        QCOMPARE(bar[1]->text(), u"終了"_s);
        QVERIFY(!bar[1]->menu());
        QCOMPARE(bar[1]->objectName(), u"mnuend"_s);
        QCOMPARE(bar[2]->text(), u"元に戻す"_s);
        QVERIFY(!bar[2]->menu());
        QCOMPARE(bar[2]->objectName(), u"mnuundo"_s);
        QCOMPARE(bar[2]->shortcut(), QKeySequence(QKeySequence::Undo));
        QVERIFY2(!bar[2]->isEnabled(), "nothing to undo at start");

        const QStringList names{u"mnuyomi"_s, u"mnunamae"_s, u"mnujidai"_s, u"mnugoku"_s, u"mnubetu"_s, u"mnucho"_s};
        const QStringList captions{u"読み検索"_s, u"名前検索"_s, u"時代検索"_s, u"語句検索"_s, u"別名検索"_s, u"著作検索"_s};
        const QList<QAction*> items = bar[0]->menu()->actions();
        QCOMPARE(items.size(), names.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(items[i]->text(), captions[i]);
            QVERIFY(items[i]->isEnabled() && !items[i]->isCheckable() && !items[i]->isSeparator());
            QVERIFY(items[i]->shortcut().isEmpty());
        }
    }

    void tabFollowsTheFocusOrderPassingOverHiddenAndDisabledControls()
    {
        std::vector<QString> expected;
        for (std::string_view name : kFocusOrder) {
            QWidget* widget = fixture_->widget(name);
            if (widget->isVisible() && widget->isEnabled())
                expected.push_back(qtString(name));
        }
        expected.push_back(expected.front());  // round to namae again
        QCOMPARE(expected[1], u"yomi"_s);      // Overwrite is disabled at start
        QCOMPARE(tabWalk(fixture_->widget("namae"), expected.size() - 1), expected);
    }

    void theInputMethodIsOffOnlyInTheYearAndAgeBoxes()
    {
        const std::set<std::string_view> latin{"seinen", "botunen", "kyounen"};
        for (const ControlLayout& layout : kLayout) {
            if (layout.kind != WidgetKind::lineEdit && layout.kind != WidgetKind::notesBox)
                continue;
            QWidget* box = fixture_->widget(layout.name);
            QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
            QCoreApplication::sendEvent(box, &query);
            const bool off = latin.contains(layout.name);
            QVERIFY2(query.value(Qt::ImEnabled).toBool() != off, layout.name.data());
            const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
            QCOMPARE(hints.testFlag(Qt::ImhLatinOnly), off);
        }
    }

private:
    std::unique_ptr<test::WindowFixture> fixture_;
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
