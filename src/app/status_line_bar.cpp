/*
 * Shows the logic's status line in a Qt status bar, with news at the left taking the spare width
 * and the standing at the right as a permanent widget. Each piece of told news stops any running
 * fade, puts the opacity back to full, sets and announces the text, and restarts the single-shot
 * shown_ timer. The timer's timeout starts the fade, and the fade's end clears the label. News
 * that arrives mid-fade therefore cancels the fade and gets its full kNewsShownMs again.
 */
#include "status_line_bar.h"

#include <QAccessible>
#include <QGraphicsOpacityEffect>

#include "control_widgets.h"

namespace sumetora::app {

namespace {

// The name a screen reader reads, changed with the text and announced.
void announce(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
    // Setting the accessible name alone does not make a screen reader speak; the NameChanged event
    // tells it the name is new.
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

StatusLineBar::StatusLineBar(QWidget* parent) : QStatusBar(parent), news_(new QLabel(this)), standing_(new QLabel(this))
{
    setObjectName(QStringLiteral("statusLine"));
    setSizeGripEnabled(false);  // the window has a fixed size
    setFixedHeight(kStatusLineHeight);
    news_->setObjectName(QStringLiteral("statusNews"));
    standing_->setObjectName(QStringLiteral("statusStanding"));
    addWidget(news_, 1);
    addPermanentWidget(standing_);
    auto* opacity = new QGraphicsOpacityEffect(news_);
    news_->setGraphicsEffect(opacity);
    fade_ = new QPropertyAnimation(opacity, "opacity", this);
    fade_->setDuration(kNewsFadeMs);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(fade_, &QPropertyAnimation::finished, news_, [this] { news_->clear(); });
    shown_.setSingleShot(true);
    shown_.setInterval(kNewsShownMs);
    connect(&shown_, &QTimer::timeout, fade_, [this] { fade_->start(); });
}

void StatusLineBar::told(std::u16string_view news)
{
    fade_->stop();
    static_cast<QGraphicsOpacityEffect*>(news_->graphicsEffect())->setOpacity(1.0);
    announce(news_, qtString(news));
    shown_.start();
}

void StatusLineBar::standingChanged(std::u16string_view standing) { announce(standing_, qtString(standing)); }

}  // namespace sumetora::app
