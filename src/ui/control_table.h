#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "controls.h"
#include "store/format/field_table.h"

namespace sumetora::ui {

// Every named control of the window, by what it is for. The short names the
// window was designed with (namae, List1, Command13, mnuyomi ...) are data of
// the table below; HACKING.md has a glossary of them.
enum class ControlId : std::size_t {
    // the eleven field boxes, in field order
    categoryBox,
    nameBox,
    readingBox,
    birthYearBox,
    deathYearBox,
    birthplaceBox,
    rankBox,
    notesBox,
    worksBox,
    sayingsBox,
    aliasBox,
    ageAtDeathBox,
    queryBox,
    kinBox,
    relationBox,

    namesList,
    resultsList,
    erasList,

    notesCaption,
    ageAtDeathCaption,
    worksCaption,
    birthYearCaption,
    birthplaceCaption,
    deathYearCaption,
    sayingsCaption,
    aliasCaption,
    kinCaption,
    relationCaption,
    rankCaption,
    blankCaption,
    queryPrompt,
    scratchName,
    scratchNumber,
    scratchFile,

    overwriteButton,
    kanaAiButton,
    kanaUoButton,
    kanaKakoButton,
    kanaSasoButton,
    kanaTatoButton,
    kanaNahiButton,
    kanaFuhoButton,
    kanaMamoButton,
    kanaYawaButton,
    newButton,
    searchButton,
    registerButton,
    deleteButton,

    readingSearchItem,
    nameSearchItem,
    eraSearchItem,
    phraseSearchItem,
    aliasSearchItem,
    worksSearchItem,
    allFieldsSearchItem,
    exitItem,
    undoItem,
    redoItem,

    exportItem,
    importItem,
    replaceItem,
    xlsxExportItem,
    xlsxImportItem,
    xlsxReplaceItem,
    copyPersonItem,
    zoomInItem,
    zoomOutItem,
    standardSizeItem,
    backItem,
    forwardItem,
    usageItem,

    aliveSearchItem,
    contemporariesItem,
    timelineItem,
};

// A control's name, kind and state at start. Text boxes start empty.
struct ControlRow {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    // Labels, caption buttons and menu items show it; a text box shows it in
    // grey while it is empty, to say what it holds when no label does.
    std::u16string_view caption = {};
    bool visible = true;
    bool enabled = true;
};

// The reading mode is the search mode at start, so its prompt is the query
// prompt's caption at start.
inline constexpr std::u16string_view kReadingPrompt = u"読みを入力";

namespace table {
using enum ControlId;
using enum ControlKind;
constexpr bool hidden = false;
constexpr bool disabled = false;

// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
    {categoryBox, "kubun", textBox, u"区分"},
    {nameBox, "namae", textBox, u"名前"},
    {readingBox, "yomi", textBox, u"読み"},
    {birthYearBox, "seinen", textBox},
    {deathYearBox, "botunen", textBox},
    {birthplaceBox, "gun", textBox},
    {rankBox, "kani", textBox},
    {notesBox, "bikou", textBox},
    {worksBox, "cho", textBox},
    {sayingsBox, "mei", textBox},
    {aliasBox, "betu", textBox},
    {ageAtDeathBox, "kyounen", textBox},
    {queryBox, "kensaku", textBox},
    {kinBox, "ketuen", textBox, {}, hidden},
    {relationBox, "kankei", textBox, {}, hidden},

    {namesList, "List1", listBox},
    {resultsList, "List2", listBox, {}, hidden},
    {erasList, "List3", listBox, {}, hidden},

    {notesCaption, "label1(0)", label, u"事　項"},
    {ageAtDeathCaption, "label1(1)", label, u"享　年"},
    {worksCaption, "label1(2)", label, u"著作・編纂・作品"},
    {birthYearCaption, "label1(4)", label, u"生　年"},
    {birthplaceCaption, "label1(6)", label, u"出身地"},
    {deathYearCaption, "label1(7)", label, u"没　年"},
    {sayingsCaption, "label1(8)", label, u"名言・故事成語"},
    {aliasCaption, "label1(9)", label, u"別名・通称"},
    {kinCaption, "label1(10)", label, u"血　縁", hidden},
    {relationCaption, "label1(11)", label, u"関　係", hidden},
    {rankCaption, "label1(13)", label, u"官位・役職"},
    {blankCaption, "label1(14)", label},
    {queryPrompt, "lblken", label, kReadingPrompt},
    {scratchName, "kname", label, {}, hidden},
    {scratchNumber, "num", label, {}, hidden},
    {scratchFile, "kfile", label, {}, hidden},

    {overwriteButton, "Command1", button, u"上書", true, disabled},
    {kanaAiButton, "Command2", button},  // the kana buttons show pictures (kana_buttons.h)
    {kanaUoButton, "Command3", button},
    {kanaKakoButton, "Command4", button},
    {kanaSasoButton, "Command5", button},
    {kanaTatoButton, "Command6", button},
    {kanaNahiButton, "Command7", button},
    {kanaFuhoButton, "Command8", button},
    {kanaMamoButton, "Command9", button},
    {kanaYawaButton, "Command10", button},
    {newButton, "Command11", button, u"新規"},  // live while the kana list is shown
    {searchButton, "Command12", button},  // a picture
    {registerButton, "Command13", button, u"登録", true, disabled},
    {deleteButton, "Command14", button, u"削除", true, disabled},

    // the search modes' items (search_mode_words.h)
    {readingSearchItem, "mnuyomi", menuItem, u"読み検索"},
    {nameSearchItem, "mnunamae", menuItem, u"名前検索"},
    {eraSearchItem, "mnujidai", menuItem, u"時代検索"},
    {phraseSearchItem, "mnugoku", menuItem, u"語句検索"},
    {aliasSearchItem, "mnubetu", menuItem, u"別名検索"},
    {worksSearchItem, "mnucho", menuItem, u"著作検索"},
    {allFieldsSearchItem, "mnuzen", menuItem, u"全項目検索"},
    {exitItem, "mnuend", menuItem, u"終了"},
    {undoItem, "mnuundo", menuItem, u"元に戻す", true, disabled},  // live while this run has a save to undo
    {redoItem, "mnuredo", menuItem, u"やり直す", true, disabled},  // live while an undo can be made again

    // the ファイル menu
    {exportItem, "mnuexport", menuItem, u"CSVに書き出す…"},
    {importItem, "mnuimport", menuItem, u"CSVから読み込む…"},
    {replaceItem, "mnuokikae", menuItem, u"CSVで置き換える…"},
    {xlsxExportItem, "mnuxlsxexport", menuItem, u"Excelブックに書き出す…"},
    {xlsxImportItem, "mnuxlsximport", menuItem, u"Excelブックから読み込む…"},
    {xlsxReplaceItem, "mnuxlsxokikae", menuItem, u"Excelブックで置き換える…"},
    {copyPersonItem, "mnucopy", menuItem, u"人物をコピー"},
    // the zoom items are live while there is a size to go to (zoom.h)
    {zoomInItem, "mnukakudai", menuItem, u"拡大"},
    {zoomOutItem, "mnusyukusyo", menuItem, u"縮小", true, disabled},
    {standardSizeItem, "mnuhyoujun", menuItem, u"標準の大きさ", true, disabled},
    // live while the run has a person to go back or forward to (person_history.h)
    {backItem, "mnumodoru", menuItem, u"戻る", true, disabled},
    {forwardItem, "mnususumu", menuItem, u"進む", true, disabled},
    {usageItem, "mnutukaikata", menuItem, u"使い方"},

    // people in time: a search mode, a command of the search menu and one of 表示
    {aliveSearchItem, "mnuseizon", menuItem, u"生存年検索"},
    {contemporariesItem, "mnudoujidai", menuItem, u"同時代の人物"},
    {timelineItem, "mnunenpyou", menuItem, u"年表"},
});
// clang-format on
}  // namespace table

using table::kControls;
inline constexpr std::size_t kControlCount = kControls.size();

constexpr std::size_t indexOf(ControlId id) { return static_cast<std::size_t>(id); }
constexpr const ControlRow& controlRow(ControlId id) { return kControls[indexOf(id)]; }

constexpr bool rowsInIdOrder()
{
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (indexOf(kControls[i].id) != i)
            return false;
    return true;
}
static_assert(rowsInIdOrder(), "every control has one row, in the order of ControlId");

// The box of a field: the field boxes lie in field order at the head of the table.
constexpr ControlId fieldBoxId(FieldId field)
{
    return static_cast<ControlId>(indexOf(ControlId::categoryBox) + static_cast<std::size_t>(field));
}

constexpr bool fieldBoxesInFieldOrder()
{
    for (std::size_t field = 0; field < kFieldCount; ++field)
        if (controlRow(fieldBoxId(static_cast<FieldId>(field))).kind != ControlKind::textBox)
            return false;
    return fieldBoxId(FieldId::betu) == ControlId::aliasBox;
}
static_assert(fieldBoxesInFieldOrder());

// A control known, when the program is compiled, to be of one kind: naming a
// control of another kind where this is expected does not compile.
template <ControlKind kind>
struct ControlOfKind {
    consteval ControlOfKind(ControlId control) : id(control)
    {
        if (controlRow(control).kind != kind)
            throw std::logic_error("this control is of another kind");
    }
    ControlId id;
};

using TextBoxId = ControlOfKind<ControlKind::textBox>;
using ListBoxId = ControlOfKind<ControlKind::listBox>;
using LabelId = ControlOfKind<ControlKind::label>;
using ButtonId = ControlOfKind<ControlKind::button>;
using MenuItemId = ControlOfKind<ControlKind::menuItem>;

}  // namespace sumetora::ui
