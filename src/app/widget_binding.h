#pragma once

#include <unordered_map>
#include <vector>

#include <QAction>
#include <QObject>
#include <QWidget>

#include "ui/controls.h"

namespace sumetora::app {

// Ties each named control to its widget in both directions: what the user
// does in a widget reaches the control (clicks, the selection, typed text,
// Enter in a single-line box),
// and every change of a control shows in its widget. It decides nothing.
class WidgetBinding : public QObject, public ui::ControlObserver {
public:
    explicit WidgetBinding(QObject* parent) : QObject(parent) {}
    // Detaches from every bound control, so none reports to a binding gone.
    ~WidgetBinding() override;
    WidgetBinding(const WidgetBinding&) = delete;
    WidgetBinding& operator=(const WidgetBinding&) = delete;

    void bind(ui::Control& control, QWidget* widget);
    void bind(ui::MenuItem& item, QAction* action);

    void changed(const ui::Control& control) override;
    void focusRequested(const ui::Control& control, bool selectAll) override;

private:
    void bindTextBox(ui::TextBox& box, QWidget* widget);
    void bindList(ui::ListBox& list, QWidget* widget);

    std::vector<ui::Control*> observed_;
    std::unordered_map<const ui::Control*, QWidget*> widgets_;
    std::unordered_map<const ui::Control*, QAction*> actions_;
};

}  // namespace sumetora::app
