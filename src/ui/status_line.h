#pragma once

#include <string>
#include <string_view>

namespace sumetora::ui {

// The real window shows the status line through this; tests read the line.
class StatusLineObserver {
public:
    virtual ~StatusLineObserver() = default;
    // Told every time news is told, the same words again included.
    virtual void told(std::u16string_view news) = 0;
    virtual void standingChanged(std::u16string_view standing) = 0;
};

// The line under the window: the news says what the user's latest action
// did, and fades in the window after a few seconds; the standing stays and
// says what is in view (the people listed, the zoom when not standard).
class StatusLine {
public:
    const std::u16string& news() const { return news_; }
    const std::u16string& standing() const { return standing_; }

    void tell(std::u16string news);
    void setStanding(std::u16string standing);
    void setObserver(StatusLineObserver* observer) { observer_ = observer; }

private:
    std::u16string news_;
    std::u16string standing_;
    StatusLineObserver* observer_ = nullptr;
};

}  // namespace sumetora::ui
