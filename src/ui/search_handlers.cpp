#include "control_states.h"
#include "form1.h"
#include "person_display.h"
#include "query_help.h"
#include "search/open_result.h"
#include "search/text_search.h"
#include "search_mode_words.h"
#include "store/era_names.h"

namespace sumetora::ui {

namespace {

std::optional<std::u16string_view> searchMessage(TextSearchResult::Status status, SearchMode kop)
{
    switch (status) {
    case TextSearchResult::Status::found:
        return std::nullopt;
    case TextSearchResult::Status::notFound:
        return searchModeWords(kop).notFound;
    case TextSearchResult::Status::invalidReading:
        return kInvalidReading;
    case TextSearchResult::Status::invalidPattern:
        return kInvalidPattern;
    }
    return std::nullopt;
}

}  // namespace

// The result list comes into view, emptied, before the query is looked at,
// so a refused query and the era mode leave an empty result list shown.
void Form1::onSearch()
{
    applyControlStates(controls_, ControlEvent::search);
    controls_.listBox(ControlId::resultsList).clear();
    if (kop_ == SearchMode::era)  // the era mode searches from the era list
        return;
    TextSearchResult result = textsearch(kop_, controls_.textBox(ControlId::queryBox).text());
    if (result.fname)
        fname_ = *result.fname;
    controls_.listBox(ControlId::resultsList).addItems(std::move(result.names));
    if (const auto message = searchMessage(result.status, kop_))
        tellSearch(*message);
}

void Form1::onModeItem(const SearchModeWords& words)
{
    if (words.mode == SearchMode::era) {
        applyControlStates(controls_, ControlEvent::eraMenu);
        // Appended without emptying: each choice adds the ten eras again.
        controls_.listBox(ControlId::erasList)
            .addItems(std::vector<std::u16string>(kEraNames.begin(), kEraNames.end()));
    }
    if (words.prompt)
        controls_.label(ControlId::queryPrompt).setCaption(std::u16string(*words.prompt));
    kop_ = words.mode;
    controls_.textBox(ControlId::queryBox).setToolTip(queryHelp(kop_));
}

void Form1::onFindKey() { controls_.textBox(ControlId::queryBox).setFocusSelectingAll(); }

void Form1::onList3Click()
{
    const std::u16string era = controls_.listBox(ControlId::erasList).selectedText();
    applyControlStates(controls_, ControlEvent::list3Click);
    controls_.listBox(ControlId::resultsList).clear();
    controls_.listBox(ControlId::resultsList).addItems(erasearch(era));
    if (controls_.listBox(ControlId::resultsList).count() == 0)
        tellSearch(searchModeWords(SearchMode::era).notFound);
}

void Form1::onList2Click()
{
    clearBoxes();
    services_.repaint();
    const OpenedResult result = openresult(controls_.listBox(ControlId::resultsList).selectedText(), kop_, fname_);
    fname_ = result.fname;
    n_ = result.n;
    if (!result.person)
        return;
    showperson(controls_, *result.person, YearText::asStored);
    showage(controls_);
    noteShown(SeenRecord{fname_, n_, result.record});
}

void Form1::tellSearch(std::u16string_view message) { services_.message(message, kSearchTitle, MessageButtons::ok); }

}  // namespace sumetora::ui
