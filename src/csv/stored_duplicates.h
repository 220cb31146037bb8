#pragma once

#include <filesystem>

#include "csv_import.h"

namespace sumetora::csv {

// The plan without the rows that equal, field for field, a person already
// stored in the file they would go to (each field as the window shows it:
// up to a zero byte, without the fill spaces at its end), so that importing
// a file again does not double its people. alreadyStored counts them.
ImportPlan withoutStoredPeople(const std::filesystem::path& folder, const ImportPlan& plan);

}  // namespace sumetora::csv
