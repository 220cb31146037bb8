#pragma once

#include <filesystem>
#include <optional>

#include "csv_import.h"

namespace sumetora::csv {

// Whether a file's name ends in .xlsx, in any case: sumetora-csv writes and
// reads a workbook for such a name, CSV for any other.
bool namesWorkbook(const std::filesystem::path& path);

// The import of the first sheet of a workbook (readXlsx), its rows checked
// and routed as a CSV's; apply it with applyImport. nullopt when the file is
// no workbook that can be read.
std::optional<ImportPlan> planXlsxImport(const std::filesystem::path& path);

}  // namespace sumetora::csv
