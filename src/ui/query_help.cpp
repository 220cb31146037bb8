/*
 * Builds the query box tooltip: the mode's description, followed by the pattern-sign lines when
 * the mode's match rule is prefixPattern.
 */
#include "query_help.h"

namespace sumetora::ui {

namespace {

std::u16string_view whatItSearches(SearchMode mode)
{
    switch (mode) {
    case SearchMode::reading:
        return u"読みの始めの部分で探します。1文字目はひらがなで入力してください。";
    case SearchMode::name:
        return u"名前の始めの部分で探します。";
    case SearchMode::era:
        return u"時代一覧で選んだ時代の人物を探します。検索語は使いません。";
    case SearchMode::phrase:
        return u"事項にこの語句を含む人物を探します。";
    case SearchMode::alias:
        return u"別名・通称にこの語句を含む人物を探します。";
    case SearchMode::works:
        return u"著作・編纂・作品にこの語句を含む人物を探します。";
    case SearchMode::allFields:
        return u"どれかの項目にこの語句を含む人物を探します。";
    case SearchMode::aliveYear:
        return u"この年に生きていた人物（生年 ≦ 年 ≦ 没年）を生年の順に探します。"
               u"\n西暦（1582）でも、元号と年（天正10、天正十年、天正元年）でも入力できます。";
    }
    // Reached only for a value outside the listed cases; that value yields an empty description.
    return {};
}

// Each line begins with \n, so the signs start on the line after the description and each stands
// alone.
constexpr std::u16string_view kPatternSigns = u"\n?　どれか1文字"
                                              u"\n*　0文字以上のどんな文字列でも"
                                              u"\n#　数字1文字（0〜9）"
                                              u"\n[..]　括弧の中のどれか1文字（[あ-お] のような範囲も書けます）"
                                              u"\n[!..]　括弧の中にない1文字";

}  // namespace

std::u16string queryHelp(SearchMode mode)
{
    std::u16string help(whatItSearches(mode));
    // The rule comes from searchMode(mode), so any mode whose rule is prefixPattern gets the
    // signs.
    if (searchMode(mode).rule == MatchRule::prefixPattern)
        help += kPatternSigns;
    return help;
}

}  // namespace sumetora::ui
