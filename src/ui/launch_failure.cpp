#include "launch_failure.h"

#include <algorithm>
#include <array>

#include "messages.h"
#include "store/format/utf8.h"

namespace sumetora::ui {

namespace {

struct LaunchFailure {
    std::string_view kind;              // as the launcher names it
    std::u16string_view before, after;  // the words around the quoted folder
};

// clang-format off
constexpr std::array kLaunchFailures{
    LaunchFailure{"not-a-folder", u"",
                  u"はフォルダではないため、辞書のデータを置けません。"
                  u"このファイルの名前を変えるか別の場所に移してから、もう一度起動してください。"},
    LaunchFailure{"no-starter", u"最初の辞書のファイルが",
                  u"に見つからないため、辞書のデータを用意できませんでした。Sumetora を入れ直してください。"},
    LaunchFailure{"cannot-open", u"辞書のデータのフォルダ",
                  u"を開けません。フォルダの持ち主と許可を確かめてください。"},
};
// Copying the starter files failed (a full disk, a folder that cannot be
// written, a starter file that cannot be read), or the kind is unknown.
constexpr LaunchFailure kCannotSeed{"cannot-seed", u"",
                                    u"に最初の辞書を用意できませんでした。"
                                    u"ディスクの空きと書き込みの許可を確かめてから、もう一度起動してください。"};
// clang-format on

}  // namespace

std::optional<std::u16string> launchFailureMessage(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 3 || arguments[0] != kLaunchFailureOption)
        return std::nullopt;
    const auto known = std::ranges::find(kLaunchFailures, arguments[1], &LaunchFailure::kind);
    const LaunchFailure& failure = known != kLaunchFailures.end() ? *known : kCannotSeed;
    return std::u16string(failure.before) + ui::quoted(fromUtf8(arguments[2])) + std::u16string(failure.after);
}

}  // namespace sumetora::ui
