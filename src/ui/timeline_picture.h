#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "timeline_layout.h"

namespace sumetora::ui {

// A part of the chart: the years of [left, left + width) and the rows of
// [top, top + height), in the layout's pixels. Its picture has the axis above
// those rows.
struct ChartPart {
    double left = 0;
    int top = 0;
    double width = 0;
    int height = 0;

    int pictureHeight() const { return height + TimelineLayout::kAxisHeight; }
    bool operator==(const ChartPart&) const = default;
};

enum class PictureFormat { png, svg, pdf };
// The format the file name ends with, any case; PNG for any other ending.
PictureFormat pictureFormatOf(std::u16string_view path);

ChartPart wholeChart(const TimelineLayout& layout);

// The longest side a PNG is made with; a larger picture goes to SVG or PDF,
// or is cut to the part in view.
inline constexpr int kMaxPngSide = 32767;
bool fitsPng(const ChartPart& part);
// The words that refuse a picture of the part in this format, if any.
std::optional<std::u16string_view> pictureRefusal(PictureFormat format, const ChartPart& part);

// The pages that print the part on pages of pageWidth x pageHeight pixels:
// each page repeats the axis and holds whole rows below it, at least one. The
// pages go across the years, then down to the next rows.
std::vector<ChartPart> printPages(const ChartPart& part, double pageWidth, int pageHeight);

}  // namespace sumetora::ui
