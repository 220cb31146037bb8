#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "person_record.h"
#include "unique_fd.h"

namespace sumetora {

// Records are numbered from 1. Kept wider than the 16-bit cursor of the
// window so that a file of more than 32,767 records is still read whole.
using RecordNumber = std::int64_t;

// Where record n begins in its file.
inline std::uint64_t recordOffset(RecordNumber n) { return static_cast<std::uint64_t>(n - 1) * kRecordSize; }

// The 522 bytes of one record; the bytes missing after the file's end are
// zero. whole is false after a short read (or a failed one), which is where a
// read loop over the file ends.
struct RecordBytes {
    std::string bytes;
    bool whole = false;
};

// One kana file opened for record access, for the length of one event.
class PersonFile {
public:
    // Opens for reading and writing, creating a missing file with length 0.
    // A file that can only be read is opened read-only; one that cannot be
    // opened at all (a folder of that name, no permission) is not open, and
    // every read of it is short, so that every read loop ends at once.
    explicit PersonFile(const std::filesystem::path& path);

    bool isOpen() const { return static_cast<bool>(fd_); }

    RecordBytes readBytes(RecordNumber n) const;
    PersonRecord read(RecordNumber n) const { return decodeRecord(readBytes(n).bytes); }

    // Replaces record n in place. False when nothing or not all was written.
    [[nodiscard]] bool writeBytes(RecordNumber n, std::string_view record);
    [[nodiscard]] bool write(RecordNumber n, const PersonRecord& person);

    // Raw bytes from a byte offset: the count read (short at the file's end),
    // or nullopt when reading failed.
    std::optional<std::size_t> readAt(std::uint64_t offset, std::span<char> buffer) const;

    void close();

private:
    UniqueFd fd_;
};

// Hands every record of the file to visit, in order, as a read loop ending on
// the first short read would meet them: the records the file holds, then the short one
// that ends the loop (zero-filled; all zero when the file ends on a whole
// record). Reads in large blocks. Returns false when the file could not be
// opened or read; the records met before that have been visited.
using RecordVisitor = std::function<void(RecordNumber n, std::string_view record)>;
[[nodiscard]] bool scanRecords(const std::filesystem::path& path, const RecordVisitor& visit);

}  // namespace sumetora
