#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "timeline_layout.h"

namespace sumetora::ui {

enum class MessageButtons { ok, yesNo };
enum class FileDialogKind { open, save };
enum class MessageAnswer { ok, yes, no };

// What the logic needs of the platform besides the controls.
class WindowServices {
public:
    virtual ~WindowServices() = default;
    // A modal box without icon; returns the button pressed.
    virtual MessageAnswer message(std::u16string_view text, std::u16string_view title, MessageButtons buttons) = 0;
    virtual void beep() = 0;
    virtual void setTitle(std::u16string_view title) = 0;
    // Paints the window at once; delivers no other event.
    virtual void repaint() = 0;
    // Closes the window and ends the program.
    virtual void quit() = 0;
    // The desktop's modal dialog for a file to open or to save (a save asks
    // before it names an existing file); nullopt when the user cancels.
    // filter: e.g. u"CSVファイル (*.csv)".
    virtual std::optional<std::filesystem::path> chooseFile(FileDialogKind kind, std::u16string_view title,
                                                            std::u16string_view filter) = 0;
    // Puts plain text on the clipboard.
    virtual void copyText(std::u16string_view text) = 0;
    // The zoom, in percent, that an earlier run saved for this user, as it
    // is stored; none when nothing is.
    virtual std::optional<int> savedZoom() = 0;
    virtual void saveZoom(int percent) = 0;
    // Lays the whole window out at percent of its designed size.
    virtual void applyZoom(int percent) = 0;
    // Shows the page on how to use the window, under this title.
    virtual void showUsage(std::u16string_view title) = 0;
    // Opens the timeline window on these people, or shows it again with them;
    // a click on a person's bar calls pick with their record.
    virtual void showTimeline(std::vector<TimelinePerson> people, std::u16string_view title,
                              std::function<void(const FoundRecord&)> pick) = 0;
};

}  // namespace sumetora::ui
