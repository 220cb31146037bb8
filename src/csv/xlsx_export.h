#pragma once

#include <filesystem>

#include "csv_export.h"

namespace sumetora::csv {

// Writes the people of the nine kana files of folder to out as an Excel
// workbook of one sheet, with the rows and columns exportCsv writes. Every
// cell is text and every column formatted as text, so that a spreadsheet
// reads 0710 as 0710 and not as a number, and keeps new values as typed.
// The header row stays in sight when scrolling and each column is as wide
// as its longest value (up to a limit). out is written under the rules of
// exportCsv (writeExport).
ExportResult exportXlsx(const std::filesystem::path& folder, const std::filesystem::path& out);

}  // namespace sumetora::csv
