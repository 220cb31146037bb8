#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "csv_export.h"
#include "store/format/field_table.h"
#include "store/format/kana_catalogue.h"

namespace sumetora::csv {

// A person as an export writes it: the eleven fields in UTF-8, each up to
// its first zero byte and without the fill spaces at its end.
using ExportedFields = std::array<std::string, kFieldCount>;
using PersonVisitor = std::function<void(const KanaFile& file, const ExportedFields& fields)>;

// The eleven fields of record as an export writes them, into fields; the
// first field whose bytes are not CP932, if any.
std::optional<FieldId> exportFields(std::string_view record, ExportedFields& fields);

// Hands every person of the nine kana files of folder to visit, in catalogue
// order and record order; a missing kana file holds nobody. Stops at the
// first file that cannot be read or is damaged, or the first field whose
// bytes are not CP932, and says which (cannotRead, damaged, notCp932);
// otherwise done, with people counted.
ExportResult readFolderPeople(const std::filesystem::path& folder, const PersonVisitor& visit);

}  // namespace sumetora::csv
