#include "form1_window.h"

#include <stdexcept>

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>

#include "client_area.h"
#include "control_widgets.h"
#include "widget_binding.h"
#include "window_layout.h"

namespace sumetora::app {

namespace {

ui::MenuItem& menuItem(ui::WindowControls& controls, std::string_view name)
{
    auto* item = dynamic_cast<ui::MenuItem*>(controls.find(name));
    if (!item)
        throw std::logic_error("the window has no menu item " + std::string(name));
    return *item;
}

QWidget* childWidget(QWidget* clientArea, std::string_view name)
{
    return clientArea->findChild<QWidget*>(qtString(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

Form1Window::Form1Window() : services_(this), form_(services_), binding_(new WidgetBinding(this))
{
    setWindowTitle(qtString(kCaption));
    // Fixed size: the close and minimise buttons only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    buildClientArea();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    form_.load();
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
    for (const ControlLayout& row : kLayout) {
        QWidget* widget = createWidget(row, clientArea);
        if (ui::Control* control = controls().find(row.name))
            binding_->bind(*control, widget);
    }
    tieCaptions(clientArea);
    orderFocus(clientArea);
    setCentralWidget(clientArea);
}

void Form1Window::buildMenus()
{
    QMenu* search = menuBar()->addMenu(qtString(kSearchMenuTitle));
    search->setObjectName(qtString(kSearchMenu));
    for (std::string_view name : kSearchMenuItems) {
        ui::MenuItem& item = menuItem(controls(), name);
        QAction* action = search->addAction(QString::fromStdU16String(item.caption()));
        action->setObjectName(qtString(name));
        binding_->bind(item, action);
    }
    addMenuCommand(kExitCommand)->setShortcut(QKeySequence(qtString(kExitKey)));
    // A text box takes Ctrl+Z for its own typing first (Qt's shortcut
    // override), so the window's undo answers only outside the boxes.
    addMenuCommand(kUndoCommand)->setShortcut(QKeySequence::Undo);
    // The menu key opens the first menu, as the menu bars of the desktop do.
    new QShortcut(QKeySequence(qtString(kMenuBarKey)), this,
                  [bar = menuBar(), search] { bar->setActiveAction(search->menuAction()); });
}

QAction* Form1Window::addMenuCommand(std::string_view name)
{
    ui::MenuItem& item = menuItem(controls(), name);
    QAction* action = menuBar()->addAction(QString::fromStdU16String(item.caption()));
    action->setObjectName(qtString(name));
    binding_->bind(item, action);
    return action;
}

void Form1Window::tieCaptions(QWidget* clientArea)
{
    for (const ControlLayout& row : kLayout)
        if (!row.captionOf.empty())
            static_cast<QLabel*>(childWidget(clientArea, row.name))->setBuddy(childWidget(clientArea, row.captionOf));
}

void Form1Window::orderFocus(QWidget* clientArea)
{
    for (std::size_t i = 1; i < kFocusOrder.size(); ++i)
        QWidget::setTabOrder(childWidget(clientArea, kFocusOrder[i - 1]), childWidget(clientArea, kFocusOrder[i]));
    childWidget(clientArea, kFirstFocus)->setFocus();
}

}  // namespace sumetora::app
