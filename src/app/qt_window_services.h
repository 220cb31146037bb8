#pragma once

#include <QWidget>

#include "ui/window_services.h"

namespace sumetora::app {

// Message boxes, the beep, the title, repainting and quitting, on behalf of the window.
class QtWindowServices : public ui::WindowServices {
public:
    explicit QtWindowServices(QWidget* window) : window_(window) {}

    ui::MessageAnswer message(std::u16string_view text, std::u16string_view title, ui::MessageButtons buttons) override;
    void beep() override;
    void setTitle(std::u16string_view title) override;
    void repaint() override;
    void quit() override;

private:
    QWidget* window_;
};

}  // namespace sumetora::app
