/*
 * Wires the main window's controls to Form1's handlers and runs its startup. Nearly every click is
 * wrapped in event(), so after the handler runs, the title and status line are redrawn from the
 * list in view. load() first takes back a batch a killed run left. It then lists the start file,
 * colours the labels, sets the mode and applies the saved zoom before the first title. showTitle
 * names the result listing when List2 is visible, and otherwise the current file's group.
 */
#include "form1.h"

#include <algorithm>

#include "kana_buttons.h"
#include "messages.h"
#include "query_help.h"
#include "search_mode_words.h"
#include "window_title.h"

namespace sumetora::ui {

// Every event ends by showing in the title what the list in view holds.
template <typename Handler>
std::function<void()> Form1::event(Handler handler)
{
    return [this, handler] {
        handler();
        // Runs after the handler, so the title reflects whatever it changed, including a list
        // switched into or out of view.
        showTitle();
    };
}

Form1::Form1(WindowServices& services) : services_(services)
{
    // The file is captured by reference to a kKanaFiles entry of static storage, so each button's
    // handler gets its own catalogue file for the life of the program.
    for (const KanaButton& kana : kKanaButtons)
        controls_.button(kana.button).setOnClick(event([this, &file = kana.file] { onKanaButton(file); }));
    controls_.listBox(ControlId::namesList).setOnClick(event([this] { onList1Click(); }));
    controls_.button(ControlId::newButton).setOnClick(event([this] { onNew(); }));
    controls_.button(ControlId::registerButton).setOnClick(event([this] { onRegister(); }));
    controls_.button(ControlId::overwriteButton).setOnClick(event([this] { onOverwrite(); }));
    controls_.button(ControlId::deleteButton).setOnClick(event([this] { onDelete(); }));
    controls_.button(ControlId::searchButton).setOnClick(event([this] { onSearch(); }));
    // Enter in the query box is a click of the search button, refused alike when the button is.
    controls_.textBox(ControlId::queryBox).setOnEnter([this] { controls_.button(ControlId::searchButton).click(); });
    // Each entry of the static kSearchModeWords table is captured by reference, and its menu item
    // calls onModeItem with that entry.
    for (const SearchModeWords& words : kSearchModeWords)
        controls_.menuItem(words.menuItem).setOnClick(event([this, &words] { onModeItem(words); }));
    controls_.listBox(ControlId::erasList).setOnClick(event([this] { onList3Click(); }));
    controls_.listBox(ControlId::resultsList).setOnClick(event([this] { onList2Click(); }));
    // Left outside event(), so no title is shown after quitting.
    controls_.menuItem(ControlId::exitItem).setOnClick([this] { services_.quit(); });
    controls_.menuItem(ControlId::undoItem).setOnClick(event([this] { onUndo(); }));
    controls_.menuItem(ControlId::redoItem).setOnClick(event([this] { onRedo(); }));
    controls_.menuItem(ControlId::exportItem).setOnClick(event([this] { onExport(ExchangeFile::csv); }));
    controls_.menuItem(ControlId::importItem).setOnClick(event([this] { onImport(ExchangeFile::csv); }));
    controls_.menuItem(ControlId::xlsxExportItem).setOnClick(event([this] { onExport(ExchangeFile::xlsx); }));
    controls_.menuItem(ControlId::xlsxImportItem).setOnClick(event([this] { onImport(ExchangeFile::xlsx); }));
    controls_.menuItem(ControlId::replaceItem).setOnClick(event([this] { onReplace(ExchangeFile::csv); }));
    controls_.menuItem(ControlId::xlsxReplaceItem).setOnClick(event([this] { onReplace(ExchangeFile::xlsx); }));
    controls_.menuItem(ControlId::copyPersonItem).setOnClick(event([this] { onCopyPerson(); }));
    controls_.menuItem(ControlId::zoomInItem).setOnClick(event([this] { onZoom(zoomIn(zoom_)); }));
    controls_.menuItem(ControlId::zoomOutItem).setOnClick(event([this] { onZoom(zoomOut(zoom_)); }));
    controls_.menuItem(ControlId::standardSizeItem).setOnClick(event([this] { onZoom(kStandardZoom); }));
    controls_.menuItem(ControlId::backItem).setOnClick(event([this] { onBack(); }));
    controls_.menuItem(ControlId::forwardItem).setOnClick(event([this] { onForward(); }));
    controls_.menuItem(ControlId::contemporariesItem).setOnClick(event([this] { onContemporaries(); }));
    controls_.menuItem(ControlId::timelineItem).setOnClick(event([this] { onTimeline(); }));
    // Also outside event(): the usage window gets the menu item's caption and the title is not
    // redrawn.
    controls_.menuItem(ControlId::usageItem).setOnClick([this] {
        services_.showUsage(controls_.menuItem(ControlId::usageItem).caption());
    });
}

void Form1::load()
{
    // A batch a killed program left is taken back before the files are read.
    if (const EditResult left = finishLeftBatch({}); left.status != EditStatus::done)
        services_.message(leftBatchRefusal(left), kErrorTitle, MessageButtons::ok);
    fname_ = std::u16string(kStartFile);
    refillList1();
    // Every label is recoloured white; other control kinds are left alone.
    controls_.visit([](Control& control) {
        if (control.kind() == ControlKind::label)
            static_cast<Label&>(control).setColor(kWhite);
    });
    setMode(SearchMode::reading);
    // Before the window is first shown, so it never shows at another size.
    zoom_ = zoomFromSetting(services_.savedZoom());
    showZoom();
    // load is not run through event(), so the first title is shown here.
    showTitle();
}

// The status line's standing goes with the title: both say what is in view.
void Form1::showTitle()
{
    const std::size_t people = peopleInView();
    const bool results = controls_.listBox(ControlId::resultsList).visible();
    // With List2 visible, the title names what listing_ holds (e.g. 名前検索「織田」); otherwise it names
    // the group of fname_, あい.txt giving あい.
    services_.setTitle(windowTitle(results ? std::u16string_view(listing_) : groupName(fname_), people));
    // The zoom shows in the standing only when it is not kStandardZoom.
    status_.setStanding(statusStanding(people, zoom_));
}

std::size_t Form1::peopleInView() const
{
    // The visibility of List2 decides which list is counted, matching the choice showTitle makes.
    if (controls_.listBox(ControlId::resultsList).visible()) {
        // The read that ends a file's scan can be listed, but it is nobody.
        return static_cast<std::size_t>(
            std::ranges::count_if(results_, [](const FoundRecord& r) { return !r.pastEnd; }));
    }
    // Otherwise every entry of List1 counts.
    return static_cast<std::size_t>(controls_.listBox(ControlId::namesList).count());
}

}  // namespace sumetora::ui
