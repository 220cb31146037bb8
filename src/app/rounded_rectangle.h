#pragma once

#include <QColor>
#include <QWidget>

namespace sumetora::app {

// A filled rounded rectangle with a thin outline in the window-text colour;
// it takes no input, so clicks fall through to nothing.
class RoundedRectangle : public QWidget {
public:
    RoundedRectangle(QColor fill, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

}  // namespace sumetora::app
