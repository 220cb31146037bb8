#pragma once

#include <QDialog>

class QTextBrowser;

namespace sumetora::app {

// The page on how to use the window, beside it, so that the user can read
// and try at once; one for the window, shown again on each request.
class UsagePage : public QDialog {
    Q_OBJECT

public:
    explicit UsagePage(QWidget* window);

    QTextBrowser* text() const { return text_; }

private:
    QTextBrowser* text_;
};

}  // namespace sumetora::app
