/*
 * Turns a UTF-16 kana file name into a UTF-8 file system path.
 */
#include "store/format/kana_catalogue.h"

#include "store/format/utf8.h"

namespace sumetora {

std::filesystem::path kanaPath(std::u16string_view fileName) { return std::filesystem::path(toUtf8(fileName)); }

}  // namespace sumetora
