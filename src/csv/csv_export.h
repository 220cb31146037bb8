#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/format/kana_catalogue.h"
#include "store/reading/person_file.h"

namespace sumetora::csv {

struct ExportResult {
    enum class Status {
        done,
        cannotRead,   // a kana file exists but could not be read
        damaged,      // a kana file is not a clean run of records (isCleanRecord)
        cannotWrite,  // the CSV file could not be written
    };
    Status status;
    const KanaFile* file = nullptr;  // cannotRead, damaged: the kana file at fault
    RecordNumber firstDamaged = 0;
    std::int64_t people = 0;  // done: how many were written
};

// Writes every person of the nine kana files of folder, in catalogue order
// and record order, to out as UTF-8 CSV: a byte order mark, the header row,
// then one row per person with the kana file's name and the eleven fields,
// each without the fill spaces at its end. A missing kana file holds nobody.
// out is replaced atomically, so a failure leaves its old content.
ExportResult exportCsv(const std::filesystem::path& folder, const std::filesystem::path& out);

// The export's rows, for a list of people written elsewhere: the byte order
// mark and header row, and the row of one record of the kana file fileName.
std::string csvHeaderRow();
void appendCsvRow(std::string& out, std::u16string_view fileName, std::string_view record);

}  // namespace sumetora::csv
