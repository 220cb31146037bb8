#include "form1_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>

#include "client_area.h"
#include "control_widgets.h"
#include "ui/search_mode_words.h"
#include "widget_binding.h"
#include "window_layout.h"

namespace sumetora::app {

namespace {

QWidget* childWidget(QWidget* clientArea, ui::ControlId id)
{
    return clientArea->findChild<QWidget*>(qtString(ui::controlRow(id).name), Qt::FindDirectChildrenOnly);
}

}  // namespace

Form1Window::Form1Window() : services_(this), form_(services_), binding_(new WidgetBinding(this))
{
    // Fixed size: the close and minimise buttons only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    buildClientArea();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    form_.load();  // at the user's zoom, before the window is first shown
    QApplication::instance()->installEventFilter(this);
}

Form1Window::~Form1Window()
{
    // Qt deletes a window's children only after its members, so the binding
    // and the lists' models, which hold references to form_'s controls, would
    // outlive them. The binding goes first, so that nothing a dying widget
    // signals reaches a control; the menus' actions hold no reference.
    delete binding_;
    delete takeCentralWidget();
}

void Form1Window::buildClientArea()
{
    auto* clientArea = new ClientArea(this);
    createShape(kSearchBackdrop, clientArea);
    for (const ControlLayout& row : kLayout)
        binding_->bind(controls().control(row.id), createWidget(row, clientArea));
    tieCaptions(clientArea);
    orderFocus(clientArea);
    setCentralWidget(clientArea);
}

void Form1Window::buildMenus()
{
    QMenu* file = menuBar()->addMenu(qtString(kFileMenuTitle));
    file->setObjectName(qtString(kFileMenu));
    for (const MenuItemRow& row : kFileMenuItems)
        addMenuItem(file, row.id)->setShortcut(QKeySequence(qtString(row.key)));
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
    buildViewMenu();
    addMenuCommand(kExitCommand)->setShortcut(QKeySequence(qtString(kExitKey)));
    // A text box takes Ctrl+Z for its own typing first (Qt's shortcut
    // override), so the window's undo answers only outside the boxes.
    addMenuCommand(kUndoCommand)->setShortcut(QKeySequence::Undo);
    addMenuCommand(kUsageCommand)->setShortcut(QKeySequence(qtString(kUsageKey)));
    // The menu key opens the first menu, as the menu bars of the desktop do.
    new QShortcut(QKeySequence(qtString(kMenuBarKey)), this,
                  [bar = menuBar(), file] { bar->setActiveAction(file->menuAction()); });
    for (const std::string_view key : kFindKeys)
        new QShortcut(QKeySequence(qtString(key)), this, [this] { form_.onFindKey(); });
}

QAction* Form1Window::addMenuItem(QMenu* menu, ui::MenuItemId id)
{
    ui::MenuItem& item = controls().menuItem(id);
    QAction* action = menu->addAction(QString::fromStdU16String(item.caption()));
    action->setObjectName(qtString(item.name()));
    binding_->bind(item, action);
    return action;
}

void Form1Window::buildViewMenu()
{
    QMenu* view = menuBar()->addMenu(qtString(kViewMenuTitle));
    view->setObjectName(qtString(kViewMenu));
    for (const ViewItem& row : kViewItems) {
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

// The mouse's back and forward buttons, wherever the pointer is in the window.
bool Form1Window::eventFilter(QObject* watched, QEvent* event)
{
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

QAction* Form1Window::addMenuCommand(ui::MenuItemId id)
{
    ui::MenuItem& item = controls().menuItem(id);
    QAction* action = menuBar()->addAction(QString::fromStdU16String(item.caption()));
    action->setObjectName(qtString(item.name()));
    binding_->bind(item, action);
    return action;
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
