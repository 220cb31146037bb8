#pragma once

#include <span>
#include <string_view>

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>

#include "qt_window_services.h"
#include "ui/form1.h"
#include "window_layout.h"

namespace sumetora::app {

class WidgetBinding;

// The program's one window: every named control of the logic as a widget at
// its place over the painting, the menu bar, and the logic's Load already run.
class Form1Window : public QMainWindow {
public:
    Form1Window();
    ~Form1Window() override;
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    ui::WindowControls& controls() { return form_.controls(); }
    const ui::Form1& form() const { return form_; }
    ui::Form1& form() { return form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildClientArea();
    void buildMenus();
    void addKeyedMenu(std::string_view title, std::string_view name, std::span<const ViewItem> rows);
    bool passesEditKey(QObject* focused, const QKeyEvent& key) const;
    QAction* addMenuItem(QMenu* menu, ui::MenuItemId id);
    static void tieCaptions(QWidget* clientArea);
    static void orderFocus(QWidget* clientArea);

    QtWindowServices services_;
    ui::Form1 form_;
    // A child of the window, like the widgets it ties to form_'s controls;
    // the destructor removes it and the client area before form_ goes.
    WidgetBinding* binding_;
};

}  // namespace sumetora::app
