#pragma once

#include <optional>
#include <string_view>

namespace sumetora::ui {

enum class MessageButtons { ok, yesNo };
enum class MessageAnswer { ok, yes, no };

// What the logic needs of the platform besides the controls.
class WindowServices {
public:
    virtual ~WindowServices() = default;
    // A modal box without icon; returns the button pressed.
    virtual MessageAnswer message(std::u16string_view text, std::u16string_view title, MessageButtons buttons) = 0;
    virtual void beep() = 0;
    // Paints the window at once; delivers no other event.
    virtual void repaint() = 0;
    // Closes the window and ends the program.
    virtual void quit() = 0;
    // The zoom, in percent, that an earlier run saved for this user, as it
    // is stored; none when nothing is.
    virtual std::optional<int> savedZoom() = 0;
    virtual void saveZoom(int percent) = 0;
    // Lays the whole window out at percent of its designed size.
    virtual void applyZoom(int percent) = 0;
    // Shows the page on how to use the window, under this title.
    virtual void showUsage(std::u16string_view title) = 0;
};

}  // namespace sumetora::ui
