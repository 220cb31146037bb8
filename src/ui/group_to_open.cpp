#include "control_states.h"
#include "form1.h"

namespace sumetora::ui {

// A refused Register names the group its reading belongs to. Opening that
// group with its kana button, as the message says, keeps the typing for
// Register there, as typing is kept after a file changed elsewhere. Returns
// false, with nothing done, for any other button or when the boxes hold no
// typing.
bool Form1::openGroupKeepingTyping(const KanaFile& file)
{
    if (groupToOpen_ != file.fileName)
        return false;
    if (!typingInBoxes())
        return false;
    groupToOpen_.reset();
    fname_ = std::u16string(file.fileName);
    refillList1();
    kept_ = KeptTyping{fname_, std::nullopt};
    shown_.reset();
    openedEntry_.reset();
    applyControlStates(controls_, ControlEvent::typingBrought);
    showHistoryItems();
    return true;
}

}  // namespace sumetora::ui
