/*
 * Stands in for the window's services when benchmarks run the window's logic with nothing on
 * screen. Every message gets Yes, so confirmations such as Delete's go ahead; file choices come
 * back empty and no zoom is ever saved. Every other call does nothing, so timings cover only the
 * logic itself.
 */
#pragma once

#include "ui/window_services.h"

namespace sumetora::bench {

// The window's services for benchmarks of its logic: every question is
// answered Yes (Delete's), and nothing is shown.
class AnsweringYes : public ui::WindowServices {
public:
    ui::MessageAnswer message(std::u16string_view, std::u16string_view, ui::MessageButtons) override
    {
        return ui::MessageAnswer::yes;
    }
    void beep() override {}
    void setTitle(std::u16string_view) override {}
    void repaint() override {}
    void quit() override {}
    std::optional<std::filesystem::path> chooseFile(ui::FileDialogKind, std::u16string_view,
                                                    std::u16string_view) override
    {
        return std::nullopt;
    }
    void copyText(std::u16string_view) override {}
    std::optional<int> savedZoom() override { return std::nullopt; }
    void saveZoom(int) override {}
    void applyZoom(int) override {}
    void showUsage(std::u16string_view) override {}
    // The people handed over are dropped here; a subclass that needs them can override this one
    // call.
    void showTimeline(std::vector<ui::TimelinePerson>, std::u16string_view,
                      std::function<void(const FoundRecord&)>) override
    {
    }
};

}  // namespace sumetora::bench
