/*
 * Runs a search as the user would: it clicks the mode's menu item, then types the words and clicks
 * Search, or in the era mode selects the matching era entry.
 */
#include "form1.h"
#include "search_mode_words.h"

namespace sumetora::ui {

void Form1::searchFor(SearchMode mode, std::u16string_view words)
{
    controls_.menuItem(searchModeWords(mode).menuItem).click();
    if (mode != SearchMode::era) {
        controls_.textBox(ControlId::queryBox).setText(std::u16string(words));
        controls_.button(ControlId::searchButton).click();
        return;
    }
    ListBox& eras = controls_.listBox(ControlId::erasList);
    for (int era = 0; era < eras.count(); ++era) {
        // Only an entry equal to the whole of words is selected.
        if (eras.item(era) == words) {
            eras.userSelect(era);
            return;
        }
    }
    tellSearch(searchModeWords(SearchMode::era).notFound);
}

}  // namespace sumetora::ui
