#include "form1.h"

#include "kana_buttons.h"
#include "query_help.h"
#include "search_mode_words.h"

namespace sumetora::ui {

Form1::Form1(WindowServices& services) : services_(services)
{
    for (const KanaButton& kana : kKanaButtons)
        controls_.button(kana.button).setOnClick([this, &file = kana.file] { onKanaButton(file); });
    controls_.listBox(ControlId::namesList).setOnClick([this] { onList1Click(); });
    controls_.button(ControlId::newButton).setOnClick([this] { onNew(); });
    controls_.button(ControlId::registerButton).setOnClick([this] { onRegister(); });
    controls_.button(ControlId::overwriteButton).setOnClick([this] { onOverwrite(); });
    controls_.button(ControlId::deleteButton).setOnClick([this] { onDelete(); });
    controls_.button(ControlId::searchButton).setOnClick([this] { onSearch(); });
    // Enter in the query box is a click of the search button, refused alike when the button is.
    controls_.textBox(ControlId::queryBox).setOnEnter([this] { controls_.button(ControlId::searchButton).click(); });
    for (const SearchModeWords& words : kSearchModeWords)
        controls_.menuItem(words.menuItem).setOnClick([this, &words] { onModeItem(words); });
    controls_.listBox(ControlId::erasList).setOnClick([this] { onList3Click(); });
    controls_.listBox(ControlId::resultsList).setOnClick([this] { onList2Click(); });
    controls_.menuItem(ControlId::exitItem).setOnClick([this] { services_.quit(); });
    controls_.menuItem(ControlId::undoItem).setOnClick([this] { onUndo(); });
    controls_.menuItem(ControlId::zoomInItem).setOnClick([this] { onZoom(zoomIn(zoom_)); });
    controls_.menuItem(ControlId::zoomOutItem).setOnClick([this] { onZoom(zoomOut(zoom_)); });
    controls_.menuItem(ControlId::standardSizeItem).setOnClick([this] { onZoom(kStandardZoom); });
    controls_.menuItem(ControlId::backItem).setOnClick([this] { onBack(); });
    controls_.menuItem(ControlId::forwardItem).setOnClick([this] { onForward(); });
    controls_.menuItem(ControlId::usageItem).setOnClick([this] {
        services_.showUsage(controls_.menuItem(ControlId::usageItem).caption());
    });
}

void Form1::load()
{
    fname_ = std::u16string(kStartFile);
    refillList1();
    controls_.visit([](Control& control) {
        if (control.kind() == ControlKind::label)
            static_cast<Label&>(control).setColor(kWhite);
    });
    kop_ = SearchMode::reading;
    controls_.textBox(ControlId::queryBox).setToolTip(queryHelp(kop_));
    // Before the window is first shown, so it never shows at another size.
    zoom_ = zoomFromSetting(services_.savedZoom());
    showZoom();
}

}  // namespace sumetora::ui
