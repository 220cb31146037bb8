/*
 * Pairs each of the nine kana buttons with the catalogue file it lists, in catalogue order; the
 * static_assert requires a button for every file.
 */
#pragma once

#include <array>

#include "control_table.h"
#include "store/format/kana_catalogue.h"

namespace sumetora::ui {

// Which kana button lists which file of the catalogue.
struct KanaButton {
    ButtonId button;
    // A reference into kKanaFiles, which lasts the whole program, so handlers may capture it.
    const KanaFile& file;
};

// clang-format off
inline constexpr std::array<KanaButton, 9> kKanaButtons{{
    {ControlId::kanaAiButton, kKanaFiles[0]},
    {ControlId::kanaUoButton, kKanaFiles[1]},
    {ControlId::kanaKakoButton, kKanaFiles[2]},
    {ControlId::kanaSasoButton, kKanaFiles[3]},
    {ControlId::kanaTatoButton, kKanaFiles[4]},
    {ControlId::kanaNahiButton, kKanaFiles[5]},
    {ControlId::kanaFuhoButton, kKanaFiles[6]},
    {ControlId::kanaMamoButton, kKanaFiles[7]},
    {ControlId::kanaYawaButton, kKanaFiles[8]},
}};
// clang-format on
static_assert(kKanaButtons.size() == kKanaFiles.size());

}  // namespace sumetora::ui
