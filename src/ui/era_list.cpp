#include "control_states.h"
#include "form1.h"

namespace sumetora::ui {

// The era list lies over the query box. Whatever the user turns to instead of
// picking an era hides it, and the mode goes back to the one the prompt
// shows, so that the query box searches as it says.
void Form1::leaveEraList()
{
    if (!controls_.listBox(ControlId::erasList).visible())
        return;
    applyControlStates(controls_, ControlEvent::eraListLeft);
    setMode(promptMode_);
}

void Form1::onEscapeKey() { leaveEraList(); }

}  // namespace sumetora::ui
