#pragma once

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
    virtual void setTitle(std::u16string_view title) = 0;
    // Paints the window at once; delivers no other event.
    virtual void repaint() = 0;
    // Closes the window and ends the program.
    virtual void quit() = 0;
};

}  // namespace sumetora::ui
