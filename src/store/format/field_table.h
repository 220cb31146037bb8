#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sumetora {

// The eleven fields of a person, in file order.
enum class FieldId : std::size_t { kubun, namae, yomi, seinen, botunen, gun, kani, bikou, cho, mei, betu };

struct FieldRow {
    FieldId id;
    std::size_t offset;  // in the record and in the record line
    std::size_t width;   // CP932 bytes of text: the byte limit of the field
};

inline constexpr std::size_t kFieldCount = 11;
inline constexpr std::size_t kLineSize = 520;    // a record without its CR LF
inline constexpr std::size_t kRecordSize = 522;  // the record line and CR LF

// clang-format off
inline constexpr std::array<FieldRow, kFieldCount> kFields{{
    {FieldId::kubun, 0, 8},
    {FieldId::namae, 8, 20},
    {FieldId::yomi, 28, 40},
    {FieldId::seinen, 68, 6},
    {FieldId::botunen, 74, 6},
    {FieldId::gun, 80, 30},
    {FieldId::kani, 110, 30},
    {FieldId::bikou, 140, 200},
    {FieldId::cho, 340, 70},
    {FieldId::mei, 410, 70},
    {FieldId::betu, 480, 40},
}};
// clang-format on

constexpr const FieldRow& field(FieldId id) { return kFields[static_cast<std::size_t>(id)]; }

// In a stored record the last field also carries the record's CR LF.
constexpr std::size_t recordWidth(const FieldRow& fieldRow)
{
    return fieldRow.id == FieldId::betu ? fieldRow.width + 2 : fieldRow.width;
}

static_assert(field(FieldId::betu).offset + field(FieldId::betu).width == kLineSize);
static_assert(field(FieldId::betu).offset + recordWidth(field(FieldId::betu)) == kRecordSize);

}  // namespace sumetora
