#pragma once

#include <optional>
#include <string>

#include "control_states.h"
#include "search/search_mode.h"
#include "store/kana_catalogue.h"
#include "store/person_file.h"
#include "window_controls.h"
#include "window_services.h"

namespace sumetora::ui {

struct SearchModeWords;

// The window's logic: its three variables and the handler of every event.
// Constructing it binds the handlers to the controls' clicks.
class Form1 {
public:
    explicit Form1(WindowServices& services);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    WindowControls& controls() { return controls_; }

    // The Load event, run once before the window is first shown.
    void load();

    const std::u16string& fname() const { return fname_; }
    RecordNumber n() const { return n_; }
    SearchMode kop() const { return kop_; }

private:
    // Browsing (browsing.cpp)
    void onKanaButton(const KanaFile& file);
    void onList1Click();
    void refillList1();

    // Editing (editing_commands.cpp)
    void onNew();
    void onRegister();
    void onOverwrite();
    void onDelete();
    std::optional<std::string> composeLine();
    void finishSave(bool written, ControlEvent event, bool lockList1);
    void reportWriteFailure();
    void relistAfterEdit(bool lockList1);

    // Searching (search_handlers.cpp)
    void onSearch();
    void onModeItem(const SearchModeWords& words);
    void onList3Click();
    void onList2Click();
    void tellSearch(std::u16string_view message);

    WindowServices& services_;
    WindowControls controls_;
    std::u16string fname_;
    RecordNumber n_ = 0;
    SearchMode kop_ = SearchMode::reading;
};

}  // namespace sumetora::ui
