/*
 * Checks the message shown when the data folder cannot be prepared at launch, one case per cause.
 * Each message quotes the folder path. The dangling-link message also quotes the link's target.
 * The cannotSeed case carries a system error text, but its expected message does not include it.
 */
#include <gtest/gtest.h>

#include "ui/launch_failure.h"

namespace sumetora::ui {
namespace {

TEST(LaunchFailure, EachDataFolderProblemIsToldWithItsFolder)
{
    using Cause = DataFolderProblem::Cause;
    const struct {
        DataFolderProblem problem;
        std::u16string message;
    } cases[] = {
        {{Cause::notAFolder, "/home/u/.local/share/sumetora", {}, {}},
         u"「/home/u/.local/share/sumetora」はフォルダではないため、辞書のデータを置けません。"
         u"このファイルの名前を変えるか別の場所に移してから、もう一度起動してください。"},
        {{Cause::danglingLink, "/home/u/jinbutsu", "/media/usb/辞書", {}},
         u"「/home/u/jinbutsu」はリンクですが、リンク先の「/media/usb/辞書」がありません。"
         u"リンク先のフォルダを用意するか、リンクを消してから、もう一度起動してください。"},
        {{Cause::noStarter, "/usr/share/sumetora/sample", {}, {}},
         u"最初の辞書のファイルが「/usr/share/sumetora/sample」に見つからないため、辞書のデータを用意できませんでした。"
         u"Sumetora を入れ直してください。"},
        {{Cause::cannotSeed, "/データ", {}, "/データ: No space left on device"},
         u"「/データ」に最初の辞書を用意できませんでした。"
         u"ディスクの空きと書き込みの許可を確かめてから、もう一度起動してください。"},
        {{Cause::cannotOpen, "/d", {}, {}},
         u"辞書のデータのフォルダ「/d」を開けません。フォルダの持ち主と許可を確かめてください。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launchFailureMessage(c.problem), c.message) << c.problem.path;
}

}  // namespace
}  // namespace sumetora::ui
