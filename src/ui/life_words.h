#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "messages.h"
#include "search/typed_year.h"
#include "store/format/utf8.h"

namespace sumetora::ui {

inline std::u16string countText(std::size_t count) { return fromUtf8(std::to_string(count)); }

inline constexpr std::u16string_view kYearExamples = u"西暦（1582）か、元号と年（天正10年）で入力してください。";

// Why the year typed was not understood, naming what was not.
inline std::u16string typedYearRefusal(const TypedYear& typed, std::u16string_view query)
{
    switch (typed.status) {
    case TypedYear::Status::unknownEra:
        return ui::quoted(typed.what) + u"という元号は見つかりません。" + std::u16string(kYearExamples);
    case TypedYear::Status::pastEraEnd:
        return quoted(query) + u"という年はありません。" + typed.what + u"は" +
               countText(static_cast<std::size_t>(typed.lastYear)) + u"年までです。";
    case TypedYear::Status::notAYear:
    case TypedYear::Status::year:
        break;
    }
    return ui::quoted(typed.what) + u"は年として読めません。" + std::u16string(kYearExamples);
}

// What the alive search lists, after its mode and query: the year in the
// Western count, and how many of them have a year marked "?".
inline std::u16string aliveListing(int year, std::size_t uncertain)
{
    std::u16string listing = fromUtf8(std::to_string(year)) + u"年";
    if (uncertain > 0)
        listing += u"、うち生没年が不確か" + countText(uncertain) + u"人";
    return listing;
}

inline std::u16string contemporariesListing(std::u16string_view command, std::u16string_view name,
                                            std::size_t uncertain)
{
    std::u16string listing = std::u16string(command) + quoted(name);
    if (uncertain > 0)
        listing += u"、うち生没年が不確か" + countText(uncertain) + u"人";
    return listing;
}

// The no-hit message, saying how many people were passed over for a missing year.
inline std::u16string noneAlive(std::u16string_view notFound, std::size_t withoutYears)
{
    std::u16string message(notFound);
    if (withoutYears > 0)
        message += u"生年か没年のない" + countText(withoutYears) + u"人は探す対象に入っていません。";
    return message;
}

inline std::u16string noneNamed(std::u16string_view name)
{
    return ui::quoted(name) + u"という名前の人物は見つかりません。";
}

inline constexpr std::u16string_view kNoPersonForContemporaries =
    u"同時代の人物を探すには、先に人物を表示してください。";
inline constexpr std::u16string_view kNoLifeSpan = u"この人物は生年か没年が分からないため、同時代の人物を探せません。";

}  // namespace sumetora::ui
