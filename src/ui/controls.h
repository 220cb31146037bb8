#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "search/packed_texts.h"

namespace sumetora::ui {

class Control;

// The real window listens to the model through this; tests leave it unset.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    // Text, caption, colour, items, selection, visibility or enabling changed.
    virtual void changed(const Control& control) = 0;
    // selectAll: the box's text is selected, so that typing replaces it.
    virtual void focusRequested(const Control& control, bool selectAll) = 0;
};

enum class ControlKind { textBox, listBox, label, button, menuItem };

class Control {
public:
    Control(std::string name, ControlKind kind, bool visible = true, bool enabled = true);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    void setObserver(ControlObserver* observer) { observer_ = observer; }

protected:
    void notifyChanged();
    void notifyFocus(bool selectAll);

private:
    std::string name_;
    ControlKind kind_;
    bool visible_;
    bool enabled_;
    ControlObserver* observer_ = nullptr;
};

class TextBox : public Control {
public:
    explicit TextBox(std::string name, bool visible = true, std::u16string placeholder = {})
        : Control(std::move(name), ControlKind::textBox, visible), placeholder_(std::move(placeholder))
    {
    }
    const std::u16string& text() const { return text_; }
    void setText(std::u16string text);
    void setFocus() { notifyFocus(false); }
    void setFocusSelectingAll() { notifyFocus(true); }

    // Shown in grey while the box is empty.
    const std::u16string& placeholder() const { return placeholder_; }
    // Shown while the pointer rests on the box, and read by screen readers.
    const std::u16string& toolTip() const { return toolTip_; }
    void setToolTip(std::u16string text);

    void setOnEnter(std::function<void()> handler) { onEnter_ = std::move(handler); }
    // The user presses Enter in the box; it reaches the handler only while
    // the box is shown and enabled, and a box without one ignores it.
    void pressEnter();

private:
    std::u16string text_;
    std::u16string placeholder_;
    std::u16string toolTip_;
    std::function<void()> onEnter_;
};

class Label : public Control {
public:
    Label(std::string name, std::u16string caption, bool visible = true)
        : Control(std::move(name), ControlKind::label, visible), caption_(std::move(caption))
    {
    }
    const std::u16string& caption() const { return caption_; }
    void setCaption(std::u16string caption);
    std::uint32_t color() const { return color_; }  // 0xRRGGBB
    void setColor(std::uint32_t rgb);

private:
    std::u16string caption_;
    std::uint32_t color_ = 0x000000;
};

// Buttons and menu items: a click reaches the handler only while the
// control is enabled, as a disabled control cannot be clicked.
class Clickable : public Control {
public:
    using Control::Control;
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void click();

private:
    std::function<void()> onClick_;
};

class Button : public Clickable {
public:
    // A picture button has no caption.
    explicit Button(std::string name, bool enabled = true, std::u16string caption = {})
        : Clickable(std::move(name), ControlKind::button, true, enabled), caption_(std::move(caption))
    {
    }
    const std::u16string& caption() const { return caption_; }

private:
    std::u16string caption_;
};

class MenuItem : public Clickable {
public:
    MenuItem(std::string name, std::u16string caption, bool enabled = true)
        : Clickable(std::move(name), ControlKind::menuItem, true, enabled), caption_(std::move(caption))
    {
    }
    const std::u16string& caption() const { return caption_; }
    // The check mark beside the caption.
    bool checked() const { return checked_; }
    void setChecked(bool checked);

private:
    std::u16string caption_;
    bool checked_ = false;
};

// An unsorted single-selection list. Only the user's change of the selection
// raises the click; emptying or refilling the list never does, and leaves
// nothing selected.
class ListBox : public Control {
public:
    explicit ListBox(std::string name, bool visible = true) : Control(std::move(name), ControlKind::listBox, visible) {}

    const PackedTexts& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    std::u16string_view item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    int selectedIndex() const { return selected_; }  // -1 for none
    std::u16string selectedText() const { return selected_ < 0 ? std::u16string() : std::u16string(item(selected_)); }

    void clear();
    void addItem(std::u16string_view text);
    // One change for many entries.
    void addItems(PackedTexts texts);
    void addItems(const std::vector<std::u16string>& texts) { addItems(PackedTexts(texts)); }
    void insertAt(int index, std::u16string_view text);
    void replaceAt(int index, std::u16string_view text);
    void removeAt(int index);
    void clearSelection();  // no click: the next click on any entry is one
    // Counts the changes other than adding at the end or emptying (an entry
    // inserted, replaced or removed), after which a view of the entries
    // takes them afresh.
    std::uint64_t reshapes() const { return reshapes_; }

    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // The user selects an entry (mouse or arrow keys).
    void userSelect(int index);
    // The window selects an entry, -1 for none, to show what it stands for;
    // it raises no click.
    void highlight(int index);

private:
    PackedTexts items_;
    int selected_ = -1;
    std::uint64_t reshapes_ = 0;
    std::function<void()> onClick_;
};

}  // namespace sumetora::ui
