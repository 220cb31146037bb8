#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "store/format/field_table.h"
#include "store/format/kana_catalogue.h"
#include "store/reading/person_file.h"

namespace sumetora::csv {

struct ExportResult {
    enum class Status {
        done,
        notDataFolder,  // the data folder is no folder, or holds none of the nine kana files
        notAFile,       // the CSV's name is a folder, FIFO, device, socket or a link to nothing
        dataFile,       // the CSV's name is a kana file or a folder lock, never replaced by a CSV
        cannotRead,     // a kana file exists but could not be read
        damaged,        // a kana file is not a clean run of records (isCleanRecord)
        notCp932,       // a field of a record holds bytes that are not CP932
        cannotWrite,    // the CSV file could not be written
    };
    Status status;
    const KanaFile* file = nullptr;  // cannotRead, damaged, notCp932: the kana file at fault
    RecordNumber record = 0;         // damaged: the first damaged record; notCp932: the record at fault
    FieldId field = FieldId::kubun;  // notCp932: the field at fault
    std::int64_t people = 0;         // done: how many were written
};

// Writes every person of the nine kana files of folder, in catalogue order
// and record order, to out as UTF-8 CSV: a byte order mark, the header row,
// then one row per person with the kana file's name and the eleven fields,
// each without the fill spaces at its end. A missing kana file holds nobody.
// out is replaced atomically, so a failure leaves its old content; a symlink
// is written at its target and stays a link; a replaced file keeps its mode
// and owner, a new one gets 0666 less the umask. Temporaries left beside out
// by an export that was killed are removed first.
ExportResult exportCsv(const std::filesystem::path& folder, const std::filesystem::path& out);

// Writes the file of an export (a CSV or a workbook) under the rules above:
// write puts the whole file into the descriptor of out's temporary and sets
// result (the people written, or why not); false when writing failed.
using ExportWriter = std::function<bool(int fd, ExportResult& result)>;
ExportResult writeExport(const std::filesystem::path& folder, const std::filesystem::path& out,
                         const ExportWriter& write);

// The export's rows, for a list of people written elsewhere: the byte order
// mark and header row, and the row of one record of the kana file fileName.
std::string csvHeaderRow();
void appendCsvRow(std::string& out, std::u16string_view fileName, std::string_view record);

}  // namespace sumetora::csv
