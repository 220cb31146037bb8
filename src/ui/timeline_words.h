/*
 * Holds the timeline window's fixed Japanese texts: its menu captions, dialog titles, picture
 * filter and the messages for undated people, a picture too big for PNG and a failed print or
 * save.
 */
#pragma once

#include <string>
#include <string_view>

#include "messages.h"

namespace sumetora::ui {

// The words of the timeline window.
inline constexpr std::u16string_view kTimelineName = u"年表";  // the window's title and the chart's name
inline constexpr std::u16string_view kTimelineZoomIn = u"拡大";
inline constexpr std::u16string_view kTimelineZoomOut = u"縮小";
// The whole chart and the part in view each get their own save and print command.
inline constexpr std::u16string_view kSaveWholeTimeline = u"画像として保存…";
inline constexpr std::u16string_view kSaveTimelineInView = u"見えている部分を保存…";
inline constexpr std::u16string_view kPrintWholeTimeline = u"印刷…";
inline constexpr std::u16string_view kPrintTimelineInView = u"見えている部分を印刷…";
inline constexpr std::u16string_view kSaveTimelineTitle = u"年表を保存";
inline constexpr std::u16string_view kPrintTimelineTitle = u"年表を印刷";
inline constexpr std::u16string_view kTimelinePictureFilter = u"PNG画像 (*.png);;SVG画像 (*.svg);;PDF (*.pdf)";
inline constexpr std::u16string_view kUndatedPeople = u"生年か没年がないため描いていない人物：";

// pictureRefusal returns this when a PNG would pass kMaxPngSide.
inline constexpr std::u16string_view kTimelineTooBigForPng =
    u"年表全体はPNG画像にするには大きすぎます。SVGかPDFで保存するか、見えている部分を保存してください。";
inline constexpr std::u16string_view kTimelinePrintFailed =
    u"印刷できませんでした。プリンターの設定を確かめてください。";

inline std::u16string timelineSaveFailed(std::u16string_view path)
{
    // quoted() wraps the path, which leads the message.
    return quoted(path) + u"に保存できませんでした。保存先のフォルダーに書き込めるか確かめてください。";
}

}  // namespace sumetora::ui
