#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "controls.h"
#include "store/field_table.h"

namespace sumetora::ui {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;

// Every named control of the window, in its state at start.
struct WindowControls {
    WindowControls();
    WindowControls(const WindowControls&) = delete;
    WindowControls& operator=(const WindowControls&) = delete;

    // The eleven field boxes, in field order.
    TextBox kubun{"kubun"}, namae{"namae"}, yomi{"yomi"}, seinen{"seinen"}, botunen{"botunen"}, gun{"gun"},
        kani{"kani"}, bikou{"bikou"}, cho{"cho"}, mei{"mei"}, betu{"betu"};
    TextBox kyounen{"kyounen"}, kensaku{"kensaku"};
    TextBox ketuen{"ketuen", false}, kankei{"kankei", false};

    ListBox List1{"List1"};
    ListBox List2{"List2", false};
    ListBox List3{"List3", false};

    // The caption labels of the field boxes: label1(0) ... label1(14),
    // of which 3, 5 and 12 do not exist.
    std::vector<std::unique_ptr<Label>> label1;
    Label lblken;  // the prompt of the reading mode, the mode at start
    Label kname{"kname", u"", false};
    Label num{"num", u"", false};
    Label kfile{"kfile", u"", false};

    Button Command1{"Command1", false, u"上書"};  // Overwrite
    Button Command2{"Command2"}, Command3{"Command3"}, Command4{"Command4"}, Command5{"Command5"}, Command6{"Command6"},
        Command7{"Command7"}, Command8{"Command8"}, Command9{"Command9"},
        Command10{"Command10"};                     // the kana buttons (kana_buttons.h)
    Button Command11{"Command11", false, u"新規"};  // New
    Button Command12{"Command12"};                  // search
    Button Command13{"Command13", false, u"登録"};  // Register
    Button Command14{"Command14", false, u"削除"};  // Delete

    // The search modes' items (search_mode_words.h).
    MenuItem mnuyomi{"mnuyomi", u"読み検索"}, mnunamae{"mnunamae", u"名前検索"}, mnujidai{"mnujidai", u"時代検索"},
        mnugoku{"mnugoku", u"語句検索"}, mnubetu{"mnubetu", u"別名検索"}, mnucho{"mnucho", u"著作検索"};
    MenuItem mnuend{"mnuend", u"終了"};
    MenuItem mnuundo{"mnuundo", u"元に戻す", false};  // live while this run has a save to undo

    Label& label(int index);  // label1(index)
    TextBox& fieldBox(FieldId id);
    // Visits every control; kind() tells text boxes and labels apart.
    void visit(const std::function<void(Control&)>& visitor);
    Control* find(std::string_view name);
};

}  // namespace sumetora::ui
