#pragma once

#include <deque>
#include <optional>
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
    void repaint() override { ++repaints; }
    void quit() override { ++quits; }
    std::optional<int> savedZoom() override { return storedZoom; }
    void saveZoom(int percent) override { storedZoom = percent; }
    void applyZoom(int percent) override { zoomsApplied.push_back(percent); }
    void showUsage(std::u16string_view title) override { usagePages.emplace_back(title); }

    std::vector<ShownMessage> messages;
    int beeps = 0;
    int repaints = 0;
    int quits = 0;
    std::optional<int> storedZoom;  // what the user's settings hold
    std::vector<int> zoomsApplied;
    std::vector<std::u16string> usagePages;  // their titles

private:
    std::deque<MessageAnswer> answers_;
};

}  // namespace sumetora::ui::testing
