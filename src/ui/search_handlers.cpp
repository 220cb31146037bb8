#include "control_states.h"
#include "form1.h"
#include "person_display.h"
#include "query_help.h"
#include "search/erasearch.h"
#include "search/record_field.h"
#include "search/textsearch.h"
#include "search_mode_words.h"
#include "store/format/era_names.h"
#include "window_title.h"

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
    case TextSearchResult::Status::readingNotHiragana:
        return kReadingNotHiragana;
    case TextSearchResult::Status::invalidPattern:
        return kInvalidPattern;
    }
    return std::nullopt;
}

std::u16string_view modeCaption(const WindowControls& controls, SearchMode mode)
{
    return controls.menuItem(searchModeWords(mode).menuItem).caption();
}

}  // namespace

// The result list comes into view, emptied, before the query is looked at,
// so a refused query and the era mode leave an empty result list shown.
void Form1::onSearch()
{
    applyControlStates(controls_, ControlEvent::search);
    const std::u16string query = controls_.textBox(ControlId::queryBox).text();
    listing_ = searchListing(modeCaption(controls_, kop_), query);
    // The list of the last search goes first, so that two lists of a hundred
    // thousand entries are never held at once.
    results_ = {};
    setAside_.clear();
    openedEntry_.reset();
    listResults({});
    if (kop_ == SearchMode::era)  // the era mode searches from the era list
        return;
    if (kop_ == SearchMode::aliveYear) {
        searchAlive(query);
        return;
    }
    TextSearchResult result = textsearch(kop_, query, resultEntry);
    if (result.fname)
        fname_ = *result.fname;
    results_ = std::move(result.found.records);
    listResults(std::move(result.found.entries));
    if (const auto message = searchMessage(result.status, kop_))
        tellSearch(*message);
}

void Form1::onModeItem(const SearchModeWords& words)
{
    leaveEraList();
    if (words.mode == SearchMode::era) {
        applyControlStates(controls_, ControlEvent::eraMenu);
        controls_.listBox(ControlId::erasList).clear();
        controls_.listBox(ControlId::erasList)
            .addItems(std::vector<std::u16string>(kEraNames.begin(), kEraNames.end()));
    }
    if (words.prompt) {
        controls_.label(ControlId::queryPrompt).setCaption(std::u16string(*words.prompt));
        promptMode_ = words.mode;
    }
    setMode(words.mode);
}

// The era is picked, not typed: once its people are listed, the mode goes
// back to the one the prompt shows, so the next query typed searches as the
// prompt says.

void Form1::onFindKey()
{
    leaveEraList();
    controls_.textBox(ControlId::queryBox).setFocusSelectingAll();
}

void Form1::onList3Click()
{
    const std::u16string era = controls_.listBox(ControlId::erasList).selectedText();
    applyControlStates(controls_, ControlEvent::list3Click);
    listing_ = searchListing(modeCaption(controls_, SearchMode::era), era);
    FoundRecords found = erasearch(era, resultEntry);
    results_ = std::move(found.records);
    setAside_.clear();
    openedEntry_.reset();
    listResults(std::move(found.entries));
    if (results_.empty())
        tellSearch(searchModeWords(SearchMode::era).notFound);
    setMode(promptMode_);
}

// Each entry opens the very record it was found in, whatever the mode now.
void Form1::onList2Click()
{
    if (kept_) {
        openKeepingTyping();
        return;
    }
    const int entry = controls_.listBox(ControlId::resultsList).selectedIndex();
    const FoundRecord& found = results_.at(static_cast<std::size_t>(entry));
    if (const auto now = openPerson(found)) {
        results_[static_cast<std::size_t>(entry)] = now->found;
        openedEntry_ = entry;
        applyControlStates(controls_, ControlEvent::resultOpened);
        return;
    }
    applyControlStates(controls_, ControlEvent::resultGone);
    if (!found.pastEnd)  // the read that ends a scan was never anybody
        tellSearch(kResultChanged);
}

// As a click in List1 with typing kept: the boxes stay, and only the person
// the typing was made over is opened, as the one Overwrite replaces.
void Form1::openKeepingTyping()
{
    const int entry = controls_.listBox(ControlId::resultsList).selectedIndex();
    auto now = findRecordAgain(results_.at(static_cast<std::size_t>(entry)));
    shown_.reset();
    const bool typedOver = now && kept_->isOver(now->found.fname(), trimmedName(now->bytes));
    if (typedOver) {
        fname_ = now->found.fname();
        n_ = now->found.n;
        shown_ = ShownPerson{{fname_, n_, now->bytes}, shownTexts(decodeRecord(now->bytes), YearText::asStored)};
        results_[static_cast<std::size_t>(entry)] = now->found;
        openedEntry_ = entry;
    }
    applyControlStates(controls_, typedOver ? ControlEvent::typedOverPicked : ControlEvent::typingKept);
}

void Form1::setMode(SearchMode mode)
{
    kop_ = mode;
    for (const SearchModeWords& words : kSearchModeWords)
        controls_.menuItem(words.menuItem).setChecked(words.mode == mode);
    controls_.textBox(ControlId::queryBox).setToolTip(queryHelp(kop_));
}

void Form1::tellSearch(std::u16string_view message) { services_.message(message, kSearchTitle, MessageButtons::ok); }

}  // namespace sumetora::ui
