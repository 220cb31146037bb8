/*
 * Builds the usage dialog: a text browser showing the HTML page read from the resources, and a
 * Close button; a page that cannot be opened throws while the dialog is built.
 */
#include "usage_page.h"

#include <stdexcept>

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "control_widgets.h"
#include "window_layout.h"

namespace sumetora::app {

namespace {

QString pageText()
{
    QFile page(qtString(kUsagePage));
    if (!page.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing page " + std::string(kUsagePage));
    return QString::fromUtf8(page.readAll());
}

}  // namespace

UsagePage::UsagePage(QWidget* window) : QDialog(window), text_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("usagePage"));
    text_->setHtml(pageText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close only hides a dialog, so the same dialog and its text can be shown again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(520, 560);
}

}  // namespace sumetora::app
