#include "window_controls.h"

#include <array>
#include <stdexcept>
#include <string>

#include "search_mode_words.h"

namespace sumetora::ui {

namespace {

struct CaptionLabel {
    int index;
    std::u16string_view caption;
    bool visible;
};

constexpr std::array<CaptionLabel, 12> kCaptionLabels{{
    // clang-format off
    {0, u"事　項", true}, {1, u"享　年", true}, {2, u"著作・編纂・作品", true}, {4, u"生　年", true},
    {6, u"出身地", true}, {7, u"没　年", true}, {8, u"名言・故事成語", true}, {9, u"別名・通称", true},
    {10, u"血　縁", false}, {11, u"関　係", false}, {13, u"官位・役職", true}, {14, u"", true},
    // clang-format on
}};

}  // namespace

WindowControls::WindowControls() : lblken("lblken", std::u16string(*searchModeWords(SearchMode::reading).prompt))
{
    for (const auto& labelSpec : kCaptionLabels)
        label1.push_back(std::make_unique<Label>("label1(" + std::to_string(labelSpec.index) + ")",
                                                 std::u16string(labelSpec.caption), labelSpec.visible));
}

Label& WindowControls::label(int index)
{
    const std::string name = "label1(" + std::to_string(index) + ")";
    for (auto& member : label1)
        if (member->name() == name)
            return *member;
    throw std::out_of_range("no member " + name);
}

TextBox& WindowControls::fieldBox(FieldId id)
{
    TextBox* boxes[] = {&kubun, &namae, &yomi, &seinen, &botunen, &gun, &kani, &bikou, &cho, &mei, &betu};
    return *boxes[static_cast<std::size_t>(id)];
}

void WindowControls::visit(const std::function<void(Control&)>& visitor)
{
    Control* all[] = {&kubun,     &namae,     &yomi,      &seinen,    &botunen,  &gun,      &kani,     &bikou,
                      &cho,       &mei,       &betu,      &kyounen,   &kensaku,  &ketuen,   &kankei,   &List1,
                      &List2,     &List3,     &lblken,    &kname,     &num,      &kfile,    &Command1, &Command2,
                      &Command3,  &Command4,  &Command5,  &Command6,  &Command7, &Command8, &Command9, &Command10,
                      &Command11, &Command12, &Command13, &Command14, &mnuyomi,  &mnunamae, &mnujidai, &mnugoku,
                      &mnubetu,   &mnucho,    &mnuend,    &mnuundo};
    for (Control* control : all)
        visitor(*control);
    for (auto& member : label1)
        visitor(*member);
}

Control* WindowControls::find(std::string_view name)
{
    Control* found = nullptr;
    visit([&](Control& control) {
        if (control.name() == name)
            found = &control;
    });
    return found;
}

}  // namespace sumetora::ui
