/*
 * Checks the byte limit that typing must respect in each field, and the message shown when a field
 * is too long. typingFits is fed a field's current text, the part being replaced and what is
 * typed. Full-width characters count two bytes and half-width letters and kana count one, as in
 * CP932. Characters that have no CP932 code, and emoji, also count two. Each field's refusal
 * message states its limit as a full-width count and a half-width count that is twice as large.
 */
#include <gtest/gtest.h>

#include "ui/field_limits.h"
#include "ui/messages.h"

namespace sumetora::ui {
namespace {

TEST(FieldLimits, TypingStopsAtTheFieldsWidthInCp932Bytes)
{
    // Each row holds a label, the field, its text, the selection being replaced, the typed text
    // and whether it should fit. Example: nine kanji in namae take 18 bytes, and one more takes
    // 20, which fits. An eleventh kanji would make 22, which does not. Replacing a selected 十
    // frees two bytes before 拾 adds two.
    const struct {
        const char* why;
        FieldId field;
        std::u16string text;
        std::u16string_view selected, typed;
        bool fits;
    } cases[] = {
        {"the tenth kanji of a name", FieldId::namae, u"一二三四五六七八九", u"", u"十", true},
        {"an eleventh kanji", FieldId::namae, u"一二三四五六七八九十", u"", u"一", false},
        {"a half-width letter after ten kanji", FieldId::namae, u"一二三四五六七八九十", u"", u"a", false},
        {"half-width letters count one", FieldId::namae, u"abcdefghijklmnopqrs", u"", u"t", true},
        {"half-width kana count one", FieldId::seinen, u"ｱｲｳｴｵ", u"", u"ｶ", true},
        {"a kanji over the last free byte", FieldId::namae, u"一二三四五六七八九a", u"", u"十", false},
        {"typing over a selection frees its bytes", FieldId::namae, u"一二三四五六七八九十", u"十", u"拾", true},
        {"an input method's word at once", FieldId::kubun, u"安土", u"", u"桃山", true},
        {"a word one kanji too long", FieldId::kubun, u"安土", u"", u"桃山時", false},
        {"a year's question mark", FieldId::seinen, u"1600", u"", u"?", true},
        {"the sixth byte of a year", FieldId::botunen, u"1600?", u"", u"?", true},
        {"a seventh byte", FieldId::botunen, u"1600??", u"", u"?", false},
        {"a character without a code counts two", FieldId::namae, u"一二三四五六七八九", u"", u"한", true},
        {"and beyond the width", FieldId::namae, u"一二三四五六七八九a", u"", u"한", false},
        {"an emoji (two UTF-16 units) counts two", FieldId::namae, u"一二三四五六七八九", u"", u"😀", true},
        {"the notes hold a hundred kanji", FieldId::bikou, std::u16string(99, u'事'), u"", u"項", true},
        {"and no more", FieldId::bikou, std::u16string(100, u'事'), u"", u"。", false},
    };
    for (const auto& c : cases) {
        // Failures name the case by its label, because many rows share the same field.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(typingFits(c.field, c.text, c.selected, c.typed), c.fits);
    }
}

// The half-width count in each message is twice the full-width one, matching the byte widths used
// by typingFits, for example 20 bytes for namae.
TEST(FieldLimits, ATooLongFieldIsToldWithItsLimit)
{
    const struct {
        FieldId field;
        std::u16string_view message;
    } cases[] = {
        {FieldId::namae, u"名前が長過ぎます（全角10文字、半角20文字まで）。"},
        {FieldId::yomi, u"読みが長過ぎます（全角20文字、半角40文字まで）。"},
        {FieldId::seinen, u"生年が長過ぎます（全角3文字、半角6文字まで）。"},
        {FieldId::bikou, u"備考が長過ぎます（全角100文字、半角200文字まで）。"},
        {FieldId::betu, u"別称が長過ぎます（全角20文字、半角40文字まで）。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldRefusal({c.field, RefusalReason::tooLong}), c.message);
}

}  // namespace
}  // namespace sumetora::ui
