#include <gtest/gtest.h>

#include "ui/launch_failure.h"

namespace sumetora::ui {
namespace {

TEST(LaunchFailure, EachFailureOfTheLauncherIsToldWithItsFolder)
{
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::u16string> message;
    } cases[] = {
        {{}, std::nullopt},
        {{"--launch-failure", "cannot-seed"}, std::nullopt},
        {{"-x", "cannot-seed", "/d"}, std::nullopt},
        {{"--launch-failure", "not-a-folder", "/home/u/.local/share/sumetora"},
         u"「/home/u/.local/share/sumetora」はフォルダではないため、辞書のデータを置けません。"
         u"このファイルの名前を変えるか別の場所に移してから、もう一度起動してください。"},
        {{"--launch-failure", "no-starter", "/usr/share/sumetora/sample"},
         u"最初の辞書のファイルが「/usr/share/sumetora/sample」に見つからないため、辞書のデータを用意できませんでした。"
         u"Sumetora を入れ直してください。"},
        {{"--launch-failure", "cannot-seed", "/データ"},
         u"「/データ」に最初の辞書を用意できませんでした。"
         u"ディスクの空きと書き込みの許可を確かめてから、もう一度起動してください。"},
        {{"--launch-failure", "cannot-open", "/d"},
         u"辞書のデータのフォルダ「/d」を開けません。フォルダの持ち主と許可を確かめてください。"},
        // A kind this program does not know still tells that the folder is not ready.
        {{"--launch-failure", "unheard-of", "/d"},
         u"「/d」に最初の辞書を用意できませんでした。"
         u"ディスクの空きと書き込みの許可を確かめてから、もう一度起動してください。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launchFailureMessage(c.arguments), c.message) << testing::PrintToString(c.arguments);
}

}  // namespace
}  // namespace sumetora::ui
