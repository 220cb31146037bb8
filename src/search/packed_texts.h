#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sumetora {

// Many short texts, such as the entries of a search of a hundred thousand
// people, in one buffer: each costs its characters and one offset, not a
// string object and a heap block of its own.
class PackedTexts {
public:
    PackedTexts() = default;
    explicit PackedTexts(const std::vector<std::u16string>& texts);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::u16string_view operator[](std::size_t index) const;
    // The characters of all the texts together.
    std::size_t characters() const { return chars_.size(); }

    // Room for this many texts and characters in all, so that filling it
    // leaves no spare room.
    void reserve(std::size_t texts, std::size_t characters);

    void push_back(std::u16string_view text);
    void append(const PackedTexts& more);
    void insert(std::size_t index, std::u16string_view text);
    void replace(std::size_t index, std::u16string_view text);
    void erase(std::size_t index);
    // Drops the spare room that growing left, once no more texts come.
    void shrinkToFit();

    // Each text as a string of its own, for a comparison or a message.
    std::vector<std::u16string> toStrings() const;
    bool operator==(const PackedTexts&) const = default;

private:
    std::size_t begin(std::size_t index) const { return index == 0 ? 0 : ends_[index - 1]; }
    // Moves the ends of the texts from index on by delta characters.
    void shiftEnds(std::size_t index, std::ptrdiff_t delta);

    std::u16string chars_;
    std::vector<std::uint32_t> ends_;  // where each text ends in chars_
};

}  // namespace sumetora
