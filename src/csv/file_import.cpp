/*
 * Picks the reader by the file's name alone: a .xlsx name goes only to the workbook reader, with
 * no CSV attempt when that fails, and any other name is read whole and planned as CSV.
 */
#include "file_import.h"

#include "whole_file.h"
#include "xlsx_import.h"

namespace sumetora::csv {

std::variant<ImportPlan, UnreadFile> planFileImport(const std::filesystem::path& path)
{
    if (namesWorkbook(path)) {
        auto plan = planXlsxImport(path);
        if (!plan)
            return UnreadFile::notWorkbook;
        return std::move(*plan);
    }
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return UnreadFile::cannotRead;
    return planImport(*bytes);
}

}  // namespace sumetora::csv
