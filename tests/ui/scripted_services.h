#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/window_services.h"

namespace sumetora::ui::testing {

struct ShownMessage {
    std::u16string text;
    std::u16string title;
    MessageButtons buttons;
    bool operator==(const ShownMessage&) const = default;
};

inline void PrintTo(const ShownMessage& box, std::ostream* out)
{
    *out << ::testing::PrintToString(box.text) << " titled " << ::testing::PrintToString(box.title)
         << (box.buttons == MessageButtons::ok ? " [OK]" : " [Yes/No]");
}

// Plays the user at the message boxes: each Yes/No box takes the next scripted
// answer, an OK box is simply closed. Records everything the logic asked for.
class ScriptedServices : public WindowServices {
public:
    void willAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    bool allAnswersUsed() const { return answers_.empty(); }

    MessageAnswer message(std::u16string_view text, std::u16string_view title, MessageButtons buttons) override
    {
        messages.push_back({std::u16string(text), std::u16string(title), buttons});
        if (buttons == MessageButtons::ok)
            return MessageAnswer::ok;
        if (answers_.empty()) {
            ADD_FAILURE() << "a question nobody scripted an answer for: " << ::testing::PrintToString(messages.back());
            return MessageAnswer::no;
        }
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void beep() override { ++beeps; }
    void setTitle(std::u16string_view text) override { title = text; }
    void repaint() override { ++repaints; }
    void quit() override { ++quits; }

    std::vector<ShownMessage> messages;
    std::u16string title;
    int beeps = 0;
    int repaints = 0;
    int quits = 0;

private:
    std::deque<MessageAnswer> answers_;
};

}  // namespace sumetora::ui::testing
