#include "csv_export.h"

#include <algorithm>
#include <optional>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>

#include "csv_columns.h"
#include "csv_writer.h"
#include "store/edits/atomic_file.h"
#include "store/edits/folder_lock.h"
#include "store/edits/record_damage.h"
#include "store/edits/temporary_files.h"
#include "store/format/cp932_codec.h"
#include "store/format/utf8.h"
#include "store/posix/fd_io.h"
#include "store/posix/regular_file.h"
#include "whole_file.h"

namespace sumetora::csv {

namespace {

using Status = ExportResult::Status;

bool isThere(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// A folder that holds at least one of the nine files: a mistyped name must
// not replace the user's last export with a header alone.
bool isDataFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(folder.empty() ? "." : folder, error) &&
           std::ranges::any_of(kKanaFiles,
                               [&](const KanaFile& file) { return isThere(folder / kanaPath(file.fileName)); });
}

// A kana file's bytes; empty for a file that does not exist.
std::optional<std::string> readKanaFile(const std::filesystem::path& path)
{
    if (!isThere(path))
        return std::string();
    return readWholeFile(path);
}

// The names a CSV never takes, wherever they stand: the window could no
// longer edit a kana file, or lock a folder, that a CSV replaced.
bool isDataFileName(const std::filesystem::path& name)
{
    return name == kLockFileName ||
           std::ranges::any_of(kKanaFiles, [&](const KanaFile& file) { return name == kanaPath(file.fileName); });
}

// Where the CSV goes, and the file it replaces (not open for a new name).
struct ExportTarget {
    std::filesystem::path path;
    UniqueFd old;
};

std::variant<ExportTarget, Status> exportTarget(const std::filesystem::path& out)
{
    std::error_code error;
    std::filesystem::path path = out;
    if (std::filesystem::is_symlink(out, error)) {
        path = std::filesystem::canonical(out, error);  // written at its target, so the link stays a link
        if (error)
            return Status::notAFile;
    }
    if (isDataFileName(path.filename()))
        return Status::dataFile;
    auto opened = openRegularFile(path, O_RDONLY);
    if (auto* file = std::get_if<RegularFile>(&opened))
        return ExportTarget{std::move(path), std::move(file->fd)};
    switch (std::get<OpenFailure>(opened)) {
    case OpenFailure::missing:
        return ExportTarget{std::move(path), UniqueFd{}};
    case OpenFailure::notRegular:
        return Status::notAFile;
    case OpenFailure::denied:
    case OpenFailure::noSpace:
    case OpenFailure::other:
        break;
    }
    return Status::cannotWrite;
}

// The mode open(2) gives a new file of mode 0666. The umask can only be read
// by setting it, so it is put back at once.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

    // Appends the record's row; the field whose bytes are not CP932 instead,
    // leaving out as it was: a replacement character would be exported as
    // if it were the person's text, and could not be imported back.
    std::optional<FieldId> append(std::string& out, std::string_view record)
    {
        const std::size_t rowStart = out.size();
        appendField(out, fileName_);
        for (const FieldRow& fieldRow : kFields) {
            out += ',';
            Cp932Codec::instance().decode(storedText(record.substr(fieldRow.offset, fieldRow.width)), text_);
            if (text_.find(Cp932Codec::kInvalid) != std::u16string::npos) {
                out.resize(rowStart);
                return fieldRow.id;
            }
            appendField(out, toUtf8(text_));
        }
        out += kRowEnd;
        return std::nullopt;
    }

private:
    std::string fileName_;
    std::u16string text_;
};

}  // namespace

ExportResult exportCsv(const std::filesystem::path& folder, const std::filesystem::path& out)
{
    if (!isDataFolder(folder))
        return {Status::notDataFolder};
    auto target = exportTarget(out);
    if (const auto* refused = std::get_if<Status>(&target))
        return {*refused};
    auto& [path, old] = std::get<ExportTarget>(target);
    removeLeftoverTemporaries(path);
    ExportResult result{Status::done};
    const bool isNew = !old;
    const bool written = replaceFileAtomically(path, old, [&](int fd) {
                             if (isNew && ::fchmod(fd, newFileMode()) != 0)
                                 return false;
                             if (!writeAll(fd, headerRow()))
                                 return false;
                             std::string rows;
                             for (const KanaFile& file : kKanaFiles) {
                                 const auto bytes = readKanaFile(folder / kanaPath(file.fileName));
                                 if (!bytes) {
                                     result = {Status::cannotRead, &file};
                                     return false;
                                 }
                                 const std::string_view data = *bytes;
                                 RowWriter writer(file.fileName);
                                 rows.clear();
                                 for (std::size_t at = 0; at < data.size(); at += kRecordSize) {
                                     const std::string_view record = data.substr(at, kRecordSize);
                                     const auto number = static_cast<RecordNumber>(at / kRecordSize) + 1;
                                     if (!isCleanRecord(record)) {
                                         result = {Status::damaged, &file, number};
                                         return false;
                                     }
                                     if (const auto badField = writer.append(rows, record)) {
                                         result = {Status::notCp932, &file, number, *badField};
                                         return false;
                                     }
                                     ++result.people;
                                 }
                                 if (!writeAll(fd, rows))
                                     return false;
                             }
                             return true;
                         }) == WriteStatus::written;
    if (!written && result.status == Status::done)
        result = {Status::cannotWrite};
    if (!written)
        result.people = 0;
    return result;
}

}  // namespace sumetora::csv
