#pragma once

#include <filesystem>

#include "csv_reader.h"

namespace sumetora::csv {

// Reads the first sheet of an Excel workbook (.xlsx) as the CSV reader reads
// a CSV file: every row that holds a value, handed to visit in order with
// its row number as its line and every cell as its text (a shared or an
// inline string, or the value as the sheet stores it); an empty cell is an
// empty text. False when the file is no workbook that can be read: not a
// zip archive, a part missing, damaged or larger than 1 GiB, or XML that
// does not parse; rows already handed over are then to be dropped.
bool readXlsx(const std::filesystem::path& path, const RowVisitor& visit);

}  // namespace sumetora::csv
