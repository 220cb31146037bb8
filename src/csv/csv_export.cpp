#include "csv_export.h"

#include <optional>

#include "csv_columns.h"
#include "csv_writer.h"
#include "store/edits/atomic_file.h"
#include "store/edits/record_damage.h"
#include "store/format/cp932_codec.h"
#include "store/format/utf8.h"
#include "store/posix/fd_io.h"
#include "whole_file.h"

namespace sumetora::csv {

namespace {

// A kana file's bytes; empty for a file that does not exist.
std::optional<std::string> readKanaFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
        return std::string();
    return readWholeFile(path);
}

std::string headerRow()
{
    std::string row(kByteOrderMark);
    appendField(row, toUtf8(kFileColumn));
    for (const std::u16string_view column : kFieldColumns) {
        row += ',';
        appendField(row, toUtf8(column));
    }
    row += kRowEnd;
    return row;
}

// The stored text of a field: up to its first zero byte, without the fill
// spaces at its end.
std::string_view storedText(std::string_view field)
{
    field = field.substr(0, field.find('\0'));
    const auto last = field.find_last_not_of(' ');
    return field.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

class RowWriter {
public:
    explicit RowWriter(std::u16string_view fileName) : fileName_(toUtf8(fileName)) {}

    void append(std::string& out, std::string_view record)
    {
        appendField(out, fileName_);
        for (const FieldRow& fieldRow : kFields) {
            out += ',';
            Cp932Codec::instance().decode(storedText(record.substr(fieldRow.offset, fieldRow.width)), text_);
            appendField(out, toUtf8(text_));
        }
        out += kRowEnd;
    }

private:
    std::string fileName_;
    std::u16string text_;
};

}  // namespace

std::string csvHeaderRow() { return headerRow(); }

void appendCsvRow(std::string& out, std::u16string_view fileName, std::string_view record)
{
    RowWriter(fileName).append(out, record);
}

ExportResult exportCsv(const std::filesystem::path& folder, const std::filesystem::path& out)
{
    ExportResult result{ExportResult::Status::done};
    // A new file, or one replaced whole: it gets the usual 0644, not the old one's mode.
    const bool written = replaceFileAtomically(out, UniqueFd{}, [&](int fd) {
                             if (!writeAll(fd, headerRow()))
                                 return false;
                             std::string rows;
                             for (const KanaFile& file : kKanaFiles) {
                                 const auto bytes = readKanaFile(folder / kanaPath(file.fileName));
                                 if (!bytes) {
                                     result = {ExportResult::Status::cannotRead, &file};
                                     return false;
                                 }
                                 const std::string_view data = *bytes;
                                 RowWriter writer(file.fileName);
                                 rows.clear();
                                 for (std::size_t at = 0; at < data.size(); at += kRecordSize) {
                                     const std::string_view record = data.substr(at, kRecordSize);
                                     if (!isCleanRecord(record)) {
                                         result = {ExportResult::Status::damaged, &file,
                                                   static_cast<RecordNumber>(at / kRecordSize) + 1};
                                         return false;
                                     }
                                     writer.append(rows, record);
                                     ++result.people;
                                 }
                                 if (!writeAll(fd, rows))
                                     return false;
                             }
                             return true;
                         }) == WriteStatus::written;
    if (!written && result.status == ExportResult::Status::done)
        result = {ExportResult::Status::cannotWrite};
    if (!written)
        result.people = 0;
    return result;
}

}  // namespace sumetora::csv
