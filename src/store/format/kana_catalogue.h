#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace sumetora {

// One of the nine data files, one per kana group, in the order of the syllabary.
struct KanaFile {
    int place;                     // 1 to 9
    std::u16string_view fileName;  // no folder: found in the working directory
    char16_t firstKana;
    char16_t lastKana;
};

// clang-format off
inline constexpr std::array<KanaFile, 9> kKanaFiles{{
    {1, u"あい.txt", u'あ', u'い'},
    {2, u"うお.txt", u'う', u'お'},
    {3, u"かこ.txt", u'か', u'こ'},
    {4, u"さそ.txt", u'さ', u'そ'},
    {5, u"たと.txt", u'た', u'と'},
    {6, u"なひ.txt", u'な', u'ひ'},
    {7, u"ふほ.txt", u'ふ', u'ほ'},
    {8, u"まも.txt", u'ま', u'も'},
    {9, u"やわ.txt", u'や', u'わ'},
}};
// clang-format on

inline constexpr std::u16string_view kStartFile = kKanaFiles[0].fileName;

// The file name as the file system stores it (UTF-8), relative to the
// working directory.
std::filesystem::path kanaPath(std::u16string_view fileName);

}  // namespace sumetora
