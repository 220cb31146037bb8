#pragma once

#include <array>

#include "store/kana_catalogue.h"
#include "window_controls.h"

namespace sumetora::ui {

// Which kana button lists which file of the catalogue.
struct KanaButton {
    Button WindowControls::*button;
    const KanaFile& file;
};

// clang-format off
inline constexpr std::array<KanaButton, 9> kKanaButtons{{
    {&WindowControls::Command2, kKanaFiles[0]},
    {&WindowControls::Command3, kKanaFiles[1]},
    {&WindowControls::Command4, kKanaFiles[2]},
    {&WindowControls::Command5, kKanaFiles[3]},
    {&WindowControls::Command6, kKanaFiles[4]},
    {&WindowControls::Command7, kKanaFiles[5]},
    {&WindowControls::Command8, kKanaFiles[6]},
    {&WindowControls::Command9, kKanaFiles[7]},
    {&WindowControls::Command10, kKanaFiles[8]},
}};
// clang-format on
static_assert(kKanaButtons.size() == kKanaFiles.size());

}  // namespace sumetora::ui
