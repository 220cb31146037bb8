#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/edits/record_edits.h"
#include "store/format/makeline.h"
#include "store/format/utf8.h"
#include "store/reading/person_file.h"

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

// What the user can do once a file changed under an edit: Register and
// Overwrite keep the typing for another try; a Delete or an undo starts again.
inline constexpr std::u16string_view kRegisterAgain =
    u"入力した内容はそのまま残っています。一覧で人物を選ぶとその後ろに、選ばなければ先頭に入ります。"
    u"もう一度登録してください。";
inline constexpr std::u16string_view kOverwriteAgain =
    u"入力した内容はそのまま残っています。一覧で同じ人物を選び直してから、もう一度上書してください。";
inline constexpr std::u16string_view kPickAgain = u"一覧を読み直しましたので、人物を選び直してください。";

inline std::u16string changedElsewhere(std::u16string_view fname, std::u16string_view nextStep)
{
    return quoted(fname) + u"がほかのウィンドウかプログラムで変更されていたため、何も書き込みませんでした。" +
           std::u16string(nextStep);
}

// Why an edit was refused, as the window says it: the cause up to its ため、,
// whether the cause has named the file already, and what the user can do.
struct RefusalWords {
    std::u16string cause;
    bool namesFile = false;
    std::u16string_view advice{};
};

inline RefusalWords refusalWords(const EditResult& result, std::u16string_view fname)
{
    const std::u16string where = ui::quoted(fromUtf8(result.where.string()));  // not std::quoted, found by ADL
    switch (result.status) {
    case EditStatus::busy:
        return {u"ほかのウィンドウが書き込み中のため、", false, u"しばらくしてからやり直してください。"};
    case EditStatus::changedElsewhere:
        return {quoted(fname) + u"のその人物がほかのウィンドウかプログラムで変更されていたため、", true};
    case EditStatus::damaged:
        return {quoted(fname) + u"は" + fromUtf8(std::to_string(result.firstDamaged)) +
                    u"件目から形式が崩れているため、",
                true};
    case EditStatus::sharedByLinks:
        return {quoted(fname) + u"はハードリンクでほかの名前とも共有されているため、", true};
    case EditStatus::noSpace:
        return {u"ディスクに空きがないため、", false, u"空きを作ってからやり直してください。"};
    case EditStatus::folderNotWritable:
        return {u"フォルダー" + where + u"にファイルを作れないため、", false,
                u"フォルダーの書き込み権限を確かめてください。"};
    case EditStatus::lockOfAnotherUser:
        return {u"ロックファイル" + where + u"がほかのユーザーのもので開けないため、", false,
                u"持ち主か管理者に削除を頼んでください。"};
    case EditStatus::lockNotAFile:
        return {u"ロックファイル" + where + u"が通常のファイルでない（シンボリックリンクなど）ため、", false,
                u"削除してからやり直してください。"};
    case EditStatus::done:
    case EditStatus::cannotWrite:
        break;
    }
    return {quoted(fname) + u"に書き込めないため、", true};
}

// A refused Register, Overwrite or Delete.
inline std::u16string saveRefusal(const EditResult& result, std::u16string_view fname, std::u16string_view nextStep)
{
    if (result.status == EditStatus::cannotWrite)
        return cannotWrite(fname);
    if (result.status == EditStatus::changedElsewhere)
        return changedElsewhere(fname, nextStep);
    const RefusalWords words = refusalWords(result, fname);
    if (result.status == EditStatus::sharedByLinks)
        return words.cause + u"登録と削除はできません。";
    return words.cause + (words.namesFile ? u"" : quoted(fname) + u"に") + u"書き込めません。" +
           std::u16string(words.advice);
}

// A refused undo or redo. One whose record was changed elsewhere can never
// be made, so its entry has been dropped; after any other refusal it stays.
// cannot: 元に戻せません。 or やり直せません。; dropped: what the entry was dropped from.
inline std::u16string takeBackRefusal(const EditResult& result, std::u16string_view fname, std::u16string_view cannot,
                                      std::u16string_view dropped)
{
    const RefusalWords words = refusalWords(result, fname);
    const std::u16string after = result.status == EditStatus::changedElsewhere
                                     ? u"この変更は" + std::u16string(dropped) + u"対象から外しました。"
                                     : std::u16string(words.advice);
    return words.cause + (words.namesFile ? u"" : quoted(fname) + u"の") + u"変更を" + std::u16string(cannot) + after;
}

inline std::u16string undoRefusal(const EditResult& result, std::u16string_view fname)
{
    return takeBackRefusal(result, fname, u"元に戻せません。", u"元に戻す");
}

inline std::u16string redoRefusal(const EditResult& result, std::u16string_view fname)
{
    return takeBackRefusal(result, fname, u"やり直せません。", u"やり直す");
}

}  // namespace sumetora::ui
