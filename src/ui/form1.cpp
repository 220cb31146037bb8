#include "form1.h"

#include <stdexcept>

namespace sumetora::ui {

Form1::Form1(WindowServices& services) : services_(services)
{
    for (const KanaFile& file : kKanaFiles)
        clickable(file.button).setOnClick([this, &file] { onKanaButton(file); });
    controls_.List1.setOnClick([this] { onList1Click(); });
    controls_.Command11.setOnClick([this] { onNew(); });
    controls_.Command13.setOnClick([this] { onRegister(); });
    controls_.Command1.setOnClick([this] { onOverwrite(); });
    controls_.Command14.setOnClick([this] { onDelete(); });
    controls_.Command12.setOnClick([this] { onSearch(); });
    // Enter in the query box is a click of the search button, refused alike when the button is.
    controls_.kensaku.setOnEnter([this] { controls_.Command12.click(); });
    for (const SearchModeSpec& mode : kSearchModes)
        clickable(mode.menuItem).setOnClick([this, &mode] { onModeItem(mode); });
    controls_.List3.setOnClick([this] { onList3Click(); });
    controls_.List2.setOnClick([this] { onList2Click(); });
    controls_.mnuend.setOnClick([this] { services_.quit(); });
    controls_.mnuundo.setOnClick([this] { onUndo(); });
}

Clickable& Form1::clickable(std::string_view name)
{
    auto* control = dynamic_cast<Clickable*>(controls_.find(name));
    if (!control)
        throw std::logic_error("the window has no button or menu item " + std::string(name));
    return *control;
}

void Form1::load()
{
    fname_ = std::u16string(kStartFile);
    refillList1();
    controls_.visit([](Control& control) {
        if (control.kind() == ControlKind::label)
            static_cast<Label&>(control).setColor(kWhite);
    });
    kop_ = SearchMode::reading;
}

}  // namespace sumetora::ui
