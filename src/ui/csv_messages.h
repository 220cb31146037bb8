#pragma once

#include <string>
#include <string_view>

#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/csv_replace.h"
#include "messages.h"

namespace sumetora::ui {

// The words of CSV export and import, shared by the window and sumetora-csv.

inline constexpr std::u16string_view kExportTitle = u"CSVに書き出す";
inline constexpr std::u16string_view kImportTitle = u"CSVから読み込む";
inline constexpr std::u16string_view kCsvFilter = u"CSVファイル (*.csv)";
inline constexpr std::u16string_view kImportRefused = u"CSVファイルに次の誤りがあるため、何も読み込みませんでした。";
inline constexpr std::size_t kProblemsInOneBox = 20;  // a box taller than the screen would hide its OK button

inline std::u16string lineNumber(std::int64_t line) { return fromUtf8(std::to_string(line)) + u"行目"; }

inline std::u16string importProblemWords(const csv::ImportProblem& problem)
{
    using enum csv::ImportProblemKind;
    switch (problem.kind) {
    case notUtf8:
        return u"UTF-8ではない文字があります。UTF-8で保存し直してください。";
    case misplacedQuote:
        return u"引用符（\"）の位置が正しくありません。";
    case unclosedQuote:
        return u"ここで始まる引用符（\"）が閉じられていません。";
    case noHeader:
        return u"見出しの行がありません。";
    case unknownColumn:
        return ui::quoted(problem.value) + u"という列は読み込めません。";
    case repeatedColumn:
        return u"同じ列が二つあります。";
    case valueWithoutColumn:
        return u"見出しのない列に値があります。";
    case badField:
        return fieldRefusal(*problem.refusal);
    case unknownFile:
        return ui::quoted(problem.value) + u"というファイルはありません。あい.txtからやわ.txtのどれかにしてください。";
    case unroutableReading:
        return u"読みの最初の文字から入れるファイルが決まりません。ファイルの列に書いてください。";
    }
    return {};
}

// One line of the report of a CSV that cannot be imported, e.g.
// "12行目 名前: 名前が長過ぎます。".
inline std::u16string importProblemLine(const csv::ImportProblem& problem)
{
    const std::u16string place = problem.column.empty() ? u"" : u" " + problem.column;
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
    if (plan.files.empty())
        return u"読み込む人物はいませんでした。";
    return peopleCount(plan.people()) + u"を読み込みました（" + importBreakdown(plan) + u"）。";
}

inline std::u16string importQuestion(const csv::ImportPlan& plan)
{
    return peopleCount(plan.people()) + u"を読み込みます（" + importBreakdown(plan) + u"）。よろしいですか？";
}

// "2人を追加、1人を削除、3人を変更"
inline std::u16string replaceChanges(const csv::ReplaceCounts& counts)
{
    return peopleCount(counts.added) + u"を追加、" + peopleCount(counts.removed) + u"を削除、" +
           peopleCount(counts.changed) + u"を変更";
}

inline std::u16string replaceDone(const csv::ReplaceCounts& counts)
{
    return u"CSVの人物で置き換えました（" + replaceChanges(counts) + u"）。";
}

inline std::u16string exportDone(std::int64_t people) { return peopleCount(people) + u"を書き出しました。"; }

inline std::u16string cannotRead(std::u16string_view file) { return ui::quoted(file) + u"を読めません。"; }

// csvFile: the CSV file's name as the user gave it
inline std::u16string exportFailure(const csv::ExportResult& result, std::u16string_view csvFile)
{
    switch (result.status) {
    case csv::ExportResult::Status::cannotRead:
        return cannotRead(result.file->fileName);
    case csv::ExportResult::Status::damaged:
        return ui::quoted(result.file->fileName) + u"は" + fromUtf8(std::to_string(result.firstDamaged)) +
               u"件目から形式が崩れているため、書き出せません。";
    case csv::ExportResult::Status::cannotWrite:
    case csv::ExportResult::Status::done:
        break;
    }
    return cannotWrite(csvFile);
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
