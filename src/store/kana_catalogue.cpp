/*
 * Looks up the first matching entry of the fixed kKanaFiles table by file name or by button,
 * giving null when none matches, and turns a UTF-16 file name into a filesystem path through
 * UTF-8.
 */
#include "kana_catalogue.h"

#include <algorithm>

#include "utf8.h"

namespace sumetora {

const KanaFile* kanaFileByName(std::u16string_view fileName)
{
    const auto it = std::ranges::find(kKanaFiles, fileName, &KanaFile::fileName);
    return it == kKanaFiles.end() ? nullptr : &*it;
}

const KanaFile* kanaFileByButton(std::string_view button)
{
    const auto it = std::ranges::find(kKanaFiles, button, &KanaFile::button);
    return it == kKanaFiles.end() ? nullptr : &*it;
}

std::filesystem::path kanaPath(std::u16string_view fileName) { return std::filesystem::path(toUtf8(fileName)); }

}  // namespace sumetora
