#pragma once

#include <QLabel>
#include <QPropertyAnimation>
#include <QStatusBar>
#include <QTimer>

#include "ui/status_line.h"

namespace sumetora::app {

// How long news stays on the status line before it fades, and the fade.
inline constexpr int kNewsShownMs = 5000;
inline constexpr int kNewsFadeMs = 1000;
// Fixed, so that the client area lies at a known place above it.
inline constexpr int kStatusLineHeight = 22;

// The status line under the client area: the news of the logic's status line
// at the left, shown in full for a while and then faded out, and its standing
// at the right. Screen readers hear each piece of news as it is told: the
// label's name changes with it.
class StatusLineBar : public QStatusBar, public ui::StatusLineObserver {
public:
    explicit StatusLineBar(QWidget* parent);

    void told(std::u16string_view news) override;
    void standingChanged(std::u16string_view standing) override;

private:
    QLabel* news_;
    QLabel* standing_;
    QTimer shown_;
    QPropertyAnimation* fade_;
};

}  // namespace sumetora::app
