/*
 * Carries out the window requests of the UI logic with Qt. Text arrives as UTF-16 and is turned
 * into QString. The zoom and the window position go through the user's settings, and only when the
 * settings file is usable, so a failure loses them quietly. The usage page and the timeline window
 * are made once as children of the window and reused. Their QPointer members become null if Qt
 * deletes them, and the next call then makes them again.
 */
#include "qt_window_services.h"

#include "timeline_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPoint>
#include <QScreen>
#include <QSettings>

#include "client_area.h"
#include "control_widgets.h"
#include "usage_page.h"
#include "user_settings.h"

namespace sumetora::app {

namespace {

const QString kZoomKey = QStringLiteral("window/zoom");
const QString kPositionKey = QStringLiteral("window/position");

}  // namespace

ui::MessageAnswer QtWindowServices::message(std::u16string_view text, std::u16string_view title,
                                            ui::MessageButtons buttons)
{
    // Only yesNo asks a question; every other value of buttons shows a single OK.
    const bool question = buttons == ui::MessageButtons::yesNo;
    QMessageBox box(QMessageBox::NoIcon, qtString(title), qtString(text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_);
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    // Plain buttons too: some styles put a picture on each.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    const int pressed = box.exec();
    // A box with only OK answers ok however it was closed, for example with Escape.
    if (!question)
        return ui::MessageAnswer::ok;
    return pressed == QMessageBox::Yes ? ui::MessageAnswer::yes : ui::MessageAnswer::no;
}

void QtWindowServices::beep() { QApplication::beep(); }

void QtWindowServices::setTitle(std::u16string_view title) { window_->setWindowTitle(qtString(title)); }

void QtWindowServices::repaint() { window_->repaint(); }

std::optional<std::filesystem::path> QtWindowServices::chooseFile(ui::FileDialogKind kind, std::u16string_view title,
                                                                  std::u16string_view filter)
{
    // An empty name means the dialog was cancelled.
    const QString chosen = kind == ui::FileDialogKind::save
                               ? QFileDialog::getSaveFileName(window_, qtString(title), {}, qtString(filter))
                               : QFileDialog::getOpenFileName(window_, qtString(title), {}, qtString(filter));
    if (chosen.isEmpty())
        return std::nullopt;
    // The path is built from the name's UTF-8 bytes.
    return std::filesystem::path(chosen.toStdString());
}

void QtWindowServices::copyText(std::u16string_view text) { QApplication::clipboard()->setText(qtString(text)); }

void QtWindowServices::quit()
{
    // Closes the window first, so that its close handling runs before the event loop is told to
    // end.
    window_->close();
    QApplication::quit();
}

std::optional<int> QtWindowServices::savedZoom()
{
    if (!settingsFileUsable())
        return std::nullopt;
    const QVariant saved = userSettings().value(kZoomKey);
    bool isNumber = false;
    // A stored value that is missing or not a whole number gives nullopt, so the caller keeps its
    // default.
    const int percent = saved.toInt(&isNumber);
    return isNumber ? std::optional<int>(percent) : std::nullopt;
}

// A setting that cannot be written leaves the zoom for this run only.
void QtWindowServices::saveZoom(int percent)
{
    if (settingsFileUsable())
        userSettings().setValue(kZoomKey, percent);
}

// Where the window stood when it was last closed, unless no screen shows its
// corner any more.
void QtWindowServices::restorePosition()
{
    if (!settingsFileUsable())
        return;
    const QVariant saved = userSettings().value(kPositionKey);
    if (!saved.canConvert<QPoint>())
        return;
    const QPoint place = saved.toPoint();
    // A point that no screen contains, for example after a monitor was removed, leaves the window
    // where the system put it.
    if (QGuiApplication::screenAt(place) != nullptr)
        window_->move(place);
}

void QtWindowServices::savePosition()
{
    if (settingsFileUsable())
        userSettings().setValue(kPositionKey, window_->pos());
}

void QtWindowServices::applyZoom(int percent)
{
    // Activating the layout at once resizes the window to the zoomed client area, instead of
    // waiting for the next pass of the event loop.
    static_cast<ClientArea*>(window_->centralWidget())->zoom(percent);
    window_->layout()->activate();  // the window takes its new size at once
}

void QtWindowServices::showUsage(std::u16string_view title)
{
    // Made on the first call and kept; later calls only retitle it and bring it forward.
    if (!usagePage_)
        usagePage_ = new UsagePage(window_);
    usagePage_->setWindowTitle(qtString(title));
    usagePage_->show();
    usagePage_->raise();
    usagePage_->activateWindow();
}

void QtWindowServices::showTimeline(std::vector<ui::TimelinePerson> people, std::u16string_view title,
                                    std::function<void(const FoundRecord&)> pick)
{
    // The same timeline window is reused, and each call gives it the new people, title and pick
    // callback.
    if (!timeline_)
        timeline_ = new TimelineWindow(window_);
    static_cast<TimelineWindow*>(timeline_.data())
        ->show(std::move(people), QString::fromStdU16String(std::u16string(title)), std::move(pick));
}

}  // namespace sumetora::app
