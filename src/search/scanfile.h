#pragma once

#include <string_view>

#include "store/reading/person_file.h"

namespace sumetora {

// Opens the file for record access (creating a missing one) and hands every
// record to the test, the empty record past the end included. A file that
// exists but cannot be opened or read hands over nothing it could not read.
// Returns false in that case.
bool scanfile(std::u16string_view fileName, const RecordVisitor& visit);

}  // namespace sumetora
