#pragma once

#include <QWidget>

#include "sharp_picture.h"

namespace sumetora::app {

// The window's client area: the painting from the top-left corner over the
// background colour, under every control.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent);

    // Places and sizes every control, the backdrop, the fonts, the pictures
    // and the area itself at percent of the layout table's values.
    void zoom(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SharpPicture painting_;
    qreal scale_ = 1;
};

}  // namespace sumetora::app
