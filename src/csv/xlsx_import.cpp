/*
 * namesWorkbook lowers ASCII letters only, so .XLSX matches too. planXlsxImport runs readXlsx's
 * rows through planImportRows and drops the plan whenever readXlsx reports failure, even after
 * rows were seen.
 */
#include "xlsx_import.h"

#include <algorithm>
#include <string>

#include "xlsx_reader.h"

namespace sumetora::csv {

bool namesWorkbook(const std::filesystem::path& path)
{
    std::string ending = path.extension().string();
    std::ranges::transform(ending, ending.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return ending == ".xlsx";
}

std::optional<ImportPlan> planXlsxImport(const std::filesystem::path& path)
{
    bool readable = false;
    ImportPlan plan = planImportRows([&](const RowVisitor& visit) { readable = readXlsx(path, visit); });
    if (!readable)
        return std::nullopt;
    return plan;
}

}  // namespace sumetora::csv
