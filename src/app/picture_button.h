#pragma once

#include <QAbstractButton>
#include <QColor>

#include "sharp_picture.h"

namespace sumetora::app {

// A button whose face is a picture larger than the button: the picture is
// centred and clipped by the button's edges, over a raised bevel.
class PictureButton : public QAbstractButton {
public:
    PictureButton(SharpPicture picture, QColor face, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SharpPicture picture_;
    QColor face_;
};

}  // namespace sumetora::app
