/*
 * Pins down how year texts are read: knownYear gives a number only for the plain or
 * question-marked years listed here and nothing for empty, non-numeric or overflowing text, while
 * isUncertainYear reports a question mark even where no year is known. yearValue still turns an
 * unknown year into 0.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "store/format/utf8.h"
#include "store/format/year_value.h"

namespace sumetora {
namespace {

TEST(KnownYear, AYearWithoutANumberIsUnknownNotZero)
{
    const struct {
        std::u16string text;
        std::optional<double> year;
        bool uncertain;
    } cases[] = {
        {u"1582", 1582, false},     {u" 1600? ", 1600, true},        {u"?1600", std::nullopt, true},
        {u"?", std::nullopt, true}, {u"", std::nullopt, false},      {u"不詳", std::nullopt, false},
        {u"-50", -50, false},       {u"1e999", std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(knownYear(c.text), c.year) << toUtf8(c.text);
        EXPECT_EQ(isUncertainYear(c.text), c.uncertain) << toUtf8(c.text);
    }
    EXPECT_EQ(yearValue(u"?"), 0.0);  // the age at death still reads it as 0
}

}  // namespace
}  // namespace sumetora
