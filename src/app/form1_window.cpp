#include "form1_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextDocument>

#include "client_area.h"
#include "control_widgets.h"
#include "status_line_bar.h"
#include "typing_limit.h"
#include "ui/search_mode_words.h"
#include "widget_binding.h"
#include "window_layout.h"

namespace sumetora::app {

namespace {

QWidget* childWidget(QWidget* clientArea, ui::ControlId id)
{
    return clientArea->findChild<QWidget*>(qtString(ui::controlRow(id).name), Qt::FindDirectChildrenOnly);
}

// Whether the box has typing of its own to take back, or to make again.
bool boxHasOwnStep(QObject* box, bool redo)
{
    if (const auto* line = qobject_cast<QLineEdit*>(box))
        return redo ? line->isRedoAvailable() : line->isUndoAvailable();
    if (const auto* text = qobject_cast<QPlainTextEdit*>(box))
        return redo ? text->document()->isRedoAvailable() : text->document()->isUndoAvailable();
    return false;
}

}  // namespace

Form1Window::Form1Window() : services_(this), form_(services_), binding_(new WidgetBinding(this))
{
    // Fixed size: the close and minimise buttons only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    buildClientArea();
    auto* statusLine = new StatusLineBar(this);
    setStatusBar(statusLine);
    form_.statusLine().setObserver(statusLine);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    form_.load();  // at the user's zoom, before the window is first shown
    services_.restorePosition();
    QApplication::instance()->installEventFilter(this);
}

Form1Window::~Form1Window()
{
    // Qt deletes a window's children only after its members, so the binding
    // and the lists' models, which hold references to form_'s controls, would
    // outlive them. The binding goes first, so that nothing a dying widget
    // signals reaches a control; the menus' actions hold no reference.
    delete binding_;
    form_.statusLine().setObserver(nullptr);
    delete takeCentralWidget();
}

void Form1Window::buildClientArea()
{
    auto* clientArea = new ClientArea(this);
    createShape(kSearchBackdrop, clientArea);
    for (const ControlLayout& row : kLayout)
        binding_->bind(controls().control(row.id), createWidget(row, clientArea));
    tieCaptions(clientArea);
    for (const FieldRow& field : kFields)
        new TypingLimit(field.id, childWidget(clientArea, ui::fieldBoxId(field.id)));
    orderFocus(clientArea);
    setCentralWidget(clientArea);
}

void Form1Window::buildMenus()
{
    QMenu* file = menuBar()->addMenu(qtString(kFileMenuTitle));
    file->setObjectName(qtString(kFileMenu));
    for (const MenuItemRow& row : kFileMenuItems) {
        if (row.separatorBefore)
            file->addSeparator();
        addMenuItem(file, row.id)->setShortcut(QKeySequence(qtString(row.key)));
    }
    addKeyedMenu(kEditMenuTitle, kEditMenu, kEditItems);
    QMenu* search = menuBar()->addMenu(qtString(kSearchMenuTitle));
    search->setObjectName(qtString(kSearchMenu));
    // The modes are one radio group: the check mark shows the current one.
    auto* modes = new QActionGroup(search);
    for (const ui::SearchModeWords& words : ui::kSearchModeWords) {
        ui::MenuItem& item = controls().menuItem(words.menuItem);
        QAction* action = search->addAction(QString::fromStdU16String(item.caption()));
        action->setObjectName(qtString(item.name()));
        action->setCheckable(true);
        modes->addAction(action);
        binding_->bind(item, action);
    }
    search->addSeparator();
    addMenuItem(search, kContemporariesCommand.id)->setShortcut(QKeySequence(qtString(kContemporariesCommand.key)));
    addKeyedMenu(kViewMenuTitle, kViewMenu, kViewItems);
    QMenu* usage = menuBar()->addMenu(qtString(kUsageMenuTitle));
    usage->setObjectName(qtString(kUsageMenu));
    addMenuItem(usage, kUsageCommand)->setShortcut(QKeySequence(qtString(kUsageKey)));
    // The menu key opens the first menu, as the menu bars of the desktop do.
    new QShortcut(QKeySequence(qtString(kMenuBarKey)), this,
                  [bar = menuBar(), file] { bar->setActiveAction(file->menuAction()); });
    for (const std::string_view key : kFindKeys)
        new QShortcut(QKeySequence(qtString(key)), this, [this] { form_.onFindKey(); });
    new QShortcut(QKeySequence(qtString(kLeaveKey)), this, [this] { form_.onEscapeKey(); });
}

QAction* Form1Window::addMenuItem(QMenu* menu, ui::MenuItemId id)
{
    ui::MenuItem& item = controls().menuItem(id);
    QAction* action = menu->addAction(QString::fromStdU16String(item.caption()));
    action->setObjectName(qtString(item.name()));
    binding_->bind(item, action);
    return action;
}

void Form1Window::addKeyedMenu(std::string_view title, std::string_view name, std::span<const ViewItem> rows)
{
    QMenu* view = menuBar()->addMenu(qtString(title));
    view->setObjectName(qtString(name));
    for (const ViewItem& row : rows) {
        if (row.separatorBefore)
            view->addSeparator();
        ui::MenuItem& item = controls().menuItem(row.item);
        QAction* action = view->addAction(QString::fromStdU16String(item.caption()));
        action->setObjectName(qtString(item.name()));
        QList<QKeySequence> keys;
        for (const std::string_view key : row.keys)
            if (!key.empty())
                keys << QKeySequence(qtString(key));
        action->setShortcuts(keys);
        binding_->bind(item, action);
    }
}

// A text box claims Ctrl+Z and the redo keys for its own typing (Qt's
// shortcut override); it keeps them only while it has a step of its own, and
// they reach 元に戻す and やり直す otherwise.
bool Form1Window::passesEditKey(QObject* focused, const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const ui::ControlId id : {ui::ControlId::undoItem, ui::ControlId::redoItem}) {
        const auto* action = menuBar()->findChild<QAction*>(qtString(ui::controlRow(id).name));
        if (action && action->shortcuts().contains(pressed))
            return !boxHasOwnStep(focused, id == ui::ControlId::redoItem);
    }
    return false;
}

void Form1Window::closeEvent(QCloseEvent* event)
{
    services_.savePosition();
    QMainWindow::closeEvent(event);
}

// The mouse's back and forward buttons, wherever the pointer is in the window.
bool Form1Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        return passesEditKey(watched, *static_cast<QKeyEvent*>(event));
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button != Qt::BackButton && button != Qt::ForwardButton)
        return false;
    ui::MenuItem& item = button == Qt::BackButton ? controls().menuItem(ui::ControlId::backItem)
                                                  : controls().menuItem(ui::ControlId::forwardItem);
    item.click();
    return true;
}

void Form1Window::tieCaptions(QWidget* clientArea)
{
    for (const ControlLayout& row : kLayout)
        if (row.captionOf)
            static_cast<QLabel*>(childWidget(clientArea, row.id))->setBuddy(childWidget(clientArea, *row.captionOf));
}

void Form1Window::orderFocus(QWidget* clientArea)
{
    for (std::size_t i = 1; i < kFocusOrder.size(); ++i)
        QWidget::setTabOrder(childWidget(clientArea, kFocusOrder[i - 1]), childWidget(clientArea, kFocusOrder[i]));
    childWidget(clientArea, kFirstFocus)->setFocus();
}

}  // namespace sumetora::app
