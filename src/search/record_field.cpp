#include "record_field.h"

#include <cstdint>
#include <cstring>

#include "store/format/cp932_codec.h"

namespace sumetora {

namespace {

// Fields are mostly fill spaces (notes of 200 bytes hold a few words), so the
// trailing ones are skipped eight at a time.
std::size_t endWithoutSpaces(std::string_view bytes)
{
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020;
    std::size_t end = bytes.size();
    for (std::uint64_t word = 0; end >= 8; end -= 8) {
        std::memcpy(&word, bytes.data() + end - 8, 8);
        if (word != kEightSpaces)
            break;
    }
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    return end;
}

}  // namespace

std::string_view trimmedField(std::string_view record, FieldId id)
{
    const auto& fieldRow = field(id);
    std::string_view bytes = record.substr(fieldRow.offset, recordWidth(fieldRow));
    bytes = bytes.substr(0, bytes.find('\0'));
    bytes = bytes.substr(0, endWithoutSpaces(bytes));
    const auto first = bytes.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : bytes.substr(first);
}

std::u16string trimmedName(std::string_view record)
{
    return Cp932Codec::instance().decode(trimmedField(record, FieldId::namae));
}

}  // namespace sumetora
