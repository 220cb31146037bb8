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

    // The picture is drawn at this multiple of its designed size.
    void setScale(qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SharpPicture picture_;
    QColor face_;
    qreal scale_ = 1;
};

}  // namespace sumetora::app
