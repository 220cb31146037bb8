#pragma once

#include <string>
#include <string_view>

#include "csv/csv_columns.h"
#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/csv_replace.h"
#include "csv/file_import.h"
#include "messages.h"

namespace sumetora::ui {

// The words of CSV export and import, shared by the window and sumetora-csv.

inline constexpr std::u16string_view kExportTitle = u"CSVに書き出す";
inline constexpr std::u16string_view kImportTitle = u"CSVから読み込む";
inline constexpr std::u16string_view kReplaceTitle = u"CSVで置き換える";
inline constexpr std::u16string_view kCsvFilter = u"CSVファイル (*.csv)";
inline constexpr std::u16string_view kImportRefused = u"CSVファイルに次の誤りがあるため、何も読み込みませんでした。";
inline constexpr std::u16string_view kXlsxExportTitle = u"Excelブックに書き出す";
inline constexpr std::u16string_view kXlsxImportTitle = u"Excelブックから読み込む";
inline constexpr std::u16string_view kXlsxReplaceTitle = u"Excelブックで置き換える";
inline constexpr std::u16string_view kXlsxFilter = u"Excelブック (*.xlsx)";
inline constexpr std::u16string_view kXlsxImportRefused =
    u"Excelブックに次の誤りがあるため、何も読み込みませんでした。";
// A file type as the status line and the undo name it.
inline constexpr std::u16string_view kCsvKind = u"CSV";
inline constexpr std::u16string_view kXlsxKind = u"Excelブック";
inline constexpr std::size_t kProblemsInOneBox = 20;  // a box taller than the screen would hide its OK button

// "ファイル,区分,名前,読み,…": how an exported header row begins.
inline std::u16string exportedHeaderStart()
{
    std::u16string words(csv::kFileColumn);
    for (const FieldId field : {FieldId::kubun, FieldId::namae, FieldId::yomi})
        words += u"," + std::u16string(csv::fieldColumn(field));
    return words + u",…";
}

inline std::u16string lineNumber(std::int64_t line) { return fromUtf8(std::to_string(line)) + u"行目"; }

// A text from the CSV as a message shows it: a control character, which
// would show as nothing or break the line, as an escape (a zero byte as \0).
inline std::u16string visible(std::u16string_view text)
{
    constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";
    std::u16string shown;
    for (const char16_t c : text) {
        if (c == u'\0')
            shown += u"\\0";
        else if (c < u' ' || c == u'\x7F')
            shown += std::u16string(u"\\x") + kHexDigits[c >> 4] + kHexDigits[c & 0xF];
        else
            shown += c;
    }
    return shown;
}

inline std::u16string importProblemWords(const csv::ImportProblem& problem)
{
    using enum csv::ImportProblemKind;
    switch (problem.kind) {
    case notUtf8:
        return u"UTF-8ではない文字があります。Shift_JISなど別の文字コードで保存されたようです。"
               u"UTF-8で保存し直してください（Excelでは、ファイルの種類「CSV UTF-8 (コンマ区切り)」）。";
    case misplacedQuote:
        return u"引用符（\"）の位置が正しくありません。";
    case unclosedQuote:
        return u"ここで始まる引用符（\"）が閉じられていません。";
    case noHeader:
        return u"見出しの行がありません。";
    case unknownHeader:
        return u"見出しの行に分かる列の名前がひとつもないため、読み込めません。"
               u"別の文字コードで保存されて文字化けしたか、見出しの行がないファイルのようです。"
               u"文字化けしていないことを確かめ、書き出したときの見出しの行（" +
               exportedHeaderStart() + u"）を最初の行に置いて保存し直してください。";
    case unknownColumn:
        return ui::quoted(visible(problem.value)) + u"という列は読み込めません。";
    case repeatedColumn:
        return u"同じ列が二つあります。";
    case valueWithoutColumn:
        return u"見出しのない列に値があります。";
    case badField:
        return fieldRefusal(*problem.refusal, problem.column);
    case unknownFile:
        return ui::quoted(visible(problem.value)) +
               u"というファイルはありません。あい.txtからやわ.txtのどれかにしてください。";
    case unroutableReading:
        return u"読みの最初の文字から入れるファイルが決まりません。ファイルの列に書いてください。";
    case otherGroup:
        return u"読み" + ui::quoted(visible(problem.value)) + u"は" + ui::quoted(groupName(problem.group->fileName)) +
               u"の組なので、読み込めません。ファイルの列を" + std::u16string(problem.group->fileName) +
               u"にするか、空にしてください。";
    }
    return {};
}

// One line of the report of a CSV that cannot be imported, e.g.
// "12行目 名前: 名前が長過ぎます（全角10文字、半角20文字まで）。".
inline std::u16string importProblemLine(const csv::ImportProblem& problem)
{
    const std::u16string place = problem.column.empty() ? u"" : u" " + visible(problem.column);
    return lineNumber(problem.line) + place + u": " + importProblemWords(problem);
}

inline std::u16string moreProblems(std::size_t count)
{
    return u"ほかに" + fromUtf8(std::to_string(count)) + u"件の誤りがあります。";
}

inline std::u16string peopleCount(std::int64_t people) { return fromUtf8(std::to_string(people)) + u"人"; }

// "あい.txt 2人、かこ.txt 1人"
inline std::u16string importBreakdown(const csv::ImportPlan& plan)
{
    std::u16string words;
    for (const csv::ImportedFile& file : plan.files) {
        if (!words.empty())
            words += u"、";
        words += std::u16string(file.file->fileName) + u" " + peopleCount(file.people);
    }
    return words;
}

inline std::u16string importDone(const csv::ImportPlan& plan)
{
    if (plan.files.empty() && plan.alreadyStored > 0)
        return u"読み込む" + peopleCount(plan.alreadyStored) +
               u"はすべて同じ内容ですでに登録されているため、何も読み込みませんでした。";
    if (plan.files.empty())
        return u"読み込む人物はいませんでした。";
    std::u16string words = peopleCount(plan.people()) + u"を読み込みました（" + importBreakdown(plan) + u"）。";
    if (plan.alreadyStored > 0)
        words += u"同じ内容ですでに登録されている" + peopleCount(plan.alreadyStored) + u"は飛ばしました。";
    return words;
}

// Asked before an import when some rows equal people already stored; yes
// (the default) leaves them out.
inline std::u16string storedPeopleQuestion(std::int64_t people)
{
    return u"読み込む人物のうち" + peopleCount(people) + u"は、同じ内容ですでに登録されています。" +
           u"この人たちを飛ばしますか？（「いいえ」を選ぶともう一度追加します）";
}

// oddPeople: how many people of a question hold a value the searches never
// find them by (odd_values.h)
inline std::u16string oddPeopleWords(std::int64_t oddPeople)
{
    if (oddPeople == 0)
        return {};
    return u"うち" + peopleCount(oddPeople) +
           u"は時代一覧にない区分か数字でない年があるため、時代検索や年の検索に出てきません。";
}

inline std::u16string importQuestion(const csv::ImportPlan& plan, std::int64_t oddPeople)
{
    return peopleCount(plan.people()) + u"を読み込みます（" + importBreakdown(plan) + u"）。" +
           oddPeopleWords(oddPeople) + u"よろしいですか？";
}

// "2人を追加、1人を削除、3人を変更"
inline std::u16string replaceChanges(const csv::ReplaceCounts& counts)
{
    return peopleCount(counts.added) + u"を追加、" + peopleCount(counts.removed) + u"を削除、" +
           peopleCount(counts.changed) + u"を変更";
}

// Asked before a replace, even when nothing changes; file: the file's name.
inline std::u16string replaceQuestion(std::u16string_view file, const csv::ImportPlan& plan,
                                      const csv::ReplaceCounts& counts, std::int64_t oddPeople)
{
    return u"今の人物を" + ui::quoted(file) + u"の" + peopleCount(plan.people()) + u"で置き換えます（" +
           replaceChanges(counts) + u"）。" + oddPeopleWords(oddPeople) + u"よろしいですか？";
}

// The status line after a replace; kind: CSV or Excelブック.
inline std::u16string replaceNews(std::u16string_view kind, const csv::ReplaceCounts& counts)
{
    return std::u16string(kind) + u"の人物で置き換えました（" + replaceChanges(counts) + u"）";
}

// A replace as 元に戻す names it: CSVでの置き換え（1人を追加、0人を削除、0人を変更）
inline std::u16string replacedPeople(std::u16string_view kind, const csv::ReplaceCounts& counts)
{
    return std::u16string(kind) + u"での置き換え（" + replaceChanges(counts) + u"）";
}

inline std::u16string exportDone(std::int64_t people) { return peopleCount(people) + u"を書き出しました。"; }

// The status line after an export or an import; kind: CSV or Excelブック,
// file: the file's name.
inline std::u16string exportNews(std::u16string_view kind, std::int64_t people, std::u16string_view file)
{
    return std::u16string(kind) + u"に" + peopleCount(people) + u"を書き出しました（" + std::u16string(file) + u"）";
}
inline std::u16string importNews(std::u16string_view kind, std::int64_t people, std::u16string_view file)
{
    return std::u16string(kind) + u"から" + peopleCount(people) + u"を読み込みました（" + std::u16string(file) + u"）";
}
// An import as 元に戻す names it: CSVの読み込み（12人）; kind: CSV or Excelブック.
inline std::u16string importedPeople(std::u16string_view kind, std::int64_t people)
{
    return std::u16string(kind) + u"の読み込み（" + peopleCount(people) + u"）";
}

inline std::u16string cannotRead(std::u16string_view file) { return ui::quoted(file) + u"を読めません。"; }

inline std::u16string notWorkbook(std::u16string_view file)
{
    return ui::quoted(file) + u"をExcelブック（.xlsx）として読めません。";
}

inline std::u16string unreadFile(csv::UnreadFile unread, std::u16string_view file)
{
    return unread == csv::UnreadFile::notWorkbook ? notWorkbook(file) : cannotRead(file);
}

// csvFile: the CSV file's name as the user gave it; folder: the data folder's
inline std::u16string exportFailure(const csv::ExportResult& result, std::u16string_view csvFile,
                                    std::u16string_view folder)
{
    using enum csv::ExportResult::Status;
    switch (result.status) {
    case notDataFolder:
        return ui::quoted(folder) + u"はデータフォルダではありません（あい.txtからやわ.txtのどれもありません）。"
                                    u"データフォルダを指定してください。";
    case notAFile:
        return ui::quoted(csvFile) + u"は普通のファイルではないため、書き出せません。別の名前を指定してください。";
    case dataFile:
        return ui::quoted(csvFile) +
               u"はデータフォルダのファイルの名前のため、CSVで置き換えません。別の名前を指定してください。";
    case cannotRead:
        return ui::cannotRead(result.file->fileName);
    case damaged:
        return ui::quoted(result.file->fileName) + u"は" + fromUtf8(std::to_string(result.record)) +
               u"件目から形式が崩れているため、書き出せません。";
    case notCp932:
        return ui::quoted(result.file->fileName) + u"の" + fromUtf8(std::to_string(result.record)) + u"件目の" +
               std::u16string(kFieldWords[static_cast<std::size_t>(result.field)]) +
               u"に文字として読めないバイトがあるため、書き出せません。";
    case cannotWrite:
    case done:
        break;
    }
    return ui::cannotWrite(csvFile);
}

// Why an import's records were not written, in the words of a refused save;
// fname: the kana file that stopped it.
inline std::u16string importFailure(const EditResult& result, std::u16string_view fname)
{
    if (result.status == EditStatus::sharedByLinks)
        return ui::quoted(fname) + u"はハードリンクでほかの名前とも共有されているため、読み込めません。";
    if (result.status == EditStatus::leftUnfinished)
        return ui::unfinishedFiles(result) + u"に読み込みの一部が残り、取り消せませんでした。" +
               u"次に書き込むときか起動したときに、もう一度取り消します。";
    return saveRefusal(result, fname, {});
}

}  // namespace sumetora::ui
