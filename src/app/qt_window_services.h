#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include "ui/window_services.h"

namespace sumetora::app {

// Message boxes, the beep, the title, repainting, quitting, file dialogs,
// the clipboard, the zoom and the usage page, on behalf of the window. The
// zoom and the window's position are kept in the user's settings (QSettings: the user's configuration
// folder), never beside the kana files.
class QtWindowServices : public ui::WindowServices {
public:
    explicit QtWindowServices(QMainWindow* window) : window_(window) {}

    ui::MessageAnswer message(std::u16string_view text, std::u16string_view title, ui::MessageButtons buttons) override;
    void beep() override;
    void setTitle(std::u16string_view title) override;
    void repaint() override;
    void quit() override;
    std::optional<std::filesystem::path> chooseFile(ui::FileDialogKind kind, std::u16string_view title,
                                                    std::u16string_view filter) override;
    void copyText(std::u16string_view text) override;
    std::optional<int> savedZoom() override;
    void saveZoom(int percent) override;
    void applyZoom(int percent) override;
    void showUsage(std::u16string_view title) override;
    // The window's place on the screen, kept with the zoom.
    void restorePosition();
    void savePosition();
    void showTimeline(std::vector<ui::TimelinePerson> people, std::u16string_view title,
                      std::function<void(const FoundRecord&)> pick) override;

private:
    QMainWindow* window_;
    QPointer<QDialog> usagePage_;  // a child of the window, made on first use
    QPointer<QWidget> timeline_;   // the timeline window, the same one each time
};

}  // namespace sumetora::app
