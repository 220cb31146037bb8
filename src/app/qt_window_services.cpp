#include "qt_window_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

namespace sumetora::app {

namespace {

QString qtString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace

ui::MessageAnswer QtWindowServices::message(std::u16string_view text, std::u16string_view title,
                                            ui::MessageButtons buttons)
{
    const bool question = buttons == ui::MessageButtons::yesNo;
    QMessageBox box(QMessageBox::NoIcon, qtString(title), qtString(text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_);
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    // Plain buttons too: some styles put a picture on each.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    const int pressed = box.exec();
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
    const QString chosen = kind == ui::FileDialogKind::save
                               ? QFileDialog::getSaveFileName(window_, qtString(title), {}, qtString(filter))
                               : QFileDialog::getOpenFileName(window_, qtString(title), {}, qtString(filter));
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

void QtWindowServices::copyText(std::u16string_view text) { QApplication::clipboard()->setText(qtString(text)); }

void QtWindowServices::quit()
{
    window_->close();
    QApplication::quit();
}

}  // namespace sumetora::app
