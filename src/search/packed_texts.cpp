/*
 * Keeps many texts end to end in one UTF-16 buffer, with ends_ holding the offset just past each
 * text. A text runs from the previous end, or 0 for the first, to its own end. Every edit to
 * chars_ is followed by shifting the later ends by the change in length, so the offsets always
 * match the buffer.
 */
#include "packed_texts.h"

#include <stdexcept>

namespace sumetora {

PackedTexts::PackedTexts(const std::vector<std::u16string>& texts)
{
    ends_.reserve(texts.size());
    for (const std::u16string& text : texts)
        push_back(text);
    shrinkToFit();
}

std::u16string_view PackedTexts::operator[](std::size_t index) const
{
    if (index >= size())
        throw std::out_of_range("no text " + std::to_string(index) + " among " + std::to_string(size()));
    // For ends {2,3}, text 1 starts at ends_[0] = 2 and is 1 character long.
    return std::u16string_view(chars_).substr(begin(index), ends_[index] - begin(index));
}

void PackedTexts::reserve(std::size_t texts, std::size_t characters)
{
    ends_.reserve(texts);
    chars_.reserve(characters);
}

void PackedTexts::push_back(std::u16string_view text)
{
    chars_ += text;
    ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
}

void PackedTexts::append(const PackedTexts& more)
{
    // The ends of more count from its own start, so each is moved on by the length already held.
    const auto offset = static_cast<std::uint32_t>(chars_.size());
    chars_ += more.chars_;
    ends_.reserve(ends_.size() + more.ends_.size());
    for (const std::uint32_t end : more.ends_)
        ends_.push_back(offset + end);
}

void PackedTexts::insert(std::size_t index, std::u16string_view text)
{
    if (index > size())
        throw std::out_of_range("no place " + std::to_string(index) + " among " + std::to_string(size()));
    const std::size_t at = begin(index);
    chars_.insert(at, text);
    // The new text's end is first set to its start; shiftEnds then adds its length to it and to
    // every later end. Ends {2,3}, insert(1,"xy"): at = 2, ends {2,2,3}, shifted by 2 from index 1
    // gives {2,4,5}.
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(index), static_cast<std::uint32_t>(at));
    shiftEnds(index, static_cast<std::ptrdiff_t>(text.size()));
}

void PackedTexts::replace(std::size_t index, std::u16string_view text)
{
    // operator[] throws out_of_range for a bad index before anything is changed.
    const std::size_t length = (*this)[index].size();
    chars_.replace(begin(index), length, text);
    shiftEnds(index, static_cast<std::ptrdiff_t>(text.size()) - static_cast<std::ptrdiff_t>(length));
}

void PackedTexts::erase(std::size_t index)
{
    const std::size_t length = (*this)[index].size();
    chars_.erase(begin(index), length);
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(index));
    shiftEnds(index, -static_cast<std::ptrdiff_t>(length));
}

void PackedTexts::shrinkToFit()
{
    chars_.shrink_to_fit();
    ends_.shrink_to_fit();
}

std::vector<std::u16string> PackedTexts::toStrings() const
{
    std::vector<std::u16string> texts;
    texts.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        texts.emplace_back((*this)[i]);
    return texts;
}

void PackedTexts::shiftEnds(std::size_t index, std::ptrdiff_t delta)
{
    for (std::size_t i = index; i < ends_.size(); ++i)
        ends_[i] = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(ends_[i]) + delta);
}

}  // namespace sumetora
