#include "form1.h"

#include "kana_buttons.h"
#include "search_mode_words.h"

namespace sumetora::ui {

Form1::Form1(WindowServices& services) : services_(services)
{
    for (const KanaButton& kana : kKanaButtons)
        (controls_.*kana.button).setOnClick([this, &file = kana.file] { onKanaButton(file); });
    controls_.List1.setOnClick([this] { onList1Click(); });
    controls_.Command11.setOnClick([this] { onNew(); });
    controls_.Command13.setOnClick([this] { onRegister(); });
    controls_.Command1.setOnClick([this] { onOverwrite(); });
    controls_.Command14.setOnClick([this] { onDelete(); });
    controls_.Command12.setOnClick([this] { onSearch(); });
    // Enter in the query box is a click of the search button, refused alike when the button is.
    controls_.kensaku.setOnEnter([this] { controls_.Command12.click(); });
    for (const SearchModeWords& words : kSearchModeWords)
        (controls_.*words.menuItem).setOnClick([this, &words] { onModeItem(words); });
    controls_.List3.setOnClick([this] { onList3Click(); });
    controls_.List2.setOnClick([this] { onList2Click(); });
    controls_.mnuend.setOnClick([this] { services_.quit(); });
    controls_.mnuundo.setOnClick([this] { onUndo(); });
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
