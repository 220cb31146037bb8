/*
 * Keeps each ui::Control and its Qt widget or menu action in step: bind records the pair, wires
 * the widget's signals to the control's input methods, shows the control's present state and then
 * observes the control, and changed copies visibility, enabled state and content into the widget
 * whenever the control reports. Menu items map to actions, every other control to a widget, and
 * the destructor clears each observer it set.
 */
#include "widget_binding.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>

#include "list_box_model.h"

namespace sumetora::app {

// Each control's widget is made after the control's kind (widgetKind in
// window_layout.h), so the casts below by control kind always hold.
namespace {

void showState(const ui::Control& control, QWidget* widget)
{
    widget->setVisible(control.visible());
    widget->setEnabled(control.enabled());
}

void showText(const ui::TextBox& box, QWidget* widget)
{
    widget->setToolTip(QString::fromStdU16String(box.toolTip()));
    const QString text = QString::fromStdU16String(box.text());
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // Writing only when the text differs leaves the cursor where it is while the user types,
        // since each edit comes back here with the same text.
        if (line->text() != text)
            line->setText(text);
        return;
    }
    auto* notes = static_cast<QPlainTextEdit*>(widget);
    if (notes->toPlainText() != text)
        notes->setPlainText(text);
}

void showList(const ui::ListBox& list, QWidget* widget)
{
    auto* view = static_cast<QListView*>(widget);
    // The model is refreshed before the selection is read, so the selected row refers to the
    // list's present items.
    static_cast<ListBoxModel*>(view->model())->sync();
    const int selected = list.selectedIndex();
    const QModelIndexList shown = view->selectionModel()->selectedRows();
    // A negative index means no selection; only the first selected row in the view is compared
    // with it.
    if (selected < 0 && !shown.isEmpty())
        view->clearSelection();
    else if (selected >= 0 && (shown.isEmpty() || shown.first().row() != selected))
        view->setCurrentIndex(view->model()->index(selected, 0));
}

void showCaption(const ui::Label& label, QWidget* widget)
{
    static_cast<QLabel*>(widget)->setText(QString::fromStdU16String(label.caption()));
}

void showColour(const ui::Label& label, QWidget* widget)
{
    // Only the WindowText colour changes; the rest of the label's palette stays as it was.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(label.color()));
    widget->setPalette(palette);
}

}  // namespace

WidgetBinding::~WidgetBinding()
{
    for (ui::Control* control : observed_)
        control->setObserver(nullptr);
}

void WidgetBinding::bind(ui::Control& control, QWidget* widget)
{
    // Recorded first, because changed(control) below looks the widget up with at().
    widgets_[&control] = widget;
    switch (control.kind()) {
    case ui::ControlKind::textBox:
        bindTextBox(static_cast<ui::TextBox&>(control), widget);
        break;
    case ui::ControlKind::listBox:
        bindList(static_cast<ui::ListBox&>(control), widget);
        break;
    case ui::ControlKind::button: {
        auto& button = static_cast<ui::Button&>(control);
        static_cast<QAbstractButton*>(widget)->setText(QString::fromStdU16String(button.caption()));
        // The lambda holds a reference to the control, so the control must outlive this binding's
        // connections.
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this, [&button] { button.click(); });
        break;
    }
    case ui::ControlKind::label:
    case ui::ControlKind::menuItem:
        break;
    }
    changed(control);  // the widget shows the control as it is now
    // Observed only after the first showing; observed_ lets the destructor detach each control.
    control.setObserver(this);
    observed_.push_back(&control);
}

void WidgetBinding::bind(ui::MenuItem& item, QAction* action)
{
    actions_[&item] = action;
    // A checkable action checks itself when triggered; changed() then puts
    // back whatever the click made of the item's check mark.
    connect(action, &QAction::triggered, this, [this, &item] {
        item.click();
        changed(item);
    });
    changed(item);
    item.setObserver(this);
    observed_.push_back(&item);
}

void WidgetBinding::bindTextBox(ui::TextBox& box, QWidget* widget)
{
    // A screen reader reads out the grey word as the box's description; the
    // query box, which has none, is described by its tooltip.
    const QString placeholder = QString::fromStdU16String(box.placeholder());
    widget->setAccessibleDescription(placeholder);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setPlaceholderText(placeholder);
        connect(line, &QLineEdit::textEdited, this,
                [&box](const QString& text) { box.setText(text.toStdU16String()); });
        connect(line, &QLineEdit::returnPressed, this, [&box] { box.pressEnter(); });
        return;
    }
    auto* notes = static_cast<QPlainTextEdit*>(widget);
    connect(notes, &QPlainTextEdit::textChanged, this,
            [&box, notes] { box.setText(notes->toPlainText().toStdU16String()); });
}

void WidgetBinding::bindList(ui::ListBox& list, QWidget* widget)
{
    auto* view = static_cast<QListView*>(widget);
    // Connected after setModel, which gives the view a new selection model, so the signal comes
    // from the one in use.
    view->setModel(new ListBoxModel(list, view));
    // The list's own changes are copied into the view first, so when they
    // move the view's selection userSelect finds nothing new and stays quiet.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [&list, view] {
        const QModelIndexList selected = view->selectionModel()->selectedRows();
        // Only the first selected row is passed on, and -1 when nothing is selected.
        list.userSelect(selected.isEmpty() ? -1 : selected.first().row());
    });
}

void WidgetBinding::changed(const ui::Control& control)
{
    // Menu items are found in actions_; a control in neither map makes at() below throw.
    if (const auto action = actions_.find(&control); action != actions_.end()) {
        action->second->setVisible(control.visible());
        action->second->setEnabled(control.enabled());
        // The cast holds because only bind(MenuItem&, QAction*) fills actions_.
        action->second->setChecked(static_cast<const ui::MenuItem&>(control).checked());
        return;
    }
    QWidget* widget = widgets_.at(&control);
    switch (control.kind()) {
    case ui::ControlKind::textBox:
        showText(static_cast<const ui::TextBox&>(control), widget);
        break;
    case ui::ControlKind::listBox:
        showList(static_cast<const ui::ListBox&>(control), widget);
        break;
    case ui::ControlKind::label:
        showCaption(static_cast<const ui::Label&>(control), widget);
        showColour(static_cast<const ui::Label&>(control), widget);
        break;
    case ui::ControlKind::button:
    case ui::ControlKind::menuItem:
        break;
    }
    showState(control, widget);
}

void WidgetBinding::focusRequested(const ui::Control& control, bool selectAll)
{
    QWidget* widget = widgets_.at(&control);
    widget->setFocus();
    // Selecting all applies to single-line boxes only; other widgets just take the focus.
    if (selectAll)
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->selectAll();
}

}  // namespace sumetora::app
