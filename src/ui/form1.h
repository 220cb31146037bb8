#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control_states.h"
#include "person_display.h"
#include "search/search_mode.h"
#include "seen_record.h"
#include "store/format/kana_catalogue.h"
#include "store/reading/person_file.h"
#include "undo_history.h"
#include "window_controls.h"
#include "window_services.h"

namespace sumetora::ui {

struct SearchModeWords;

// Typing kept in the boxes after a save refused because the file had changed,
// or through an undo. Until the boxes are emptied a click in List1 or List2
// only picks; picking the person the typing was made over (by name, in the
// same file) lets Overwrite write it over that person as the file now holds
// them.
struct KeptTyping {
    std::u16string fname;
    std::optional<std::u16string> over;  // the trimmed name of that person

    bool isOver(std::u16string_view file, std::u16string_view trimmedName) const
    {
        return over && file == fname && trimmedName == *over;
    }
};

// What a save refused because the file had changed leaves behind: the typing
// the boxes keep, if any, and what the user is told to do next.
struct AfterRefusal {
    std::optional<KeptTyping> typing;
    std::u16string_view nextStep;
};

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

    const std::u16string& fname() const { return fname_; }
    RecordNumber n() const { return n_; }
    SearchMode kop() const { return kop_; }

private:
    // Browsing (browsing.cpp)
    void onKanaButton(const KanaFile& file);
    void onList1Click();
    void pickKeepingTyping();
    void refillList1();
    void clearBoxes();
    void showPerson(RecordNumber record, const std::string& bytes, YearText years);

    // Editing (editing_commands.cpp)
    void onNew();
    void onRegister();
    void onOverwrite();
    void onDelete();
    std::optional<std::string> composeLine(const ShownPerson* over);
    std::optional<InsertPlace> registerPlace() const;
    const ShownPerson* overwriteTarget() const;
    std::optional<RecordSnapshot> deleteTarget(int selectedIndex) const;
    void finishEdit(const EditResult& result, std::u16string_view file, ControlEvent event, bool lockList1,
                    const AfterRefusal& refused);
    void relistAfterEdit(bool lockList1, bool emptyBoxes);
    std::optional<KeptTyping> typingInBoxes() const;
    void keepTyping(const KeptTyping& typing);

    // Undo (undo_command.cpp)
    void remember(SavedEdit edit);
    void onUndo();

    // Searching (search_handlers.cpp)
    void onSearch();
    void onModeItem(const SearchModeWords& words);
    void onList3Click();
    void onList2Click();
    void openKeepingTyping();
    void tellSearch(std::u16string_view message);

    WindowServices& services_;
    WindowControls controls_;
    std::u16string fname_;
    RecordNumber n_ = 0;
    SearchMode kop_ = SearchMode::reading;
    std::optional<ShownPerson> shown_;  // the person in the boxes: what Overwrite replaces
    std::optional<SeenRecord> picked_;  // the entry clicked in List1: where Register and Delete act
    std::optional<KeptTyping> kept_;    // typing the boxes keep until they are emptied
    std::vector<SavedEdit> history_;    // this run's saves, the latest last
};

}  // namespace sumetora::ui
