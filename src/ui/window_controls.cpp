/*
 * Builds the window's controls from the rows of kControls, one object per row of the kind the row
 * names, each stored at the slot indexOf gives its id, so the header's typed getters can cast by
 * kind; visit then walks those slots in index order.
 */
#include "window_controls.h"

#include <stdexcept>
#include <string>

namespace sumetora::ui {

namespace {

std::unique_ptr<Control> makeControl(const ControlRow& row)
{
    const std::string name(row.name);
    const std::u16string caption(row.caption);
    switch (row.kind) {
    case ControlKind::textBox:
        return std::make_unique<TextBox>(name, row.visible, caption);
    case ControlKind::listBox:
        return std::make_unique<ListBox>(name, row.visible);
    case ControlKind::label:
        return std::make_unique<Label>(name, caption, row.visible);
    case ControlKind::button:
        return std::make_unique<Button>(name, row.enabled, caption);
    case ControlKind::menuItem:
        return std::make_unique<MenuItem>(name, caption, row.enabled);
    }
    // Reached only for a kind value outside the enumerators; the throw keeps the function from
    // ending without a return.
    throw std::logic_error("no such kind of control");
}

}  // namespace

WindowControls::WindowControls()
{
    for (const ControlRow& row : kControls)
        controls_[indexOf(row.id)] = makeControl(row);
}

void WindowControls::visit(const std::function<void(Control&)>& visitor)
{
    for (const auto& control : controls_)
        visitor(*control);
}

}  // namespace sumetora::ui
