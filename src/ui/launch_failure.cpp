/*
 * Builds the Japanese message shown when the data folder cannot be used, one text per cause, with
 * the folder path quoted in 「」.
 */
#include "launch_failure.h"

#include "messages.h"
#include "store/format/utf8.h"

namespace sumetora::ui {

namespace {

// The path's string form is converted from UTF-8 before quoting.
std::u16string quotedPath(const std::filesystem::path& path) { return ui::quoted(fromUtf8(path.string())); }

}  // namespace

std::u16string launchFailureMessage(const DataFolderProblem& problem)
{
    using Cause = DataFolderProblem::Cause;
    const std::u16string folder = quotedPath(problem.path);
    switch (problem.cause) {
    case Cause::notAFolder:
        return folder + u"はフォルダではないため、辞書のデータを置けません。"
                        u"このファイルの名前を変えるか別の場所に移してから、もう一度起動してください。";
    case Cause::danglingLink:
        return folder + u"はリンクですが、リンク先の" + quotedPath(problem.target) +
               u"がありません。リンク先のフォルダを用意するか、リンクを消してから、もう一度起動してください。";
    case Cause::noStarter:
        return u"最初の辞書のファイルが" + folder +
               u"に見つからないため、辞書のデータを用意できませんでした。Sumetora を入れ直してください。";
    case Cause::cannotOpen:
        return u"辞書のデータのフォルダ" + folder + u"を開けません。フォルダの持ち主と許可を確かめてください。";
    // cannotSeed breaks out to the disk-space message below, which also serves any cause value not
    // listed.
    case Cause::cannotSeed:
        break;
    }
    return folder + u"に最初の辞書を用意できませんでした。"
                    u"ディスクの空きと書き込みの許可を確かめてから、もう一度起動してください。";
}

}  // namespace sumetora::ui
