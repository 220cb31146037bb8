#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sumetora::app {

// The window's client area in pixels at 96 dpi.
inline constexpr int kClientWidth = 768;
inline constexpr int kClientHeight = 501;
inline constexpr std::uint32_t kClientBackground = 0x404040;
inline constexpr std::string_view kPainting = ":/painting.jpg";
inline constexpr std::string_view kCaption = "Sumetora";

enum class WidgetKind { lineEdit, notesBox, list, label, pictureButton, captionButton, shape };

// Both faces are bold proportional Japanese faces.
enum class Face { gothic, mincho };

enum Option : unsigned {
    centred = 1,     // text centred in the box
    latinInput = 2,  // the Japanese input method stays off in the box
};

struct ControlLayout {
    std::string_view name;  // the named control it shows (objectName of its widget)
    WidgetKind kind;
    int x, y, width, height;  // in the client area
    Face face;
    double points;
    std::optional<std::uint32_t> background;  // 0xRRGGBB; none: the system's colours
    // What a screen reader calls the control. Empty for labels and caption
    // buttons, which are called by the caption they show.
    std::string_view accessibleName;
    std::string_view content = {};  // a picture button's picture (a resource)
    unsigned options = 0;
    std::string_view captionOf = {};  // a label: the box it captions (its buddy)
};

inline constexpr std::uint32_t kFieldBackground = 0xE0E0E0;
// Labels have white text on a transparent background, over the painting.
inline constexpr std::uint32_t kLabelText = 0xFFFFFF;
inline constexpr std::uint32_t kKanaFace = 0xFFFFC0;
inline constexpr std::uint32_t kEditingButtonFace = 0xE0E0E0;

// Rows from the bottom of the stacking order to the top. Labels lie under
// every box and button (their captions overlap the boxes' top edges),
// Shape1 under everything of the search area, and List3 over it.
// clang-format off
inline constexpr auto kLayout = std::to_array<ControlLayout>({
    {"Shape1", WidgetKind::shape, 640, 360, 113, 105, Face::gothic, 9, 0x008080, "検索欄"},

    {"label1(4)", WidgetKind::label, 32, 136, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "seinen"},
    {"label1(7)", WidgetKind::label, 120, 136, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "botunen"},
    {"label1(1)", WidgetKind::label, 200, 136, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "kyounen"},
    {"label1(6)", WidgetKind::label, 64, 184, 105, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "gun"},
    {"label1(13)", WidgetKind::label, 264, 184, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "kani"},
    {"label1(9)", WidgetKind::label, 112, 240, 185, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "betu"},
    {"label1(0)", WidgetKind::label, 240, 288, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "bikou"},
    {"label1(14)", WidgetKind::label, 224, 296, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred},
    {"label1(2)", WidgetKind::label, 160, 368, 185, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "cho"},
    {"label1(8)", WidgetKind::label, 152, 416, 185, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "mei"},
    {"label1(10)", WidgetKind::label, 544, 472, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "ketuen"},
    {"label1(11)", WidgetKind::label, 640, 472, 97, 25, Face::mincho, 11.25, std::nullopt, {}, {}, centred, "kankei"},
    {"lblken", WidgetKind::label, 648, 440, 97, 25, Face::gothic, 9, std::nullopt, {}, {}, centred, "kensaku"},
    {"kname", WidgetKind::label, 304, 232, 201, 33, Face::gothic, 9, std::nullopt, {}},
    {"num", WidgetKind::label, 8, 8, 33, 25, Face::gothic, 12, std::nullopt, {}},
    {"kfile", WidgetKind::label, 304, 272, 201, 33, Face::gothic, 9, std::nullopt, {}},

    {"kubun", WidgetKind::lineEdit, 48, 16, 89, 23, Face::gothic, 12, kFieldBackground, "区分", {}, centred},
    {"yomi", WidgetKind::lineEdit, 48, 64, 225, 20, Face::mincho, 9.75, kFieldBackground, "読み"},
    {"namae", WidgetKind::lineEdit, 48, 96, 193, 28, Face::mincho, 14.25, kFieldBackground, "名前"},
    {"seinen", WidgetKind::lineEdit, 48, 152, 65, 20, Face::gothic, 9.75, kFieldBackground, "生年", {}, latinInput},
    {"botunen", WidgetKind::lineEdit, 136, 152, 65, 20, Face::mincho, 9.75, kFieldBackground, "没年", {}, latinInput},
    {"kyounen", WidgetKind::lineEdit, 224, 152, 49, 20, Face::mincho, 9.75, kFieldBackground, "享年", {}, latinInput},
    {"gun", WidgetKind::lineEdit, 48, 200, 153, 23, Face::mincho, 9.75, kFieldBackground, "出身地"},
    {"kani", WidgetKind::lineEdit, 224, 200, 169, 23, Face::mincho, 9.75, kFieldBackground, "官位・役職"},
    {"betu", WidgetKind::lineEdit, 48, 256, 321, 23, Face::mincho, 9.75, kFieldBackground, "別名・通称"},
    {"bikou", WidgetKind::notesBox, 48, 304, 473, 45, Face::mincho, 9.75, kFieldBackground, "事項"},
    {"cho", WidgetKind::lineEdit, 48, 384, 409, 23, Face::mincho, 9.75, kFieldBackground, "著作・編纂・作品"},
    {"mei", WidgetKind::lineEdit, 48, 432, 409, 23, Face::mincho, 9.75, kFieldBackground, "名言・故事成語"},
    {"ketuen", WidgetKind::lineEdit, 536, 488, 113, 20, Face::mincho, 9.75, kFieldBackground, "血縁"},
    {"kankei", WidgetKind::lineEdit, 664, 488, 65, 20, Face::mincho, 9.75, kFieldBackground, "関係"},

    {"List1", WidgetKind::list, 528, 24, 105, 434, Face::gothic, 9, 0xDDDDAA, "人名一覧"},
    {"List2", WidgetKind::list, 528, 24, 105, 290, Face::gothic, 9, 0xFFE0C0, "検索結果"},

    {"Command2", WidgetKind::pictureButton, 656, 48, 41, 41, Face::gothic, 9, kKanaFace, "あい", ":/kana1.png"},
    {"Command3", WidgetKind::pictureButton, 696, 48, 41, 41, Face::gothic, 9, kKanaFace, "うお", ":/kana2.png"},
    {"Command4", WidgetKind::pictureButton, 656, 88, 41, 41, Face::gothic, 9, kKanaFace, "かこ", ":/kana3.png"},
    {"Command5", WidgetKind::pictureButton, 696, 88, 41, 41, Face::gothic, 9, 0xC0C0C0, "さそ", ":/kana4.png"},
    {"Command6", WidgetKind::pictureButton, 656, 128, 41, 41, Face::gothic, 9, kKanaFace, "たと", ":/kana5.png"},
    {"Command7", WidgetKind::pictureButton, 696, 128, 41, 41, Face::gothic, 9, kKanaFace, "なひ", ":/kana6.png"},
    {"Command8", WidgetKind::pictureButton, 656, 168, 41, 41, Face::gothic, 9, kKanaFace, "ふほ", ":/kana7.png"},
    {"Command9", WidgetKind::pictureButton, 696, 168, 41, 41, Face::gothic, 9, kKanaFace, "まも", ":/kana8.png"},
    {"Command10", WidgetKind::pictureButton, 656, 208, 41, 41, Face::gothic, 9, kKanaFace, "やわ", ":/kana9.png"},

    {"Command11", WidgetKind::captionButton, 656, 264, 49, 33, Face::gothic, 9, kEditingButtonFace, {}},
    {"Command13", WidgetKind::captionButton, 712, 264, 49, 33, Face::gothic, 9, kEditingButtonFace, {}},
    {"Command1", WidgetKind::captionButton, 656, 304, 49, 33, Face::gothic, 9, kEditingButtonFace, {}},
    {"Command14", WidgetKind::captionButton, 712, 304, 49, 33, Face::gothic, 9, kEditingButtonFace, {}},

    {"Command12", WidgetKind::pictureButton, 672, 368, 49, 33, Face::gothic, 9, 0xC0FFC0, "検索", ":/search.png"},
    {"kensaku", WidgetKind::lineEdit, 648, 408, 97, 25, Face::gothic, 9.75, std::nullopt, "検索語"},
    {"List3", WidgetKind::list, 648, 368, 97, 88, Face::gothic, 9, 0xDDEEEE, "時代一覧"},
});
// clang-format on

// Where the Tab key goes next; hidden and disabled controls are passed over.
// clang-format off
inline constexpr auto kFocusOrder = std::to_array<std::string_view>({
    "namae", "Command1", "yomi", "kubun", "seinen", "botunen", "gun", "kani", "betu", "bikou", "cho", "mei",
    "ketuen", "kankei", "List1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
    "Command8", "Command9", "Command10", "Command12", "Command13", "List2", "kensaku", "List3", "kyounen",
    "Command11", "Command14",
});
// clang-format on

inline constexpr std::string_view kFirstFocus = "namae";

// The menu bar: one drop-down of the search modes, then the exit command and
// the undo command.
inline constexpr std::string_view kSearchMenu = "mnuken";
inline constexpr std::string_view kSearchMenuTitle = "検索オプション";
// clang-format off
inline constexpr auto kSearchMenuItems = std::to_array<std::string_view>({
    "mnuyomi", "mnunamae", "mnujidai", "mnugoku", "mnubetu", "mnucho",
});
// clang-format on
inline constexpr std::string_view kExitCommand = "mnuend";
inline constexpr std::string_view kUndoCommand = "mnuundo";

// Keys of the desktop's habits, beside the menus' own.
inline constexpr std::string_view kExitKey = "Ctrl+Q";
inline constexpr std::string_view kMenuBarKey = "F10";

}  // namespace sumetora::app
