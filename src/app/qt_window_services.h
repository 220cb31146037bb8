#pragma once

#include <QWidget>

#include "ui/window_services.h"

namespace sumetora::app {

// Message boxes, the beep, the title, repainting, quitting, file dialogs and
// the clipboard, on behalf of the window.
class QtWindowServices : public ui::WindowServices {
public:
    explicit QtWindowServices(QWidget* window) : window_(window) {}

    ui::MessageAnswer message(std::u16string_view text, std::u16string_view title, ui::MessageButtons buttons) override;
    void beep() override;
    void setTitle(std::u16string_view title) override;
    void repaint() override;
    void quit() override;
    std::optional<std::filesystem::path> chooseFile(ui::FileDialogKind kind, std::u16string_view title,
                                                    std::u16string_view filter) override;
    void copyText(std::u16string_view text) override;

private:
    QWidget* window_;
};

}  // namespace sumetora::app
