#pragma once

#include <optional>
#include <string_view>

#include "store/person_file.h"

namespace sumetora {

// Finds again a record that the window read earlier from the kana file
// fileName: record n when it still holds exactly these bytes, else the first
// record of the file that does (inserts and deletes before it move it), else
// nullopt: the person was changed or deleted since, or the file cannot be
// read.
std::optional<RecordNumber> findrecord(std::u16string_view fileName, RecordNumber n, std::string_view bytes);

}  // namespace sumetora
