#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "found_record.h"
#include "store/format/field_table.h"
#include "store/format/kana_catalogue.h"
#include "store/reading/kana_file_records.h"

namespace sumetora {

// Decides on one record (kRecordSize bytes) as the scan of its file hands it over.
using RecordFilter = std::function<bool(std::string_view record)>;

// Makes a fresh filter; files are searched on several threads at once and
// each thread uses a filter of its own, so a filter may keep scratch state.
// The filters read chiefly the part of the record named (a field, or all).
struct RecordFilterMaker {
    std::function<RecordFilter()> make;
    RecordPart read;
};

// Decides on one field of a record, given as trimmedField gives it.
using FieldTest = std::function<bool(std::string_view field)>;
using FieldTestMaker = std::function<FieldTest()>;

// The records that a scan of each file hands over (scanRecords) and the
// filter passes, files in the order given, records in file order, each with
// its entry; the read that ends a file's scan is among them, marked pastEnd,
// when it passes. Both cores search, a part of a file at a time. Returns
// when every file has been searched.
FoundRecords matchingRecords(std::span<const KanaFile> files, const RecordFilterMaker& makeFilter,
                             const EntryMaker& entryOf);

// The bytes of a field in every record, for a filter that reads that field.
RecordPart partOf(FieldId field);

// A filter that hands one field of the record to the test.
RecordFilterMaker onField(FieldId field, FieldTestMaker makeTest);

}  // namespace sumetora
