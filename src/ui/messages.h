#pragma once

#include <string>
#include <string_view>

namespace sumetora::ui {

// The window's own messages and box titles; the search messages live with
// the search modes' words (search_mode_words.h).
inline constexpr std::u16string_view kProgramTitle = u"Sumetora";  // for a box without a title of its own
inline constexpr std::u16string_view kErrorTitle = u"エラー";
inline constexpr std::u16string_view kOverwriteTitle = u"上書";
inline constexpr std::u16string_view kOverwriteQuestion = u"上書しますか？";
inline constexpr std::u16string_view kNoName = u"名前が記入されていません。";
inline constexpr std::u16string_view kDeleteTitle = u"削除";
inline constexpr std::u16string_view kDeleteQuestionEnd = u" を削除しますか？";  // after the trimmed name

inline std::u16string cannotWrite(std::u16string_view fname)
{
    return u"「" + std::u16string(fname) + u"」に書き込めません。";
}

}  // namespace sumetora::ui
