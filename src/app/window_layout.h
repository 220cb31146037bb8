#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "ui/control_table.h"

namespace sumetora::app {

// The window's client area in pixels at 96 dpi.
inline constexpr int kClientWidth = 768;
inline constexpr int kClientHeight = 501;
inline constexpr std::uint32_t kClientBackground = 0x404040;
inline constexpr std::string_view kPainting = ":/painting.jpg";

// Both faces are bold proportional Japanese faces.
enum class Face { gothic, mincho };

enum Option : unsigned {
    centred = 1,     // text centred in the box
    latinInput = 2,  // the Japanese input method stays off in the box
    multiLine = 4,   // a text box of several lines
};

// Where and how the widget of one named control shows.
struct ControlLayout {
    ui::ControlId id;
    int x, y, width, height;  // in the client area
    Face face;
    double points;
    std::optional<std::uint32_t> background;  // 0xRRGGBB; none: the system's colours
    // What a screen reader calls the control. Empty for labels and caption
    // buttons, which are called by the caption they show.
    std::string_view accessibleName;
    std::string_view picture = {};  // a button's picture (a resource); a button without one shows its caption
    unsigned options = 0;
    std::optional<ui::ControlId> captionOf = {};  // a label: the box it captions (its buddy)
};

enum class WidgetKind { lineEdit, notesBox, list, label, pictureButton, captionButton };

// The widget follows from the control's kind, so no row can give a control a
// widget of another kind.
constexpr WidgetKind widgetKind(const ControlLayout& row)
{
    switch (ui::controlRow(row.id).kind) {
    case ui::ControlKind::textBox:
        return (row.options & multiLine) ? WidgetKind::notesBox : WidgetKind::lineEdit;
    case ui::ControlKind::listBox:
        return WidgetKind::list;
    case ui::ControlKind::label:
        return WidgetKind::label;
    case ui::ControlKind::button:
        return row.picture.empty() ? WidgetKind::captionButton : WidgetKind::pictureButton;
    case ui::ControlKind::menuItem:
        break;
    }
    throw std::logic_error("a menu item has no place in the client area");
}

// The rounded rectangle behind the search area: a shape of the window, not a
// control of its logic.
struct ShapeLayout {
    std::string_view name;
    int x, y, width, height;
    std::uint32_t fill;
    std::string_view accessibleName;
};
inline constexpr ShapeLayout kSearchBackdrop{"Shape1", 640, 360, 113, 105, 0x008080, "検索欄"};

inline constexpr std::uint32_t kFieldBackground = 0xE0E0E0;
inline constexpr std::uint32_t kKanaFace = 0xFFFFC0;
inline constexpr std::uint32_t kEditingButtonFace = 0xE0E0E0;

// Rows from the bottom of the stacking order to the top, above the search
// backdrop. Labels lie under every box and button (their captions overlap
// the boxes' top edges), and List3 over the search area.
// clang-format off
namespace layout {
using Id = ui::ControlId;
inline constexpr auto kLayout = std::to_array<ControlLayout>({

    {Id::birthYearCaption, 32, 136, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::birthYearBox},
    {Id::deathYearCaption, 120, 136, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::deathYearBox},
    {Id::ageAtDeathCaption, 200, 136, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::ageAtDeathBox},
    {Id::birthplaceCaption, 64, 184, 105, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::birthplaceBox},
    {Id::rankCaption, 264, 184, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::rankBox},
    {Id::aliasCaption, 112, 240, 185, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::aliasBox},
    {Id::notesCaption, 240, 288, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::notesBox},
    {Id::blankCaption, 224, 296, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred},
    {Id::worksCaption, 160, 368, 185, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::worksBox},
    {Id::sayingsCaption, 152, 416, 185, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::sayingsBox},
    {Id::kinCaption, 544, 472, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::kinBox},
    {Id::relationCaption, 640, 472, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, Id::relationBox},
    {Id::queryPrompt, 648, 440, 97, 25, Face::gothic, 9, std::nullopt, {}, {}, centred, Id::queryBox},
    {Id::scratchName, 304, 232, 201, 33, Face::gothic, 9, std::nullopt, {}},
    {Id::scratchNumber, 8, 8, 33, 25, Face::gothic, 12, std::nullopt, {}},
    {Id::scratchFile, 304, 272, 201, 33, Face::gothic, 9, std::nullopt, {}},

    {Id::categoryBox, 48, 16, 89, 23, Face::gothic, 12, kFieldBackground, "区分", {}, centred},
    {Id::readingBox, 48, 64, 225, 20, Face::mincho, 9.75, kFieldBackground, "読み"},
    {Id::nameBox, 48, 96, 193, 28, Face::mincho, 14.25, kFieldBackground, "名前"},
    {Id::birthYearBox, 48, 152, 65, 20, Face::gothic, 9.75, kFieldBackground, "生年", {}, latinInput},
    {Id::deathYearBox, 136, 152, 65, 20, Face::mincho, 9.75, kFieldBackground, "没年", {}, latinInput},
    {Id::ageAtDeathBox, 224, 152, 49, 20, Face::mincho, 9.75, kFieldBackground, "享年", {}, latinInput},
    {Id::birthplaceBox, 48, 200, 153, 23, Face::mincho, 9.75, kFieldBackground, "出身地"},
    {Id::rankBox, 224, 200, 169, 23, Face::mincho, 9.75, kFieldBackground, "官位・役職"},
    {Id::aliasBox, 48, 256, 321, 23, Face::mincho, 9.75, kFieldBackground, "別名・通称"},
    {Id::notesBox, 48, 304, 473, 45, Face::mincho, 9.75, kFieldBackground, "事項", {}, multiLine},
    {Id::worksBox, 48, 384, 409, 23, Face::mincho, 9.75, kFieldBackground, "著作・編纂・作品"},
    {Id::sayingsBox, 48, 432, 409, 23, Face::mincho, 9.75, kFieldBackground, "名言・故事成語"},
    {Id::kinBox, 536, 488, 113, 20, Face::mincho, 9.75, kFieldBackground, "血縁"},
    {Id::relationBox, 664, 488, 65, 20, Face::mincho, 9.75, kFieldBackground, "関係"},

    {Id::namesList, 528, 24, 105, 434, Face::gothic, 9, 0xDDDDAA, "人名一覧"},
    {Id::resultsList, 528, 24, 105, 290, Face::gothic, 9, 0xFFE0C0, "検索結果"},

    {Id::kanaAiButton, 656, 48, 41, 41, Face::gothic, 9, kKanaFace, "あい", ":/kana1.png"},
    {Id::kanaUoButton, 696, 48, 41, 41, Face::gothic, 9, kKanaFace, "うお", ":/kana2.png"},
    {Id::kanaKakoButton, 656, 88, 41, 41, Face::gothic, 9, kKanaFace, "かこ", ":/kana3.png"},
    {Id::kanaSasoButton, 696, 88, 41, 41, Face::gothic, 9, 0xC0C0C0, "さそ", ":/kana4.png"},
    {Id::kanaTatoButton, 656, 128, 41, 41, Face::gothic, 9, kKanaFace, "たと", ":/kana5.png"},
    {Id::kanaNahiButton, 696, 128, 41, 41, Face::gothic, 9, kKanaFace, "なひ", ":/kana6.png"},
    {Id::kanaFuhoButton, 656, 168, 41, 41, Face::gothic, 9, kKanaFace, "ふほ", ":/kana7.png"},
    {Id::kanaMamoButton, 696, 168, 41, 41, Face::gothic, 9, kKanaFace, "まも", ":/kana8.png"},
    {Id::kanaYawaButton, 656, 208, 41, 41, Face::gothic, 9, kKanaFace, "やわ", ":/kana9.png"},

    {Id::newButton, 656, 264, 49, 33, Face::gothic, 9, kEditingButtonFace, {}},
    {Id::registerButton, 712, 264, 49, 33, Face::gothic, 9, kEditingButtonFace, {}},
    {Id::overwriteButton, 656, 304, 49, 33, Face::gothic, 9, kEditingButtonFace, {}},
    {Id::deleteButton, 712, 304, 49, 33, Face::gothic, 9, kEditingButtonFace, {}},

    {Id::searchButton, 672, 368, 49, 33, Face::gothic, 9, 0xC0FFC0, "検索", ":/search.png"},
    {Id::queryBox, 648, 408, 97, 25, Face::gothic, 9.75, std::nullopt, "検索語"},
    {Id::erasList, 648, 368, 97, 88, Face::gothic, 9, 0xDDEEEE, "時代一覧"},
});
}  // namespace layout
// clang-format on
using layout::kLayout;

constexpr bool eachControlPlacedOnce()
{
    for (const ui::ControlRow& control : ui::kControls) {
        int rows = 0;
        for (const ControlLayout& row : kLayout)
            rows += row.id == control.id ? 1 : 0;
        if (rows != (control.kind == ui::ControlKind::menuItem ? 0 : 1))
            return false;
    }
    return true;
}
static_assert(eachControlPlacedOnce(), "every control but the menu items has one row");

constexpr bool everyRowHasAWidget()
{
    for (const ControlLayout& row : kLayout)
        widgetKind(row);  // cannot be evaluated for a menu item
    return true;
}
static_assert(everyRowHasAWidget());

// Where the Tab key goes next; hidden and disabled controls are passed over.
namespace focus {
using enum ui::ControlId;
// clang-format off
inline constexpr auto kFocusOrder = std::to_array<ui::ControlId>({
    nameBox, overwriteButton, readingBox, categoryBox, birthYearBox, deathYearBox, birthplaceBox, rankBox, aliasBox,
    notesBox, worksBox, sayingsBox, kinBox, relationBox, namesList, kanaAiButton, kanaUoButton, kanaKakoButton,
    kanaSasoButton, kanaTatoButton, kanaNahiButton, kanaFuhoButton, kanaMamoButton, kanaYawaButton, searchButton,
    registerButton, resultsList, queryBox, erasList, ageAtDeathBox, newButton, deleteButton,
});
// clang-format on
}  // namespace focus
using focus::kFocusOrder;

inline constexpr ui::ControlId kFirstFocus = ui::ControlId::nameBox;

// The menu bar holds drop-downs only, so that the arrow keys reach every
// command, each with its access key (Alt+F ...): the ファイル drop-down (CSV
// and Excel workbook export and import, copying the person shown, the exit
// command), the 編集 drop-down (undo and redo), one drop-down of the search
// modes (their items in the order of the modes, search_mode_words.h), the
// 表示 drop-down and the 使い方 drop-down.
inline constexpr std::string_view kFileMenu = "mnufile";
inline constexpr std::string_view kFileMenuTitle = "ファイル(&F)";
struct MenuItemRow {
    ui::MenuItemId id;
    std::string_view key = {};
    bool separatorBefore = false;
};
inline constexpr std::array kFileMenuItems{
    MenuItemRow{ui::ControlId::exportItem},
    MenuItemRow{ui::ControlId::importItem},
    MenuItemRow{ui::ControlId::replaceItem},
    MenuItemRow{ui::ControlId::xlsxExportItem},
    MenuItemRow{ui::ControlId::xlsxImportItem},
    MenuItemRow{ui::ControlId::xlsxReplaceItem},
    MenuItemRow{ui::ControlId::copyPersonItem, "Ctrl+Shift+C"},
    MenuItemRow{ui::ControlId::exitItem, "Ctrl+Q", true},
};
inline constexpr std::string_view kSearchMenu = "mnuken";
inline constexpr std::string_view kSearchMenuTitle = "検索オプション(&S)";
// Below the modes, after a line: the people who lived beside the one shown.
inline constexpr MenuItemRow kContemporariesCommand{ui::ControlId::contemporariesItem, "Ctrl+J"};

// Keys of the desktop's habits, beside the menus' own.
inline constexpr std::string_view kMenuBarKey = "F10";

// The 表示 drop-down, right of the search modes: the window's size, then
// going back and forward through the people shown. Each item with its keys.
struct ViewItem {
    ui::MenuItemId item;
    std::array<std::string_view, 2> keys;
    bool separatorBefore = false;
};
inline constexpr std::string_view kViewMenu = "mnuhyouji";
inline constexpr std::string_view kViewMenuTitle = "表示(&V)";
// clang-format off
inline constexpr auto kViewItems = std::to_array<ViewItem>({
    {ui::ControlId::zoomInItem, {"Ctrl+=", "Ctrl++"}},
    {ui::ControlId::zoomOutItem, {"Ctrl+-"}},
    {ui::ControlId::standardSizeItem, {"Ctrl+0"}},
    {ui::ControlId::backItem, {"Alt+Left"}, true},
    {ui::ControlId::forwardItem, {"Alt+Right"}},
    {ui::ControlId::timelineItem, {"Ctrl+T"}, true},
});
// clang-format on

// The 編集 drop-down, written as the 表示 one. A text box takes Ctrl+Z and
// the redo keys first while it has typing of its own to take back or make
// again (form1_window.cpp).
inline constexpr std::string_view kEditMenu = "mnuedit";
inline constexpr std::string_view kEditMenuTitle = "編集(&E)";
// clang-format off
inline constexpr auto kEditItems = std::to_array<ViewItem>({
    {ui::ControlId::undoItem, {"Ctrl+Z"}},
    {ui::ControlId::redoItem, {"Ctrl+Y", "Ctrl+Shift+Z"}},
});
// clang-format on

// The last drop-down of the menu bar, with the command that opens the page on
// how to use the window.
inline constexpr std::string_view kUsageMenu = "mnuhelp";
inline constexpr std::string_view kUsageMenuTitle = "使い方(&H)";
inline constexpr ui::MenuItemId kUsageCommand = ui::ControlId::usageItem;
inline constexpr std::string_view kUsageKey = "F1";
inline constexpr std::string_view kUsagePage = ":/usage.html";

// Keys that take the user to the query box, as in a browser's address bar.
inline constexpr std::array<std::string_view, 2> kFindKeys{"Ctrl+F", "Ctrl+L"};
// The key that leaves the era list without picking an era.
inline constexpr std::string_view kLeaveKey = "Escape";

}  // namespace sumetora::app
