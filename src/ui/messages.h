#pragma once

#include <array>
#include <string>
#include <string_view>

#include "odd_values.h"
#include "store/edits/edit_guard.h"
#include "store/edits/record_edits.h"
#include "store/format/makeline.h"
#include "store/format/utf8.h"
#include "store/reading/person_file.h"
#include "zoom.h"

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

// How much a field holds: （全角10文字、半角20文字まで）
inline std::u16string fieldLimit(FieldId id)
{
    const std::size_t bytes = field(id).width;
    return u"（全角" + fromUtf8(std::to_string(bytes / 2)) + u"文字、半角" + fromUtf8(std::to_string(bytes)) +
           u"文字まで）";
}

// word: how the field is named where the user typed it
inline std::u16string fieldRefusal(const Refusal& refusal, std::u16string_view word)
{
    if (refusal.reason == RefusalReason::tooLong)
        return std::u16string(word) + u"が長過ぎます" + fieldLimit(refusal.field) + u"。";
    return std::u16string(word) + u"に使えない文字があります。";
}

inline std::u16string fieldRefusal(const Refusal& refusal)
{
    return fieldRefusal(refusal, kFieldWords[static_cast<std::size_t>(refusal.field)]);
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

// The files a batch left unfinished, by name: 「あい.txt」「かこ.txt」.
inline std::u16string unfinishedFiles(const EditResult& result)
{
    std::u16string names;
    for (const auto& path : result.unfinished)
        names += ui::quoted(fromUtf8(path.filename().string()));
    return names;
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
    case EditStatus::linkOfAnotherUser:
        return {where + u"はほかのユーザーが作ったシンボリックリンクのため、", false,
                u"リンクを確かめ、自分で作り直してください。"};
    case EditStatus::sameFileTwice:
        return {quoted(fname) + u"と" + ui::quoted(fromUtf8(result.where.filename().string())) +
                    u"が同じファイルを指しているため、",
                true, u"シンボリックリンクを確かめてください。"};
    case EditStatus::tooManyRecords:
        return {quoted(fname) + u"には" + fromUtf8(std::to_string(kMostRecords)) + u"人までしか入らないため、", true,
                u"要らない人物を削除してからやり直してください。"};
    case EditStatus::leftUnfinished:
        return {u"途中で止まった書き込みを" + unfinishedFiles(result) + u"から取り消せないため、", false,
                u"フォルダーの権限と空きを確かめてください。次に書き込むときに、もう一度取り消します。"};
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

// A batch left unfinished by a killed program that could not be taken back
// when the window or sumetora-csv started.
inline std::u16string leftBatchRefusal(const EditResult& result)
{
    const RefusalWords words = refusalWords(result, fromUtf8(result.where.filename().string()));
    if (result.status != EditStatus::leftUnfinished)
        return words.cause + u"途中で止まった書き込みを取り消せません。" + std::u16string(words.advice);
    return u"途中で止まった書き込みを" + unfinishedFiles(result) + u"から取り消せませんでした。" +
           std::u16string(words.advice);
}

// A refused undo or redo. One whose record was changed elsewhere can never
// be made, so its entry has been dropped; after any other refusal it stays.
// cannot: 元に戻せません。 or やり直せません。; dropped: what the entry was dropped from.
// wholeFiles: the change was of whole files (an import, a replace), not of one person.
inline std::u16string takeBackRefusal(const EditResult& result, std::u16string_view fname, bool wholeFiles,
                                      std::u16string_view cannot, std::u16string_view dropped)
{
    RefusalWords words = refusalWords(result, fname);
    if (wholeFiles && result.status == EditStatus::changedElsewhere)
        words.cause = quoted(fname) + u"がほかのウィンドウかプログラムで変更されていたため、";
    const std::u16string after = result.status == EditStatus::changedElsewhere
                                     ? u"この変更は" + std::u16string(dropped) + u"対象から外しました。"
                                     : std::u16string(words.advice);
    return words.cause + (words.namesFile ? u"" : quoted(fname) + u"の") + u"変更を" + std::u16string(cannot) + after;
}

inline std::u16string undoRefusal(const EditResult& result, std::u16string_view fname, bool wholeFiles)
{
    return takeBackRefusal(result, fname, wholeFiles, u"元に戻せません。", u"元に戻す");
}

inline std::u16string redoRefusal(const EditResult& result, std::u16string_view fname, bool wholeFiles)
{
    return takeBackRefusal(result, fname, wholeFiles, u"やり直せません。", u"やり直す");
}

// Why the searches would never find a person, asked before a save.
inline std::u16string oddValueWords(const OddValue& odd)
{
    const std::u16string named =
        std::u16string(kFieldWords[static_cast<std::size_t>(odd.field)]) + ui::quoted(odd.value);
    if (odd.field == FieldId::kubun)
        return named + u"は時代一覧にない区分のため、この人物は時代検索に出てきません。";
    return named + u"は数字（1600や1600?の形）でないため、この人物は年の検索に出てきません。";
}

// command: the caption of the button that saves, 登録 or 上書
inline std::u16string oddValuesQuestion(const std::vector<OddValue>& odd, std::u16string_view command)
{
    std::u16string text;
    for (const OddValue& value : odd)
        text += oddValueWords(value) + u"\n";
    return text + u"このまま" + std::u16string(command) + u"しますか？";
}

// Register of a name and reading the group holds already.
inline std::u16string namesakeQuestion(std::u16string_view name, std::u16string_view reading, std::u16string_view group)
{
    const std::u16string readingWords = reading.empty() ? u"" : u"（" + std::u16string(reading) + u"）";
    return quoted(name) + readingWords + u"は" + quoted(group) +
           u"にもう登録されています。同じ名前と読みの人物をもう一人登録しますか？";
}

// A result entry: the name first, so that typing a name finds it in the list,
// then the years and the group, so that namesakes are told apart:
// 織田信長　1534–1582　あい. Years both unknown are left out. The entry is
// put together in result_entries.cpp from these, straight from the record's
// bytes: a search lists a hundred thousand.
inline constexpr std::u16string_view kEntryGap = u"\u3000";
inline constexpr std::u16string_view kEntryYearsDash = u"–";

// The status line (status_line.h): what a save did, and what is in view.
inline std::u16string registeredNews(std::u16string_view name, std::u16string_view group)
{
    return quoted(name) + u"を登録しました（" + std::u16string(group) + u"）";
}
inline std::u16string overwrittenNews(std::u16string_view name) { return quoted(name) + u"を上書しました"; }
inline std::u16string deletedNews(std::u16string_view name) { return quoted(name) + u"を削除しました"; }
// what: the save taken back, e.g. 「織田信長」の登録
inline std::u16string undoneNews(std::u16string_view what) { return u"元に戻しました: " + std::u16string(what); }
// what: the save made again, e.g. 「織田信長」の登録
inline std::u16string redoneNews(std::u16string_view what) { return u"やり直しました: " + std::u16string(what); }
// command: the caption of the button that made the save
inline std::u16string savedPerson(std::u16string_view name, std::u16string_view command)
{
    return quoted(name) + u"の" + std::u16string(command);
}
inline constexpr std::u16string_view kCopiedNews = u"人物をコピーしました";

// The people of the list in view, and the zoom when it is not the designed size.
inline std::u16string statusStanding(std::size_t people, int zoomPercent)
{
    std::u16string standing = fromUtf8(std::to_string(people)) + u"人";
    if (zoomPercent != kStandardZoom)
        standing += u"　表示 " + fromUtf8(std::to_string(zoomPercent)) + u"%";
    return standing;
}

}  // namespace sumetora::ui
