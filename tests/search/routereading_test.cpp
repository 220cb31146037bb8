/*
 * Checks how routereading picks a kana file from a query. The first table covers each row's first
 * and last kana, voiced and semi-voiced forms and small kana, and shows that only the first
 * character decides. Queries that do not begin with a routed hiragana route nowhere: empty text, a
 * leading space, katakana, half-width kana, kanji, ASCII or a pattern bracket. A sweep of the
 * hiragana block then pins down exactly which hiragana have no file.
 */
#include <string>

#include <gtest/gtest.h>

#include "search/routereading.h"
#include "store/format/utf8.h"

namespace sumetora {
namespace {

// Turns the pointer from routereading into text, the file's name or "none", so a null result
// compares like any other case instead of being dereferenced.
std::u16string routedName(std::u16string_view query)
{
    const KanaFile* file = routereading(query);
    return file ? std::u16string(file->fileName) : u"none";
}

TEST(Routereading, EveryRowsEdgesAndTheSemiVoicedKana)
{
    // clang-format off
    const struct {
        std::u16string query, file;
    } cases[] = {
        {u"あ", u"あい.txt"},  {u"い", u"あい.txt"},  {u"ぃ", u"あい.txt"},
        {u"う", u"うお.txt"},  {u"お", u"うお.txt"},
        {u"か", u"かこ.txt"},  {u"こ", u"かこ.txt"},  {u"が", u"かこ.txt"},  {u"ご", u"かこ.txt"},
        {u"さ", u"さそ.txt"},  {u"そ", u"さそ.txt"},  {u"ざ", u"さそ.txt"},  {u"ぞ", u"さそ.txt"},
        {u"た", u"たと.txt"},  {u"と", u"たと.txt"},  {u"だ", u"たと.txt"},  {u"ど", u"たと.txt"},
        {u"っ", u"たと.txt"},
        {u"な", u"なひ.txt"},  {u"ひ", u"なひ.txt"},  {u"ば", u"なひ.txt"},  {u"び", u"なひ.txt"},
        {u"ぱ", u"なひ.txt"},
        {u"ふ", u"ふほ.txt"},  {u"ほ", u"ふほ.txt"},  {u"ぶ", u"ふほ.txt"},  {u"ぼ", u"ふほ.txt"},
        {u"ぷ", u"ふほ.txt"},  {u"ぺ", u"ふほ.txt"},
        {u"ま", u"まも.txt"},  {u"も", u"まも.txt"},
        {u"や", u"やわ.txt"},  {u"わ", u"やわ.txt"},  {u"ゎ", u"やわ.txt"},
        {u"おだのぶなが", u"うお.txt"},  // only the first character counts
        {u"", u"none"},        {u" おだ", u"none"},  {u"オダ", u"none"},    {u"ｵﾀﾞ", u"none"},
        {u"織田", u"none"},    {u"a", u"none"},     {u"[あ-い]", u"none"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(toUtf8(routedName(c.query)), toUtf8(c.file)) << toUtf8(c.query);
}

TEST(Routereading, NineHiraganaRouteNowhere)
{
    std::u16string unrouted;
    // Steps through every UTF-16 unit from ぁ to ん and routes each as a one-character query,
    // collecting those with no file in block order.
    for (char16_t c = u'ぁ'; c <= u'ん'; ++c)
        if (!routereading(std::u16string(1, c)))
            unrouted += c;
    EXPECT_EQ(toUtf8(unrouted), "ぁぅぴぽゃゐゑをん");
}

}  // namespace
}  // namespace sumetora
