/*
 * Checks how a chart part is split into print pages, when a picture is refused as too big for PNG,
 * and how a file name's ending picks the picture format. shown() writes each page as left+width
 * top+height, so a case compares as one string.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/timeline_picture.h"
#include "ui/timeline_words.h"

namespace sumetora::ui {
namespace {

constexpr int kAxis = TimelineLayout::kAxisHeight;
constexpr int kRow = TimelineLayout::kRowHeight;

std::string shown(const std::vector<ChartPart>& pages)
{
    std::string text;
    for (const ChartPart& page : pages)
        text += "[" + std::to_string(static_cast<int>(page.left)) + "+" + std::to_string(static_cast<int>(page.width)) +
                " " + std::to_string(page.top) + "+" + std::to_string(page.height) + "]";
    return text;
}

TEST(TimelinePicture, PagesGoAcrossTheYearsThenDownAndHoldWholeRows)
{
    struct Case {
        const char* what;
        ChartPart part;
        double pageWidth;
        int pageHeight;
        std::string pages;
    };
    // Pages go across first, 400, 400 and the 200 left, then down; three rows fit below the axis,
    // and the 7 px left over cannot take a fourth.
    const Case cases[] = {
        {"three rows a page, the last page of each band narrower",
         {0, 0, 1000, 5 * kRow},
         400,
         kAxis + 3 * kRow + 7,
         "[0+400 0+60][400+400 0+60][800+200 0+60][0+400 60+40][400+400 60+40][800+200 60+40]"},
        {"the part in view fits one page as it lies", {150, 30, 300, 50}, 1000, 400, "[150+300 30+50]"},
        {"a page lower than axis and row still takes a row",
         {0, 0, 100, 2 * kRow},
         100,
         kAxis,
         "[0+100 0+20][0+100 20+20]"},
        {"a chart without rows prints its axis", {0, 0, 100, 0}, 400, 400, "[0+100 0+0]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(printPages(c.part, c.pageWidth, c.pageHeight)), c.pages) << c.what;
}

TEST(TimelinePicture, APngLargerThanItsLimitIsRefusedOtherFormatsAreNot)
{
    struct Case {
        ChartPart part;
        PictureFormat format;
        bool refused;
    };
    // A PNG must fit kMaxPngSide both ways, with the height counted together with the axis; half a
    // pixel over in width is already refused, while SVG and PDF have no such limit.
    const Case cases[] = {
        {{0, 0, kMaxPngSide, kMaxPngSide - kAxis}, PictureFormat::png, false},
        {{0, 0, kMaxPngSide + 0.5, 10}, PictureFormat::png, true},
        {{0, 0, 100, kMaxPngSide - kAxis + 1}, PictureFormat::png, true},
        {{0, 0, 100, 10 * kMaxPngSide}, PictureFormat::svg, false},
        {{0, 0, 10.0 * kMaxPngSide, 100}, PictureFormat::pdf, false},
    };
    for (const Case& c : cases) {
        const auto refusal = pictureRefusal(c.format, c.part);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.part.width << " x " << c.part.height;
        // A refusal carries exactly kTimelineTooBigForPng.
        EXPECT_EQ(refusal.value_or(u""), c.refused ? kTimelineTooBigForPng : u"");
    }
}

TEST(TimelinePicture, TheFileNameEndingChoosesTheFormat)
{
    // The ending after a dot is matched whatever its case; no ending, or a bare name that only
    // reads svg, falls back to PNG.
    const std::pair<std::u16string_view, PictureFormat> cases[] = {
        {u"/tmp/年表.svg", PictureFormat::svg}, {u"a.SVG", PictureFormat::svg}, {u"a.Pdf", PictureFormat::pdf},
        {u"a.png", PictureFormat::png},         {u"a", PictureFormat::png},     {u"svg", PictureFormat::png},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(pictureFormatOf(path), format);
}

}  // namespace
}  // namespace sumetora::ui
