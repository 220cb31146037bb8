/*
 * Reads records of a kana file one at a time through PersonFile, or all of them in one pass
 * through scanRecords, which delegates to KanaFileRecords.
 */
#include "store/reading/person_file.h"

#include <algorithm>
#include <variant>

#include <fcntl.h>

#include "store/posix/fd_io.h"
#include "store/posix/regular_file.h"
#include "store/reading/kana_file_records.h"

namespace sumetora {

namespace {

UniqueFd openForReading(const std::filesystem::path& path)
{
    auto opened = openRegularFile(path, O_RDONLY | O_CREAT);
    if (auto* file = std::get_if<RegularFile>(&opened))
        return std::move(file->fd);
    return UniqueFd();
}

}  // namespace

PersonFile::PersonFile(const std::filesystem::path& path) : fd_(openForReading(path)) {}

void PersonFile::close() { fd_ = UniqueFd(); }

RecordBytes PersonFile::readBytes(RecordNumber n) const
{
    RecordBytes record{std::string(kRecordSize, '\0'), true};
    // A closed file or a record number below 1 skips the read, so got is empty and the record
    // comes back all zero and not whole.
    const auto got = fd_ && n >= 1 ? readFully(fd_.get(), recordOffset(n), record.bytes) : std::nullopt;
    if (!got || *got < kRecordSize) {
        record.whole = false;
        // Zeroes everything after the bytes actually read; a short read of 56 bytes keeps those
        // 56.
        std::fill(record.bytes.begin() + static_cast<std::ptrdiff_t>(got.value_or(0)), record.bytes.end(), '\0');
    }
    return record;
}

bool scanRecords(const std::filesystem::path& path, const RecordVisitor& visit)
{
    const KanaFileRecords records(path);
    // The && stops after a failed visit, so the end record is handed over only when every whole
    // record was.
    return records.visit(1, records.wholeRecords(), visit) && records.visitEnd(visit);
}

}  // namespace sumetora
