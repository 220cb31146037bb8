/*
 * Holds the fixed Japanese words that the command line prints for help and when it refuses a
 * command line. These are the program's description, each option's text and value name, and the
 * words argument. unknownModeMessage builds the refusal for an unknown --mode name.
 */
#pragma once

#include <string>
#include <string_view>

namespace sumetora::ui {

// The words of `sumetora --help` and of a refused command line.
inline constexpr std::u16string_view kCommandLineDescription =
    u"日本史の人物辞典。語を指定すると、その語を検索した状態で開きます。"
    u"すでに開いているウィンドウがあれば、そのウィンドウで検索します。";
inline constexpr std::u16string_view kDataOption = u"辞書のデータのフォルダを<フォルダ>にします。";
inline constexpr std::u16string_view kDataValue = u"フォルダ";
inline constexpr std::u16string_view kModeOption =
    u"検索のしかたを<方法>にします: name (名前検索), reading (読み検索), all (全項目検索), era (時代検索), "
    u"phrase (語句検索), alias (別名検索), works (著作検索)。"
    u"省略すると、ひらがなだけの語は読み検索、ほかは全項目検索です。";
inline constexpr std::u16string_view kModeValue = u"方法";
inline constexpr std::u16string_view kSelectionOption =
    u"ほかのプログラムで選択中の文字列 (なければクリップボードの文字列) を検索します。";
inline constexpr std::u16string_view kWordsArgument = u"検索する語";
inline constexpr std::u16string_view kWordsSyntax = u"[語…]";

// The mode names in this message are written out by hand, so a mode added to kSearchModeNames must
// be added here too.
inline std::u16string unknownModeMessage(std::u16string_view name)
{
    return u"--mode に「" + std::u16string(name) +
           u"」は指定できません。name, reading, all, era, phrase, alias, works のどれかを指定してください。";
}

}  // namespace sumetora::ui
