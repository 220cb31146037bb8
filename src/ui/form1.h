#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control_states.h"
#include "person_history.h"
#include "search/search_mode.h"
#include "seen_record.h"
#include "store/kana_catalogue.h"
#include "store/person_file.h"
#include "undo_history.h"
#include "window_controls.h"
#include "window_services.h"
#include "zoom.h"

namespace sumetora::ui {

struct SearchModeWords;

// The window's logic: its three variables, the records it read for the person
// shown and the entry picked (the edits check the file against them), the
// saves of this run for undo, and the handler of every event. Constructing
// it binds the handlers to the controls' clicks.
class Form1 {
public:
    explicit Form1(WindowServices& services);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    WindowControls& controls() { return controls_; }

    // The Load event, run once before the window is first shown.
    void load();

    // The find keys: the query box gets the focus, its text selected.
    void onFindKey();

    const std::u16string& fname() const { return fname_; }
    RecordNumber n() const { return n_; }
    SearchMode kop() const { return kop_; }
    int zoom() const { return zoom_; }  // percent of the designed size

private:
    // Browsing (browsing.cpp)
    void onKanaButton(const KanaFile& file);
    void onList1Click();
    void refillList1();
    void clearBoxes();

    // Editing (editing_commands.cpp)
    void onNew();
    void onRegister();
    void onOverwrite();
    void onDelete();
    std::optional<std::string> composeLine();
    std::optional<InsertPlace> registerPlace() const;
    std::optional<RecordSnapshot> overwriteTarget() const;
    std::optional<RecordSnapshot> deleteTarget(int selectedIndex) const;
    void finishEdit(const EditResult& result, std::u16string_view file, ControlEvent event, bool lockList1);
    void relistAfterEdit(bool lockList1);

    // Undo (undo_command.cpp)
    void remember(SavedEdit edit);
    void onUndo();

    // Searching (search_handlers.cpp)
    void onSearch();
    void onModeItem(const SearchModeWords& words);
    void onList3Click();
    void onList2Click();
    void tellSearch(std::u16string_view message);

    // Back and forward (history_navigation.cpp)
    void noteShown(SeenRecord record);
    void onBack();
    void onForward();
    bool showVisited(VisitedPerson& person);
    bool currentOnScreen() const;
    void showHistoryItems();

    // Zoom (zoom_commands.cpp)
    void onZoom(int percent);
    void showZoom();

    WindowServices& services_;
    WindowControls controls_;
    std::u16string fname_;
    RecordNumber n_ = 0;
    SearchMode kop_ = SearchMode::reading;
    std::optional<SeenRecord> shown_;   // the person in the boxes: what Overwrite replaces
    std::optional<SeenRecord> picked_;  // the entry clicked in List1: where Register and Delete act
    std::vector<SavedEdit> history_;    // this run's saves, the latest last
    PersonHistory people_;              // the people shown in this run
    int zoom_ = kStandardZoom;
};

}  // namespace sumetora::ui
