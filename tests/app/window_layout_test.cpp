// The window as it opens: every control of the layout table at its place,
// of its kind, in its font and colours; the painting, the menus, the focus
// order and the input-method switch.
#include <set>

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/control_widgets.h"
#include "app/latin_line_edit.h"
#include "app/notes_box.h"
#include "app/picture_button.h"
#include "app/rounded_rectangle.h"
#include "window_test_case.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

// The widget each control shows as.
enum class Widget { lineEdit, notesBox, list, label, pictureButton, captionButton, shape };

// Each case casts to the class that kind stands for and lets the pointer convert to bool, so a
// null cast gives false. Qt classes use qobject_cast; NotesBox, PictureButton and RoundedRectangle
// use dynamic_cast.
bool isOfKind(QWidget* widget, Widget kind)
{
    switch (kind) {
    case Widget::lineEdit:
        return qobject_cast<QLineEdit*>(widget);
    case Widget::notesBox:
        return dynamic_cast<NotesBox*>(widget);
    case Widget::list:
        return qobject_cast<QListView*>(widget);
    case Widget::label:
        return qobject_cast<QLabel*>(widget);
    case Widget::pictureButton:
        return dynamic_cast<PictureButton*>(widget);
    case Widget::captionButton:
        return qobject_cast<QPushButton*>(widget);
    case Widget::shape:
        return dynamic_cast<RoundedRectangle*>(widget);
    }
    // Reached only if kind holds a value outside the listed enumerators.
    return false;
}

// The faces installed on every machine that builds the program.
const std::set<QString> kGothic{u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s};
// A control passes when the family its font resolves to is any one member of the set, so either
// face of a pair satisfies the check.
const std::set<QString> kMincho{u"ＭＳ Ｐ明朝"_s, u"IPAPMincho"_s};

// The window as designed, written out here rather than read from the layout
// table, so that a wrong value in that table fails.
struct ExpectedControl {
    std::optional<ui::ControlId> id;  // none: the search backdrop, a shape of the window only
    // The object name the window gives the widget. It tags the data row and is matched against the
    // central widget's children in theWindowHoldsNoControlBeyondTheExpectedOnes.
    const char* name;
    Widget kind;
    // Compared exactly with QWidget::geometry, which is in the parent's coordinates.
    QRect place;
    const std::set<QString>* faces;  // none: no text, no font to check
    // Compared exactly with the resolved point size; ignored when faces is null.
    double points;
    std::optional<QRgb> background;  // none: the system's colours, not checked
    const char16_t* text = u"";      // a label's or a button's text at start
    // True expects AlignHCenter and false AlignLeft. horizontalAlignment reports left for anything
    // but labels and line edits, so those other rows must keep false.
    bool centred = false;
};

using enum Widget;
using Id = ui::ControlId;
// An empty optional, so rows using it skip the background comparison.
constexpr std::optional<QRgb> kSystem;

// One row per child of the client area. Every lineEdit and notesBox row needs an id, because the
// input-method test dereferences it; only the shape row may have none.
const ExpectedControl kExpected[] = {
    {std::nullopt, "Shape1", shape, {640, 360, 113, 105}, nullptr, 0, 0x008080},  // a shape shows no text

    {Id::birthYearCaption, "label1(4)", label, {32, 136, 97, 25}, &kMincho, 11.25, kSystem, u"生　年", true},
    {Id::deathYearCaption, "label1(7)", label, {120, 136, 97, 25}, &kMincho, 11.25, kSystem, u"没　年", true},
    {Id::ageAtDeathCaption, "label1(1)", label, {200, 136, 97, 25}, &kMincho, 11.25, kSystem, u"享　年", true},
    {Id::birthplaceCaption, "label1(6)", label, {64, 184, 105, 25}, &kMincho, 11.25, kSystem, u"出身地", true},
    {Id::rankCaption, "label1(13)", label, {264, 184, 97, 25}, &kMincho, 11.25, kSystem, u"官位・役職", true},
    {Id::aliasCaption, "label1(9)", label, {112, 240, 185, 25}, &kMincho, 11.25, kSystem, u"別名・通称", true},
    {Id::notesCaption, "label1(0)", label, {240, 288, 97, 25}, &kMincho, 11.25, kSystem, u"事　項", true},
    {Id::blankCaption, "label1(14)", label, {224, 296, 97, 25}, &kMincho, 11.25, kSystem, u"", true},
    {Id::worksCaption, "label1(2)", label, {160, 368, 185, 25}, &kMincho, 11.25, kSystem, u"著作・編纂・作品", true},
    {Id::sayingsCaption, "label1(8)", label, {152, 416, 185, 25}, &kMincho, 11.25, kSystem, u"名言・故事成語", true},
    {Id::kinCaption, "label1(10)", label, {544, 472, 97, 25}, &kMincho, 11.25, kSystem, u"血　縁", true},
    {Id::relationCaption, "label1(11)", label, {640, 472, 97, 25}, &kMincho, 11.25, kSystem, u"関　係", true},
    {Id::queryPrompt, "lblken", label, {648, 440, 97, 25}, &kGothic, 9, kSystem, u"読みを入力", true},
    {Id::scratchName, "kname", label, {304, 232, 201, 33}, &kGothic, 9, kSystem},
    {Id::scratchNumber, "num", label, {8, 8, 33, 25}, &kGothic, 12, kSystem},
    {Id::scratchFile, "kfile", label, {304, 272, 201, 33}, &kGothic, 9, kSystem},

    {Id::categoryBox, "kubun", lineEdit, {48, 16, 89, 23}, &kGothic, 12, 0xE0E0E0, u"", true},
    {Id::readingBox, "yomi", lineEdit, {48, 64, 225, 20}, &kMincho, 9.75, 0xE0E0E0},
    {Id::nameBox, "namae", lineEdit, {48, 96, 193, 28}, &kMincho, 14.25, 0xE0E0E0},
    {Id::birthYearBox, "seinen", lineEdit, {48, 152, 65, 20}, &kGothic, 9.75, 0xE0E0E0},
    {Id::deathYearBox, "botunen", lineEdit, {136, 152, 65, 20}, &kMincho, 9.75, 0xE0E0E0},
    {Id::ageAtDeathBox, "kyounen", lineEdit, {224, 152, 49, 20}, &kMincho, 9.75, 0xE0E0E0},
    {Id::birthplaceBox, "gun", lineEdit, {48, 200, 153, 23}, &kMincho, 9.75, 0xE0E0E0},
    {Id::rankBox, "kani", lineEdit, {224, 200, 169, 23}, &kMincho, 9.75, 0xE0E0E0},
    {Id::aliasBox, "betu", lineEdit, {48, 256, 321, 23}, &kMincho, 9.75, 0xE0E0E0},
    {Id::notesBox, "bikou", notesBox, {48, 304, 473, 45}, &kMincho, 9.75, 0xE0E0E0},
    {Id::worksBox, "cho", lineEdit, {48, 384, 409, 23}, &kMincho, 9.75, 0xE0E0E0},
    {Id::sayingsBox, "mei", lineEdit, {48, 432, 409, 23}, &kMincho, 9.75, 0xE0E0E0},
    {Id::kinBox, "ketuen", lineEdit, {536, 488, 113, 20}, &kMincho, 9.75, 0xE0E0E0},
    {Id::relationBox, "kankei", lineEdit, {664, 488, 65, 20}, &kMincho, 9.75, 0xE0E0E0},

    {Id::namesList, "List1", list, {528, 24, 105, 434}, &kGothic, 9, 0xDDDDAA},
    {Id::resultsList, "List2", list, {528, 24, 105, 290}, &kGothic, 9, 0xFFE0C0},

    {Id::kanaAiButton, "Command2", pictureButton, {656, 48, 41, 41}, &kGothic, 9, 0xFFFFC0},
    {Id::kanaUoButton, "Command3", pictureButton, {696, 48, 41, 41}, &kGothic, 9, 0xFFFFC0},
    {Id::kanaKakoButton, "Command4", pictureButton, {656, 88, 41, 41}, &kGothic, 9, 0xFFFFC0},
    {Id::kanaSasoButton, "Command5", pictureButton, {696, 88, 41, 41}, &kGothic, 9, 0xC0C0C0},
    {Id::kanaTatoButton, "Command6", pictureButton, {656, 128, 41, 41}, &kGothic, 9, 0xFFFFC0},
    {Id::kanaNahiButton, "Command7", pictureButton, {696, 128, 41, 41}, &kGothic, 9, 0xFFFFC0},
    {Id::kanaFuhoButton, "Command8", pictureButton, {656, 168, 41, 41}, &kGothic, 9, 0xFFFFC0},
    {Id::kanaMamoButton, "Command9", pictureButton, {696, 168, 41, 41}, &kGothic, 9, 0xFFFFC0},
    {Id::kanaYawaButton, "Command10", pictureButton, {656, 208, 41, 41}, &kGothic, 9, 0xFFFFC0},

    {Id::newButton, "Command11", captionButton, {656, 264, 49, 33}, &kGothic, 9, 0xE0E0E0, u"新規"},
    {Id::registerButton, "Command13", captionButton, {712, 264, 49, 33}, &kGothic, 9, 0xE0E0E0, u"登録"},
    {Id::overwriteButton, "Command1", captionButton, {656, 304, 49, 33}, &kGothic, 9, 0xE0E0E0, u"上書"},
    {Id::deleteButton, "Command14", captionButton, {712, 304, 49, 33}, &kGothic, 9, 0xE0E0E0, u"削除"},

    {Id::searchButton, "Command12", pictureButton, {672, 368, 49, 33}, &kGothic, 9, 0xC0FFC0},
    {Id::queryBox, "kensaku", lineEdit, {648, 408, 97, 25}, &kGothic, 9.75, kSystem},
    {Id::erasList, "List3", list, {648, 368, 97, 88}, &kGothic, 9, 0xDDEEEE},
};

// New, Register, Overwrite and Delete, disabled at start.
constexpr Id kEditingButtons[] = {Id::newButton, Id::registerButton, Id::overwriteButton, Id::deleteButton};

// Masking drops the vertical bits, so a label aligned AlignCenter (HCenter | VCenter) compares
// equal to AlignHCenter. Widgets of any other class report AlignLeft.
Qt::Alignment horizontalAlignment(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->alignment() & Qt::AlignHorizontal_Mask;
    return Qt::AlignLeft;
}

// Returns steps + 1 names, the start's first, by pressing Tab on whichever widget holds focus each
// time. The first press goes to the focus widget, not to start, so start must already hold focus
// for the record to be true. Example: steps 25 yields 26 names, and a last name equal to the first
// shows the order wraps.
std::vector<QString> tabWalk(QWidget* start, std::size_t steps)
{
    // Recorded by name only, so two widgets sharing an object name could not be told apart in the
    // result.
    std::vector<QString> visited{start->objectName()};
    for (std::size_t i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    return visited;
}

}  // namespace

class WindowLayoutTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    // The row index is passed rather than the struct, since QTest columns need registered types;
    // the control's name tags the row so a failure names it.
    void everyControlHasItsPlaceKindFontAndColours_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < std::size(kExpected); ++row)
            QTest::addRow("%s", kExpected[row].name) << static_cast<int>(row);
    }

    void everyControlHasItsPlaceKindFontAndColours()
    {
        QFETCH(int, row);
        const ExpectedControl& expected = kExpected[row];
        // Rows without an id resolve to the search backdrop.
        QWidget* widget = widgetOf(expected);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), expected.place);
        QVERIFY(isOfKind(widget, expected.kind));

        if (expected.faces) {
            // QFontInfo gives the family actually matched on this machine, not the one requested,
            // so a face that is not installed fails here.
            const QFontInfo font(widget->font());
            // The message prints the resolved family so a failure shows what was used instead.
            QVERIFY2(expected.faces->contains(font.family()), qPrintable(font.family()));
            // Every control that shows text is expected in a bold face.
            QVERIFY(font.bold());
            QCOMPARE(font.pointSizeF(), expected.points);
        }

        if (expected.background) {
            // Caption buttons paint their face from the Button role; every other kind, picture
            // buttons and the shape included, is checked on Base. Example: the shape row compares
            // Base with 0x008080.
            const QPalette::ColorRole role = expected.kind == captionButton ? QPalette::Button : QPalette::Base;
            QCOMPARE(widget->palette().color(role), QColor::fromRgb(*expected.background));
        }
        // Checked for every row, so lists, buttons and the shape must all report left.
        QCOMPARE(horizontalAlignment(widget), expected.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        // Labels must draw white text and leave their own background unfilled over what lies
        // beneath them.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(widget->palette().color(QPalette::WindowText), QColor(Qt::white));
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->text(), QString::fromUtf16(expected.text));
        }
        // Also covers picture buttons, whose text defaults to the empty string, so they must show
        // no caption.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), QString::fromUtf16(expected.text));
    }

    // Only direct children of the central widget count, and names go into sets: a nested widget is
    // not seen, two children with one name collapse into one entry, and an unnamed child adds an
    // empty name that fails the comparison.
    void theWindowHoldsNoControlBeyondTheExpectedOnes()
    {
        std::set<QString> shown;
        for (QWidget* child : fixture().window().centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            shown.insert(child->objectName());
        std::set<QString> expected;
        for (const ExpectedControl& control : kExpected)
            expected.insert(QString::fromLatin1(control.name));
        QCOMPARE(shown, expected);
    }

    // Walks the control table, skipping menu items, which have no widget, and compares each
    // widget's visibility and enabled state with the control model's. isVisibleTo answers relative
    // to the window, so the result does not depend on the window being on screen.
    void everyNamedControlIsShownByOneWidgetInItsStateAtStart()
    {
        for (const ui::ControlRow& row : ui::kControls) {
            if (row.kind == ui::ControlKind::menuItem)
                continue;
            const ui::Control& control = fixture().controls().control(row.id);
            QWidget* widget = fixture().widget(row.id);
            QVERIFY2(widget, row.name.data());
            QCOMPARE(widget->isVisibleTo(&fixture().window()), control.visible());
            QCOMPARE(widget->isEnabled(), control.enabled());
        }
        // What a user sees right after start.
        QVERIFY(fixture().widget(ui::ControlId::namesList)->isVisible());
        // Only the names list shows at start; the results and eras lists share its area or the
        // search area and stay hidden.
        QVERIFY(!fixture().widget(ui::ControlId::resultsList)->isVisible());
        QVERIFY(!fixture().widget(ui::ControlId::erasList)->isVisible());
        // New is left out on purpose: it is the one editing button live at start.
        for (const Id editing : {Id::registerButton, Id::overwriteButton, Id::deleteButton})
            QVERIFY(!fixture().widget(editing)->isEnabled());
        QCOMPARE(qobject_cast<QLabel*>(fixture().widget(ui::ControlId::queryPrompt))->text(), u"読みを入力"_s);
        QCOMPARE(qobject_cast<QLabel*>(fixture().widget(ui::ControlId::birthYearCaption))->text(), u"生　年"_s);
        // Focus starts in the name box, which is where the tab walk below begins.
        QCOMPARE(QApplication::focusWidget(), fixture().widget(ui::ControlId::nameBox));
        auto* list1 = qobject_cast<QListView*>(fixture().widget(ui::ControlId::namesList));
        // The fixture starts with three people.
        QCOMPARE(list1->model()->rowCount(), 3);
        // Trimmed so only the name is compared, whatever padding the list puts around it.
        QCOMPARE(list1->model()->index(1, 0).data().toString().trimmed(),
                 QString::fromStdU16String(std::u16string(test::kListedNames[1])));
    }

    void theClientAreaIsFixedUnderTheMenuBarAndShowsThePaintingUnscaled()
    {
        Form1Window& window = fixture().window();
        QWidget* client = window.centralWidget();
        // The client area has the fixed design size, placed directly under the menu bar.
        QCOMPARE(client->size(), QSize(kClientWidth, kClientHeight));
        QCOMPARE(client->pos(), QPoint(0, window.menuBar()->height()));
        // Equal minimum and maximum sizes stop resizing, and the maximize button is removed as
        // well.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The title carries the reading shown and the count of people, three here.
        QCOMPARE(window.windowTitle(), u"Sumetora — あい (3人)"_s);

        // Spots that no control covers: the painting's own pixels, and the
        // background colour in the bottom row below the painting.
        const QImage shown = client->grab().toImage();
        // The painting is 803 by 500, so row 499 is its last and row 500 is the first below it,
        // where the client background colour shows.
        const QImage painting(qtString(kPainting));
        QCOMPARE(painting.size(), QSize(803, 500));
        // Each spot lies where no control covers the painting, so equal pixels show it is drawn
        // unscaled at the origin.
        for (const QPoint spot : {QPoint(2, 2), QPoint(300, 40), QPoint(767, 499), QPoint(500, 480)})
            QCOMPARE(shown.pixelColor(spot), painting.pixelColor(spot));
        QCOMPARE(shown.pixelColor(10, 500), QColor::fromRgb(kClientBackground));
    }

    void pictureButtonsShowTheMiddleOfTheirPictureAndNoText()
    {
        for (const auto& [id, resource] :
             {std::pair{Id::kanaAiButton, ":/kana1.png"}, std::pair{Id::searchButton, ":/search.png"}}) {
            auto* button = qobject_cast<QAbstractButton*>(fixture().widget(id));
            QVERIFY(button->text().isEmpty());
            const QImage picture(QString::fromLatin1(resource));
            const QImage shown = button->grab().toImage();
            // The picture is centred on the button, so a button pixel p shows picture pixel p +
            // offset. Example: a picture 9 pixels wider than a 41-pixel button gives (9) / 2 = 4,
            // so column 4 of the button shows column 8 of the picture.
            const QPoint middle(button->width() / 2, button->height() / 2);
            const QPoint offset((picture.width() - button->width()) / 2, (picture.height() - button->height()) / 2);
            // Inside the bevel, the face is the picture's middle, unscaled.
            for (const QPoint spot : {middle, QPoint(4, 4), QPoint(button->width() - 5, button->height() - 5)})
                QCOMPARE(shown.pixelColor(spot), picture.pixelColor(spot + offset));
        }
    }

    // Drop-downs only, each with its access key, so that the arrow keys reach every command.
    void theMenuBarHoldsTheFileEditSearchViewAndUsageMenus()
    {
        const QList<QAction*> bar = fixture().window().menuBar()->actions();
        const QStringList titles{u"ファイル(&F)"_s, u"編集(&E)"_s, u"検索オプション(&S)"_s, u"表示(&V)"_s,
                                 u"使い方(&H)"_s};
        // The bar holds exactly these five titles, in this order.
        QCOMPARE(bar.size(), titles.size());
        for (qsizetype i = 0; i < bar.size(); ++i) {
            QCOMPARE(bar[i]->text(), titles[i]);
            // Each title must open a drop-down, not act as a command on its own.
            QVERIFY(bar[i]->menu());
        }

        const QList<QAction*> edit = bar[1]->menu()->actions();
        QCOMPARE(edit.size(), 2);
        QCOMPARE(edit[0]->text(), u"元に戻す"_s);
        QCOMPARE(edit[0]->objectName(), u"mnuundo"_s);
        QCOMPARE(edit[0]->shortcuts(), QList<QKeySequence>{QKeySequence(u"Ctrl+Z"_s)});
        QCOMPARE(edit[1]->text(), u"やり直す"_s);
        QCOMPARE(edit[1]->objectName(), u"mnuredo"_s);
        QCOMPARE(edit[1]->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(u"Ctrl+Y"_s), QKeySequence(u"Ctrl+Shift+Z"_s)}));
        // Undo and redo start disabled because there is no history yet.
        QVERIFY2(!edit[0]->isEnabled() && !edit[1]->isEnabled(), "nothing to undo or redo at start");
        const QList<QAction*> usage = bar[4]->menu()->actions();
        QCOMPARE(usage.size(), 1);
        QCOMPARE(usage[0]->text(), u"使い方"_s);
        QCOMPARE(usage[0]->shortcut(), QKeySequence(Qt::Key_F1));

        // The view menu: the size, a separator, back and forward, a separator, the timeline.
        const QList<QAction*> view = bar[3]->menu()->actions();
        const QStringList viewCaptions{u"拡大"_s, u"縮小"_s, u"標準の大きさ"_s, QString(),
                                       u"戻る"_s, u"進む"_s, QString(),         u"年表"_s};
        // Aligned index by index with viewCaptions; separators carry an empty list.
        const QList<QList<QKeySequence>> viewKeys{{QKeySequence(u"Ctrl+="_s), QKeySequence(u"Ctrl++"_s)},
                                                  {QKeySequence(u"Ctrl+-"_s)},
                                                  {QKeySequence(u"Ctrl+0"_s)},
                                                  {},
                                                  {QKeySequence(Qt::ALT | Qt::Key_Left)},
                                                  {QKeySequence(Qt::ALT | Qt::Key_Right)},
                                                  {},
                                                  {QKeySequence(u"Ctrl+T"_s)}};
        QCOMPARE(view.size(), viewCaptions.size());
        for (qsizetype i = 0; i < view.size(); ++i) {
            QCOMPARE(view[i]->text(), viewCaptions[i]);
            // An empty caption in the table stands for a separator, so both lists must agree on
            // where separators fall.
            QCOMPARE(view[i]->isSeparator(), viewCaptions[i].isEmpty());
            QCOMPARE(view[i]->shortcuts(), viewKeys[i]);
        }
        // At the designed size, with nobody shown yet.
        QVERIFY(view[0]->isEnabled());
        // Indexes 1, 2, 4 and 5 are zoom out, standard size, back and forward; the timeline at 7
        // is not checked.
        for (const qsizetype off : {1, 2, 4, 5})
            QVERIFY(!view[off]->isEnabled());

        const QList<QAction*> fileItems = bar[0]->menu()->actions();
        // Six import and export items, copy, a separator, then quit.
        QCOMPARE(fileItems.size(), 9);
        QCOMPARE(fileItems[0]->text(), u"CSVに書き出す…"_s);
        QCOMPARE(fileItems[1]->text(), u"CSVから読み込む…"_s);
        QCOMPARE(fileItems[2]->text(), u"CSVで置き換える…"_s);
        QCOMPARE(fileItems[3]->text(), u"Excelブックに書き出す…"_s);
        QCOMPARE(fileItems[4]->text(), u"Excelブックから読み込む…"_s);
        QCOMPARE(fileItems[5]->text(), u"Excelブックで置き換える…"_s);
        QCOMPARE(fileItems[6]->text(), u"人物をコピー"_s);
        QCOMPARE(fileItems[6]->shortcut(), QKeySequence(u"Ctrl+Shift+C"_s));
        QVERIFY(fileItems[7]->isSeparator());
        QCOMPARE(fileItems[8]->text(), u"終了"_s);
        QCOMPARE(fileItems[8]->objectName(), u"mnuend"_s);
        QCOMPARE(fileItems[8]->shortcut(), QKeySequence(u"Ctrl+Q"_s));

        const QStringList names{u"mnuyomi"_s, u"mnunamae"_s, u"mnujidai"_s, u"mnugoku"_s,
                                u"mnubetu"_s, u"mnucho"_s,   u"mnuzen"_s,   u"mnuseizon"_s};
        const QStringList captions{u"読み検索"_s, u"名前検索"_s, u"時代検索"_s,   u"語句検索"_s,
                                   u"別名検索"_s, u"著作検索"_s, u"全項目検索"_s, u"生存年検索"_s};
        const QList<QAction*> items = bar[2]->menu()->actions();
        // The modes, a separator, then the people who lived beside the one shown.
        QCOMPARE(items.size(), names.size() + 2);
        // With eight modes, index 8 is the separator and index 9 the contemporaries command.
        QVERIFY(items[names.size()]->isSeparator());
        const QAction* contemporaries = items[names.size() + 1];
        QCOMPARE(contemporaries->text(), u"同時代の人物"_s);
        QCOMPARE(contemporaries->shortcut(), QKeySequence(u"Ctrl+J"_s));
        // The contemporaries item is a plain command, outside the checkable modes.
        QVERIFY(!contemporaries->isCheckable());
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(items[i]->text(), captions[i]);
            QVERIFY(items[i]->isEnabled() && items[i]->isCheckable() && !items[i]->isSeparator());
            // Only the first mode, the reading search, is checked at start.
            QCOMPARE(items[i]->isChecked(), i == 0);  // the reading search at start
            // An exclusive group means checking one mode unchecks the one checked before.
            QVERIFY(items[i]->actionGroup() && items[i]->actionGroup()->isExclusive());
            QVERIFY(items[i]->shortcut().isEmpty());
        }
    }

    void tabFollowsTheFocusOrderPassingOverHiddenAndDisabledControls()
    {
        // At start 新規 is the only live editing button, and List2, List3,
        // ketuen and kankei are hidden.
        const std::vector<QString> atStart{
            u"namae"_s,     u"yomi"_s,     u"kubun"_s,    u"seinen"_s,    u"botunen"_s,  u"gun"_s,      u"kani"_s,
            u"betu"_s,      u"bikou"_s,    u"cho"_s,      u"mei"_s,       u"List1"_s,    u"Command2"_s, u"Command3"_s,
            u"Command4"_s,  u"Command5"_s, u"Command6"_s, u"Command7"_s,  u"Command8"_s, u"Command9"_s, u"Command10"_s,
            u"Command12"_s, u"kensaku"_s,  u"kyounen"_s,  u"Command11"_s, u"namae"_s};
        // The walk begins at namae, which holds focus at start, and ends on namae again after the
        // wrap.
        QCOMPARE(tabWalk(fixture().widget(ui::ControlId::nameBox), atStart.size() - 1), atStart);

        // Enabling all four editing buttons shows where each disabled button sits in the order.
        for (const Id editing : kEditingButtons)
            fixture().widget(editing)->setEnabled(true);
        const std::vector<QString> withEditing{
            u"namae"_s,    u"Command1"_s, u"yomi"_s,      u"kubun"_s,     u"seinen"_s,    u"botunen"_s,
            u"gun"_s,      u"kani"_s,     u"betu"_s,      u"bikou"_s,     u"cho"_s,       u"mei"_s,
            u"List1"_s,    u"Command2"_s, u"Command3"_s,  u"Command4"_s,  u"Command5"_s,  u"Command6"_s,
            u"Command7"_s, u"Command8"_s, u"Command9"_s,  u"Command10"_s, u"Command12"_s, u"Command13"_s,
            u"kensaku"_s,  u"kyounen"_s,  u"Command11"_s, u"Command14"_s, u"namae"_s};
        // tabWalk reads focus from the application, so focus is put back on the start widget
        // first.
        fixture().widget(ui::ControlId::nameBox)->setFocus();
        QCOMPARE(tabWalk(fixture().widget(ui::ControlId::nameBox), withEditing.size() - 1), withEditing);
    }

    void theInputMethodIsOffOnlyInTheYearAndAgeBoxes()
    {
        const std::set<Id> latin{Id::birthYearBox, Id::deathYearBox, Id::ageAtDeathBox};
        for (const ExpectedControl& control : kExpected) {
            // Only text boxes take input-method state; the other kinds are skipped.
            if (control.kind != lineEdit && control.kind != notesBox)
                continue;
            // Safe to dereference, since every lineEdit and notesBox row has an id.
            QWidget* box = fixture().widget(*control.id);
            // The widget answers the query itself, which is what an input method sees.
            QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
            QCoreApplication::sendEvent(box, &query);
            const bool off = latin.contains(*control.id);
            // Input methods are off exactly in the three year and age boxes, on in every other
            // box.
            QVERIFY2(query.value(Qt::ImEnabled).toBool() != off, control.name);
            const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
            // The Latin-only hint must match the same three boxes.
            QCOMPARE(hints.testFlag(Qt::ImhLatinOnly), off);
        }
    }

private:
    // Maps a table row to its widget, using the backdrop for the one row without an id.
    QWidget* widgetOf(const ExpectedControl& control)
    {
        return control.id ? fixture().widget(*control.id) : fixture().searchBackdrop();
    }
};

// Builds the application and runs the private slots in declaration order.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
