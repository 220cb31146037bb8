#pragma once

#include <QWidget>

#include "sharp_picture.h"

namespace sumetora::app {

// The window's client area: the painting at its natural size from the
// top-left corner over the background colour, under every control.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SharpPicture painting_;
};

}  // namespace sumetora::app
