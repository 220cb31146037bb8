#pragma once

#include <array>
#include <functional>
#include <memory>

#include "control_table.h"
#include "controls.h"
#include "store/format/field_table.h"

namespace sumetora::ui {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;

// Every named control of the window (control_table.h), in its state at start.
class WindowControls {
public:
    WindowControls();
    WindowControls(const WindowControls&) = delete;
    WindowControls& operator=(const WindowControls&) = delete;

    Control& control(ControlId id) { return *controls_[indexOf(id)]; }
    const Control& control(ControlId id) const { return *controls_[indexOf(id)]; }
    TextBox& textBox(TextBoxId id) { return static_cast<TextBox&>(control(id.id)); }
    const TextBox& textBox(TextBoxId id) const { return static_cast<const TextBox&>(control(id.id)); }
    ListBox& listBox(ListBoxId id) { return static_cast<ListBox&>(control(id.id)); }
    const ListBox& listBox(ListBoxId id) const { return static_cast<const ListBox&>(control(id.id)); }
    Label& label(LabelId id) { return static_cast<Label&>(control(id.id)); }
    const Label& label(LabelId id) const { return static_cast<const Label&>(control(id.id)); }
    Button& button(ButtonId id) { return static_cast<Button&>(control(id.id)); }
    const Button& button(ButtonId id) const { return static_cast<const Button&>(control(id.id)); }
    MenuItem& menuItem(MenuItemId id) { return static_cast<MenuItem&>(control(id.id)); }
    const MenuItem& menuItem(MenuItemId id) const { return static_cast<const MenuItem&>(control(id.id)); }
    TextBox& fieldBox(FieldId id) { return static_cast<TextBox&>(control(fieldBoxId(id))); }
    const TextBox& fieldBox(FieldId id) const { return static_cast<const TextBox&>(control(fieldBoxId(id))); }

    // Visits every control, in the order of the table; kind() tells text
    // boxes and labels apart.
    void visit(const std::function<void(Control&)>& visitor);

private:
    // Each made from its row, so the casts above hold.
    std::array<std::unique_ptr<Control>, kControlCount> controls_;
};

}  // namespace sumetora::ui
