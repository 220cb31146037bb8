#include "record_field.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "store/format/cp932_codec.h"

namespace sumetora {

namespace {

constexpr std::uint64_t kEightSpaces = 0x2020202020202020;

// Eight bytes as one number, the first byte the lowest.
std::uint64_t wordAt(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// Fields are mostly fill spaces (notes of 200 bytes hold a few words), so the
// trailing ones are skipped eight at a time, and those of the last eight
// bytes with text counted at once: its bytes that are spaces are zero in
// the word XOR eight spaces, and the last ones are its highest.
std::size_t endWithoutSpaces(std::string_view bytes)
{
    std::size_t end = bytes.size();
    for (; end >= 8; end -= 8) {
        if (const std::uint64_t text = wordAt(bytes.data() + end - 8) ^ kEightSpaces; text != 0)
            return end - static_cast<std::size_t>(std::countl_zero(text)) / 8;
    }
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    return end;
}

// The same for the spaces that lead.
std::size_t startWithoutSpaces(std::string_view bytes)
{
    if (bytes.size() >= 8) {
        if (const std::uint64_t text = wordAt(bytes.data()) ^ kEightSpaces; text != 0)
            return static_cast<std::size_t>(std::countr_zero(text)) / 8;
    }
    return std::min(bytes.find_first_not_of(' '), bytes.size());
}

}  // namespace

std::string_view trimmedField(std::string_view record, FieldId id)
{
    const auto& fieldRow = field(id);
    std::string_view bytes = record.substr(fieldRow.offset, recordWidth(fieldRow));
    if (const void* zero = std::memchr(bytes.data(), '\0', bytes.size()))
        bytes = bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - bytes.data()));
    bytes = bytes.substr(0, endWithoutSpaces(bytes));
    if (bytes.empty())
        return {};
    return bytes.substr(startWithoutSpaces(bytes));
}

std::u16string trimmedName(std::string_view record)
{
    return Cp932Codec::instance().decode(trimmedField(record, FieldId::namae));
}

}  // namespace sumetora
