#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "control_states.h"
#include "odd_values.h"
#include "person_display.h"
#include "person_history.h"
#include "search/found_record.h"
#include "search/search_mode.h"
#include "seen_record.h"
#include "status_line.h"
#include "store/format/kana_catalogue.h"
#include "store/reading/person_file.h"
#include "undo_history.h"
#include "window_controls.h"
#include "window_services.h"
#include "zoom.h"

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

// An entry of the result list whose record a delete took away: an undo
// puts it back at its place, as the record is put back in its file.
struct SetAside {
    int entry;
    FoundRecord record;
    std::u16string text;  // the entry as List2 showed it
};

// What a save refused because the file had changed leaves behind: the typing
// the boxes keep, if any, and what the user is told to do next.
struct AfterRefusal {
    std::optional<KeptTyping> typing;
    std::u16string_view nextStep;
    bool wholeFiles = false;  // an undo or redo of an import or a replace
};

// The window's logic: its three variables, the records it read for the person
// shown and the entry picked (the edits check the file against them), the
// records behind the result list, the saves of this run for undo, and the
// handler of every event. Constructing it binds the handlers to the
// controls' clicks; after each event the title shows the list in view.
// One record a save changed in the current file, and the file before and
// after (EditResult). List1 follows the change in place when it lists the
// file just as the save found it.
struct ChangedRecord {
    enum class Kind { inserted, dropped, rewritten };
    Kind kind;
    RecordSnapshot record;  // inserted or rewritten: as it now stands
    FileIdentity fileBefore;
    FileIdentity fileAfter;
};

// The file types the ファイル menu exports to and imports from.
enum class ExchangeFile { csv, xlsx };

class Form1 {
public:
    explicit Form1(WindowServices& services);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    WindowControls& controls() { return controls_; }
    StatusLine& statusLine() { return status_; }

    // The Load event, run once before the window is first shown.
    void load();

    // The find keys: the era list, if shown, is left and the query box gets
    // the focus, its text selected.
    void onFindKey();
    // Escape: leaves the era list, if shown.
    void onEscapeKey();

    // A search asked for from outside the window (the command line, another
    // start of the program), done as the user would: the mode's menu item,
    // then the words in the query box and the search button; an era is
    // picked from the era list.
    void searchFor(SearchMode mode, std::u16string_view words);

    const std::u16string& fname() const { return fname_; }
    RecordNumber n() const { return n_; }
    SearchMode kop() const { return kop_; }
    int zoom() const { return zoom_; }  // percent of the designed size

private:
    // Every event ends by showing in the title what the list in view holds (form1.cpp).
    template <typename Handler>
    std::function<void()> event(Handler handler);
    void showTitle();
    std::size_t peopleInView() const;

    // Opening a found record (open_person.cpp): shows the person of a record
    // found before, where it stands now (found again by its bytes if the file
    // changed since), and makes its file current. Returns where the record
    // stands, or nullopt with the boxes empty when no record of the file holds
    // those bytes any more.
    std::optional<RecordReadAgain> openPerson(const FoundRecord& record);

    // Browsing (browsing.cpp)
    void onKanaButton(const KanaFile& file);
    void onList1Click();
    void pickKeepingTyping();
    void refillList1();
    bool followInList1(const ChangedRecord& change);
    bool list1Lists(const FileIdentity& file) const;
    void forgetPick();
    void clearBoxes();
    bool openGroupKeepingTyping(const KanaFile& file);
    void showPerson(RecordNumber record, const std::string& bytes, YearText years);

    // Editing (editing_commands.cpp)
    void onNew();
    void onRegister();
    void onOverwrite();
    void onDelete();
    std::optional<std::string> composeLine(const ShownPerson* over);
    void deleteOpenedResult(int entry);
    bool refuseOtherGroup();
    std::optional<InsertPlace> registerPlace() const;
    const ShownPerson* overwriteTarget() const;
    std::optional<RecordSnapshot> deleteTarget(int selectedIndex) const;
    void finishEdit(const EditResult& result, std::u16string_view file, ControlEvent event, bool lockList1,
                    const AfterRefusal& refused, const std::optional<ChangedRecord>& change = std::nullopt);
    void relistAfterEdit(bool lockList1, bool emptyBoxes, const std::optional<ChangedRecord>& change = std::nullopt);
    std::optional<KeptTyping> typingInBoxes() const;
    void keepTyping(const KeptTyping& typing);

    // Questions before a save (save_questions.cpp): true to go on.
    bool agreesToOddValues(const std::vector<OddValue>& odd, std::u16string_view command);
    bool agreesToNamesake(std::string_view line, std::u16string_view command);
    bool groupHoldsNamesake(std::string_view line) const;

    // Undo and redo (undo_command.cpp)
    void remember(SavedEdit edit);
    void showUndoItems();
    void followInResults(const SavedEdit& edit, const SavedEdit& reverse);
    void followReplacedFiles();
    void onUndo();
    void onRedo();
    void takeBackLatest(std::vector<SavedEdit>& from, std::vector<SavedEdit>& to, ControlEvent event);

    // Searching (search_handlers.cpp)
    void onSearch();
    void onModeItem(const SearchModeWords& words);
    void onList3Click();
    void onList2Click();
    void openKeepingTyping();
    void setMode(SearchMode mode);
    void tellSearch(std::u16string_view message);

    // Leaving the era list (era_list.cpp)
    void leaveEraList();

    // People in time (life_commands.cpp)
    void searchAlive(std::u16string_view query);
    void onContemporaries();

    // The timeline window (timeline_command.cpp)
    void onTimeline();
    void onTimelinePick(const FoundRecord& record);
    std::vector<TimelinePerson> timelinePeople() const;

    // The result list (result_entries.cpp)
    static void resultEntry(const KanaFile& file, std::string_view record, std::u16string& entry);
    void listResults(PackedTexts entries);
    void followOverwrite(std::u16string_view file, const RecordSnapshot& before, const RecordSnapshot& after);
    void forgetResult(int entry);

    // Result entries through undo and redo (results_after_undo.cpp)
    void setResultAside(int entry);
    void followDrop(std::u16string_view file, const RecordSnapshot& dropped);
    void followPutBack(std::u16string_view file, const RecordSnapshot& putBack);

    // CSV, Excel workbooks and the clipboard (csv_commands.cpp)
    void onExport(ExchangeFile file);
    void onImport(ExchangeFile file);
    void onReplace(ExchangeFile file);
    void onCopyPerson();

    // Back and forward (history_navigation.cpp)
    void noteShown();
    void onBack();
    void onForward();
    bool showVisited(VisitedPerson& person);
    void highlightShown();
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
    SearchMode promptMode_ = SearchMode::reading;  // the mode whose prompt is shown: the era pick returns to it
    std::optional<ShownPerson> shown_;             // the person in the boxes: what Overwrite replaces
    std::optional<SeenRecord> picked_;             // the entry clicked in List1: where Register and Delete act
    FileIdentity list1File_;                       // the file List1 lists, as it was when listed; zero if not known
    std::optional<KeptTyping> kept_;               // typing the boxes keep until they are emptied
    std::optional<std::u16string> groupToOpen_;    // the file a refused Register told the user to open
    std::vector<SavedEdit> history_;               // this run's saves, the latest last
    std::vector<SavedEdit> undone_;                // what the undos since the latest save took back, for redo
    std::vector<FoundRecord> results_;             // one for each entry of List2, which holds its text
    std::u16string listing_;                       // what List2 lists, for the title: 名前検索「織田」
    std::optional<int> openedEntry_;               // the entry of List2 whose person the boxes show
    std::vector<SetAside> setAside_;               // entries of List2 whose records were deleted
    PersonHistory people_;                         // the people shown in this run
    int zoom_ = kStandardZoom;
    StatusLine status_;
};

}  // namespace sumetora::ui
