#pragma once

#include <filesystem>
#include <variant>

#include "csv_import.h"

namespace sumetora::csv {

// Why a file to import gave no rows at all.
enum class UnreadFile {
    cannotRead,   // missing, no regular file, or unreadable
    notWorkbook,  // named .xlsx, but no workbook that can be read
};

// The rows of a file to import, checked: a workbook's first sheet when its
// name ends in .xlsx (namesWorkbook), else CSV.
std::variant<ImportPlan, UnreadFile> planFileImport(const std::filesystem::path& path);

}  // namespace sumetora::csv
