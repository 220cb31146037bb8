#include "csv_export.h"

#include <algorithm>
#include <optional>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>

#include "csv_columns.h"
#include "csv_writer.h"
#include "folder_people.h"
#include "store/edits/atomic_file.h"
#include "store/edits/folder_lock.h"
#include "store/edits/temporary_files.h"
#include "store/format/utf8.h"
#include "store/posix/fd_io.h"
#include "store/posix/regular_file.h"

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

// One person's row: the kana file's name, then the eleven fields.
void appendRow(std::string& out, std::string_view fileName, const ExportedFields& fields)
{
    appendField(out, fileName);
    for (const std::string& field : fields) {
        out += ',';
        appendField(out, field);
    }
    out += kRowEnd;
}

}  // namespace

std::string csvHeaderRow() { return headerRow(); }

void appendCsvRow(std::string& out, std::u16string_view fileName, std::string_view record)
{
    ExportedFields fields;
    (void)exportFields(record, fields);  // a listing shows what it can of a field that is not CP932
    appendRow(out, toUtf8(fileName), fields);
}

ExportResult writeExport(const std::filesystem::path& folder, const std::filesystem::path& out,
                         const ExportWriter& write)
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
                             return write(fd, result) && result.status == Status::done;
                         }) == WriteStatus::written;
    if (!written && result.status == Status::done)
        result = {Status::cannotWrite};
    if (!written)
        result.people = 0;
    return result;
}

ExportResult exportCsv(const std::filesystem::path& folder, const std::filesystem::path& out)
{
    constexpr std::size_t kFlushAt = 1 << 20;
    return writeExport(folder, out, [&](int fd, ExportResult& result) {
        if (!writeAll(fd, headerRow()))
            return false;
        std::string rows;
        bool writing = true;
        result = readFolderPeople(folder, [&](const KanaFile& file, const ExportedFields& fields) {
            appendRow(rows, toUtf8(file.fileName), fields);
            if (rows.size() >= kFlushAt) {
                writing = writing && writeAll(fd, rows);
                rows.clear();
            }
        });
        return writing && writeAll(fd, rows);
    });
}

}  // namespace sumetora::csv
