/*
 * Turns a part of the timeline into a picture or pages: the path's ending picks the format, a PNG
 * is refused when a side passes kMaxPngSide, and printing cuts the part into page-sized parts,
 * each drawn under its own axis.
 */
#include "timeline_picture.h"

#include <algorithm>
#include <cmath>

#include "timeline_words.h"

namespace sumetora::ui {

namespace {

bool endsWithIgnoringCase(std::u16string_view text, std::u16string_view ending)
{
    // Only ASCII capitals are folded; the endings compared are ASCII.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    return text.size() >= ending.size() &&
           std::ranges::equal(text.substr(text.size() - ending.size()), ending, {}, lower, lower);
}

}  // namespace

PictureFormat pictureFormatOf(std::u16string_view path)
{
    if (endsWithIgnoringCase(path, u".svg"))
        return PictureFormat::svg;
    if (endsWithIgnoringCase(path, u".pdf"))
        return PictureFormat::pdf;
    return PictureFormat::png;
}

ChartPart wholeChart(const TimelineLayout& layout) { return {0, 0, layout.width(), layout.height()}; }

bool fitsPng(const ChartPart& part)
{
    // A fractional width still takes a whole pixel, so it is rounded up.
    return std::ceil(part.width) <= kMaxPngSide && part.pictureHeight() <= kMaxPngSide;
}

std::optional<std::u16string_view> pictureRefusal(PictureFormat format, const ChartPart& part)
{
    if (format == PictureFormat::png && !fitsPng(part))
        return kTimelineTooBigForPng;
    return std::nullopt;
}

std::vector<ChartPart> printPages(const ChartPart& part, double pageWidth, int pageHeight)
{
    // A 600-pixel page holds (600 - 54) / 20 = 27 rows; a page shorter than the axis still takes
    // one row, so top always advances.
    const int rowsPerPage = std::max(1, (pageHeight - TimelineLayout::kAxisHeight) / TimelineLayout::kRowHeight);
    const int pageRows = rowsPerPage * TimelineLayout::kRowHeight;
    const double right = part.left + part.width;
    const int bottom = part.top + part.height;
    std::vector<ChartPart> pages;
    int top = part.top;
    // The do-while loops give one page even for an empty part.
    do {
        const int height = std::min(pageRows, bottom - top);
        double left = part.left;
        do {
            pages.push_back({left, top, std::min(pageWidth, right - left), height});
            left += pageWidth;
        } while (left < right);
        top += pageRows;
    } while (top < bottom);
    return pages;
}

}  // namespace sumetora::ui
