#include "form1.h"
#include "person_display.h"

namespace sumetora::ui {

std::optional<RecordReadAgain> Form1::openPerson(const FoundRecord& record)
{
    clearBoxes();
    services_.repaint();
    auto now = findRecordAgain(record);
    if (!now) {
        n_ = 1;  // names no record beyond the end of any file
        return std::nullopt;
    }
    fname_ = now->found.fname();
    showPerson(now->found.n, now->bytes, YearText::asStored);
    noteShown();
    return now;
}

}  // namespace sumetora::ui
