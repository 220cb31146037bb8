/*
 * Keeps news and standing, reporting them to any set observer: news every time, standing only when
 * it changes.
 */
#include "status_line.h"

namespace sumetora::ui {

void StatusLine::tell(std::u16string news)
{
    news_ = std::move(news);
    if (observer_)
        observer_->told(news_);
}

void StatusLine::setStanding(std::u16string standing)
{
    if (standing == standing_)
        return;
    standing_ = std::move(standing);
    if (observer_)
        observer_->standingChanged(standing_);
}

}  // namespace sumetora::ui
