#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/makeline.h"
#include "store/person_file.h"
#include "store/utf8.h"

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

// How the messages name each field, in field order.
// clang-format off
inline constexpr std::array<std::u16string_view, kFieldCount> kFieldWords{
    u"区分", u"名前", u"読み", u"生年", u"没年", u"出身地", u"官位", u"備考", u"著作", u"名言", u"別称",
};
// clang-format on

inline std::u16string fieldRefusal(const Refusal& refusal)
{
    const std::u16string word(kFieldWords[static_cast<std::size_t>(refusal.field)]);
    return word + (refusal.reason == RefusalReason::tooLong ? u"が長過ぎます。" : u"に使えない文字があります。");
}

inline std::u16string quoted(std::u16string_view fname) { return u"「" + std::u16string(fname) + u"」"; }

// How the window names a kana group: its file name without ".txt" (あい).
inline std::u16string_view groupName(std::u16string_view fname) { return fname.substr(0, fname.rfind(u'.')); }

inline std::u16string wrongGroup(std::u16string_view reading, std::u16string_view group)
{
    return u"読み" + quoted(reading) + u"は" + quoted(group) + u"の組なので、登録しませんでした。" + quoted(group) +
           u"を開いてから登録してください。";
}

inline std::u16string cannotWrite(std::u16string_view fname) { return quoted(fname) + u"に書き込めません。"; }

// command: the caption of Overwrite or Delete
inline std::u16string noPersonShown(std::u16string_view command)
{
    return std::u16string(command) + u"する人物が表示されていません。";
}

inline std::u16string changedElsewhere(std::u16string_view fname)
{
    return quoted(fname) + u"がほかのウィンドウかプログラムで変更されていたため、何も書き込みませんでした。"
                           u"一覧を読み直しましたので、人物を選び直してください。";
}

inline std::u16string folderBusy(std::u16string_view fname)
{
    return u"ほかのウィンドウが書き込み中のため、" + quoted(fname) +
           u"に書き込めません。しばらくしてからやり直してください。";
}

inline std::u16string damagedFile(std::u16string_view fname, RecordNumber firstDamaged)
{
    return quoted(fname) + u"は" + fromUtf8(std::to_string(firstDamaged)) +
           u"件目から形式が崩れているため、書き込めません。";
}

inline std::u16string sharedByLinks(std::u16string_view fname)
{
    return quoted(fname) + u"はハードリンクでほかの名前とも共有されているため、登録と削除はできません。";
}

}  // namespace sumetora::ui
