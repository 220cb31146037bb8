#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sumetora {

// The eleven fields of a person, in file order.
enum class FieldId : std::size_t { kubun, namae, yomi, seinen, botunen, gun, kani, bikou, cho, mei, betu };

struct FieldSpec {
    FieldId id;
    std::string_view name;     // the field's and its text box's name
    std::size_t offset;        // in the record and in the record line
    std::size_t width;         // CP932 bytes of text: the byte limit of the field
    std::u16string_view word;  // how the length messages name the field
};

inline constexpr std::size_t kFieldCount = 11;
inline constexpr std::size_t kLineSize = 520;    // a record without its CR LF
inline constexpr std::size_t kRecordSize = 522;  // the record line and CR LF

// clang-format off
inline constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {FieldId::kubun, "kubun", 0, 8, u"区分"},
    {FieldId::namae, "namae", 8, 20, u"名前"},
    {FieldId::yomi, "yomi", 28, 40, u"読み"},
    {FieldId::seinen, "seinen", 68, 6, u"生年"},
    {FieldId::botunen, "botunen", 74, 6, u"没年"},
    {FieldId::gun, "gun", 80, 30, u"出身地"},
    {FieldId::kani, "kani", 110, 30, u"官位"},
    {FieldId::bikou, "bikou", 140, 200, u"備考"},
    {FieldId::cho, "cho", 340, 70, u"著作"},
    {FieldId::mei, "mei", 410, 70, u"名言"},
    {FieldId::betu, "betu", 480, 40, u"別称"},
}};
// clang-format on

constexpr const FieldSpec& field(FieldId id) { return kFields[static_cast<std::size_t>(id)]; }

// In a stored record the last field also carries the record's CR LF.
constexpr std::size_t recordWidth(const FieldSpec& fieldSpec)
{
    return fieldSpec.id == FieldId::betu ? fieldSpec.width + 2 : fieldSpec.width;
}

static_assert(field(FieldId::betu).offset + field(FieldId::betu).width == kLineSize);
static_assert(field(FieldId::betu).offset + recordWidth(field(FieldId::betu)) == kRecordSize);

}  // namespace sumetora
