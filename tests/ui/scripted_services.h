#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/window_services.h"

namespace sumetora::ui::testing {

// One message box as the logic asked for it; the defaulted equality lets tests compare whole
// vectors of them.
struct ShownMessage {
    std::u16string text;
    std::u16string title;
    MessageButtons buttons;
    bool operator==(const ShownMessage&) const = default;
};

// Found by googletest through argument lookup, so failed comparisons print the text, title and
// buttons; any buttons other than ok print as Yes/No.
inline void PrintTo(const ShownMessage& box, std::ostream* out)
{
    *out << ::testing::PrintToString(box.text) << " titled " << ::testing::PrintToString(box.title)
         << (box.buttons == MessageButtons::ok ? " [OK]" : " [Yes/No]");
}

// Plays the user at the message boxes and file dialogs: each Yes/No box takes
// the next scripted answer, an OK box is simply closed, each file dialog
// returns the next scripted file (nullopt: cancelled). Records everything the
// logic asked for.
class ScriptedServices : public WindowServices {
public:
    void willAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void willChoose(std::optional<std::filesystem::path> file) { files_.push_back(std::move(file)); }
    // True only when both queues are drained, letting a test check that every scripted answer and
    // file was used.
    bool allAnswersUsed() const { return answers_.empty() && files_.empty(); }

    MessageAnswer message(std::u16string_view text, std::u16string_view title, MessageButtons buttons) override
    {
        // The box is recorded before any answer is looked up, so even an unscripted question shows
        // up in messages.
        messages.push_back({std::u16string(text), std::u16string(title), buttons});
        if (buttons == MessageButtons::ok)
            return MessageAnswer::ok;
        // A missing answer fails the test but still returns No, so the logic carries on as if the
        // user declined.
        if (answers_.empty()) {
            ADD_FAILURE() << "a question nobody scripted an answer for: " << ::testing::PrintToString(messages.back());
            return MessageAnswer::no;
        }
        // Answers are taken first in, first out, matching the order the questions are asked.
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void beep() override { ++beeps; }
    void setTitle(std::u16string_view text) override { title = text; }
    void repaint() override { ++repaints; }
    void quit() override { ++quits; }
    std::optional<std::filesystem::path> chooseFile(FileDialogKind kind, std::u16string_view title,
                                                    std::u16string_view) override
    {
        // The dialog kind and title are recorded; the third argument is ignored.
        dialogs.push_back({kind, std::u16string(title)});
        // An unscripted dialog fails the test and returns nullopt, which the logic sees as a
        // cancelled dialog.
        if (files_.empty()) {
            ADD_FAILURE() << "a file dialog nobody scripted a file for";
            return std::nullopt;
        }
        auto file = files_.front();
        files_.pop_front();
        return file;
    }
    void copyText(std::u16string_view text) override { clipboard = text; }
    // Returns what saveZoom last stored, or what the test preset in storedZoom.
    std::optional<int> savedZoom() override { return storedZoom; }
    void saveZoom(int percent) override { storedZoom = percent; }
    void applyZoom(int percent) override { zoomsApplied.push_back(percent); }
    void showUsage(std::u16string_view title) override { usagePages.emplace_back(title); }
    void showTimeline(std::vector<TimelinePerson> people, std::u16string_view title,
                      std::function<void(const FoundRecord&)> pick) override
    {
        // The pick callback is kept so a test can call it to act as the user choosing a person;
        // each call replaces the timeline shown before.
        timeline = {std::move(people), std::u16string(title), std::move(pick)};
    }

    std::vector<ShownMessage> messages;
    std::u16string title;
    int beeps = 0;
    int repaints = 0;
    int quits = 0;
    std::vector<std::pair<FileDialogKind, std::u16string>> dialogs;
    std::u16string clipboard;
    std::optional<int> storedZoom;  // what the user's settings hold
    std::vector<int> zoomsApplied;
    std::vector<std::u16string> usagePages;  // their titles
    struct ShownTimeline {
        std::vector<TimelinePerson> people;
        std::u16string title;
        std::function<void(const FoundRecord&)> pick;
    };
    std::optional<ShownTimeline> timeline;  // the latest shown

private:
    // Both queues are first in, first out; a queued nullopt file stands for the user cancelling
    // that dialog.
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<std::filesystem::path>> files_;
};

}  // namespace sumetora::ui::testing
