/*
 * Implements the control model. Each setter stores a new value and notifies the observer, if one
 * is set, only when the value really changes, so a repeated call redraws nothing. Clicks and Enter
 * reach their handlers only while the control is both shown and enabled. The list box keeps its
 * selection index on the same entry as entries are inserted or removed. It counts each reshaping
 * edit, and it keeps the user's selection, which raises the click, apart from the window's
 * highlight, which does not.
 */
#include "controls.h"

#include <iterator>
#include <utility>

namespace sumetora::ui {

Control::Control(std::string name, ControlKind kind, bool visible, bool enabled)
    : name_(std::move(name)), kind_(kind), visible_(visible), enabled_(enabled)
{
}

void Control::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    notifyChanged();
}

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    notifyChanged();
}

void Control::notifyChanged()
{
    if (observer_)
        observer_->changed(*this);
}

void Control::notifyFocus(bool selectAll)
{
    if (observer_)
        observer_->focusRequested(*this, selectAll);
}

void TextBox::setText(std::u16string text)
{
    if (text_ == text)
        return;
    text_ = std::move(text);
    notifyChanged();
}

void TextBox::setToolTip(std::u16string text)
{
    if (toolTip_ == text)
        return;
    toolTip_ = std::move(text);
    notifyChanged();
}

void TextBox::pressEnter()
{
    if (enabled() && visible() && onEnter_)
        onEnter_();
}

void Label::setCaption(std::u16string caption)
{
    if (caption_ == caption)
        return;
    caption_ = std::move(caption);
    notifyChanged();
}

void Label::setColor(std::uint32_t rgb)
{
    if (color_ == rgb)
        return;
    color_ = rgb;
    notifyChanged();
}

void MenuItem::setChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    notifyChanged();
}

void Clickable::click()
{
    if (enabled() && visible() && onClick_)
        onClick_();
}

// This always notifies, even for a list that was already empty.
void ListBox::clear()
{
    items_ = {};  // its room too: an emptied list of many entries holds nothing
    selected_ = -1;
    notifyChanged();
}

void ListBox::addItem(std::u16string_view text)
{
    items_.push_back(text);
    notifyChanged();
}

void ListBox::addItems(PackedTexts texts)
{
    // A list is mostly filled right after being emptied: then the entries
    // are taken over whole, not copied.
    if (items_.empty())
        items_ = std::move(texts);
    else
        items_.append(texts);
    notifyChanged();
}

// The selection stays on the entry it was on.
void ListBox::insertAt(int index, std::u16string_view text)
{
    items_.insert(static_cast<std::size_t>(index), text);
    // Inserting at or before the selected entry moves the selection down one. For example, with
    // selection 3, an insert at 1 gives 4.
    if (selected_ >= index)
        ++selected_;
    ++reshapes_;
    notifyChanged();
}

void ListBox::replaceAt(int index, std::u16string_view text)
{
    items_.replace(static_cast<std::size_t>(index), text);
    ++reshapes_;
    notifyChanged();
}

void ListBox::removeAt(int index)
{
    items_.erase(static_cast<std::size_t>(index));
    ++reshapes_;
    // Removing the selected entry leaves none selected, while removing one above it moves the
    // selection up. For example, with selected 5, removing 2 gives 4.
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    notifyChanged();
}

void ListBox::clearSelection()
{
    selected_ = -1;
    notifyChanged();
}

void ListBox::highlight(int index)
{
    // -1 is accepted and clears the highlight. An index out of range, or the current one, changes
    // nothing and sends no notice.
    if (index < -1 || index >= count() || index == selected_)
        return;
    selected_ = index;
    notifyChanged();
}

void ListBox::userSelect(int index)
{
    // This checks the same range as highlight, and also refuses a hidden or disabled list, as the
    // user cannot reach it.
    if (index < -1 || index >= count() || index == selected_ || !enabled() || !visible())
        return;
    selected_ = index;
    notifyChanged();
    // The notice comes before the click, so the handler sees the new selection. Selecting -1
    // clears without a click.
    if (index >= 0 && onClick_)
        onClick_();
}

}  // namespace sumetora::ui
