#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "store/format/field_table.h"

namespace sumetora::csv {

// The column naming the kana file a person is in, first in an export.
inline constexpr std::u16string_view kFileColumn = u"ファイル";

// The field columns, in field order after the file column. The import finds
// every column by its name, in any order.
// clang-format off
inline constexpr std::array<std::u16string_view, kFieldCount> kFieldColumns{
    u"区分", u"名前", u"読み", u"生年", u"没年", u"出身地", u"官位・役職", u"事項", u"著作・編纂・作品", u"名言・故事成語",
    u"別名・通称",
};
// clang-format on

inline std::u16string_view fieldColumn(FieldId field) { return kFieldColumns[static_cast<std::size_t>(field)]; }

// The field a column name stands for; nullopt for the file column and for
// names that are no column.
inline std::optional<FieldId> columnField(std::u16string_view name)
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kFieldColumns[i] == name)
            return static_cast<FieldId>(i);
    return std::nullopt;
}

}  // namespace sumetora::csv
