#include "form1.h"

namespace sumetora::ui {

Form1::Form1(WindowServices& services) : services_(services) {}

void Form1::load() {}

}  // namespace sumetora::ui
