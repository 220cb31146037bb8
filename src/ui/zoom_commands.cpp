#include "form1.h"

namespace sumetora::ui {

// A size the user chose is kept for the next runs.
void Form1::onZoom(int percent)
{
    zoom_ = percent;
    showZoom();
    services_.saveZoom(zoom_);
}

void Form1::showZoom()
{
    controls_.menuItem(ControlId::zoomInItem).setEnabled(zoomIn(zoom_) != zoom_);
    controls_.menuItem(ControlId::zoomOutItem).setEnabled(zoomOut(zoom_) != zoom_);
    controls_.menuItem(ControlId::standardSizeItem).setEnabled(zoom_ != kStandardZoom);
    services_.applyZoom(zoom_);
}

}  // namespace sumetora::ui
