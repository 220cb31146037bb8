/*
 * Judges whether records can be rewritten without loss: isCleanRecord checks the line ending,
 * stray CR or LF, and zero bytes within each field of kFields; firstDamagedRecord applies it to
 * each record scanRecordBlocks delivers.
 */
#include "store/edits/record_damage.h"

#include <cstring>

#include "store/reading/record_scan.h"

namespace sumetora {

namespace {

bool holdsByte(std::string_view bytes, char byte) { return std::memchr(bytes.data(), byte, bytes.size()) != nullptr; }

// A zero byte followed by a nonzero one within the field's width loses bytes: "AB\0C" loses "C",
// while "AB\0\0" does not; a leading zero counts only for namae.
bool fieldLosesBytes(const FieldRow& fieldRow, std::string_view line)
{
    const std::string_view text = line.substr(fieldRow.offset, fieldRow.width);
    const auto zero = text.find('\0');
    if (zero == std::string_view::npos)
        return false;
    if (zero == 0 && fieldRow.id == FieldId::namae)
        return true;
    return text.find_first_not_of('\0', zero) != std::string_view::npos;
}

}  // namespace

bool isCleanRecord(std::string_view record)
{
    if (record.size() != kRecordSize || record.substr(kLineSize) != "\r\n")
        return false;
    const std::string_view line = record.substr(0, kLineSize);
    if (holdsByte(line, '\r') || holdsByte(line, '\n'))
        return false;
    if (!holdsByte(line, '\0'))  // the usual record: no field to look at
        return true;
    for (const FieldRow& fieldRow : kFields)
        if (fieldLosesBytes(fieldRow, line))
            return false;
    return true;
}

std::optional<RecordNumber> firstDamagedRecord(int fd)
{
    std::optional<RecordNumber> damaged;
    RecordNumber reached = 0;
    // Empty records are skipped; the scan goes on after the first damage, but only that one is
    // kept.
    const bool read = scanRecordBlocks(fd, [&](RecordNumber n, std::string_view record) {
        reached = n;
        if (!damaged && !record.empty() && !isCleanRecord(record))
            damaged = n;
    });
    // A failed read with no earlier damage blames the record after the last delivered one, record
    // 1 when none was.
    if (!read && !damaged)
        return reached + 1;  // the record whose block could not be read
    return damaged;
}

}  // namespace sumetora
