#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace sumetora::ui {

// The sizes the window can be shown at, in percent of its designed size.
inline constexpr std::array<int, 5> kZoomSteps{100, 125, 150, 175, 200};
inline constexpr int kStandardZoom = kZoomSteps.front();

constexpr bool isZoomStep(int percent) { return std::ranges::find(kZoomSteps, percent) != kZoomSteps.end(); }

// The next step up, or the largest.
constexpr int zoomIn(int percent)
{
    const auto next = std::ranges::upper_bound(kZoomSteps, percent);
    return next == kZoomSteps.end() ? kZoomSteps.back() : *next;
}

// The next step down, or the smallest.
constexpr int zoomOut(int percent)
{
    const auto below = std::ranges::lower_bound(kZoomSteps, percent);
    return below == kZoomSteps.begin() ? kZoomSteps.front() : *(below - 1);
}

// The size a user chose in an earlier run; a value that is no step (an edited
// or older setting) gives the designed size.
constexpr int zoomFromSetting(std::optional<int> saved) { return saved && isZoomStep(*saved) ? *saved : kStandardZoom; }

// A length of the designed window at the zoom, rounded to whole pixels.
constexpr int zoomed(int pixels, int percent) { return (pixels * percent + 50) / 100; }

}  // namespace sumetora::ui
