#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "store/format/person_record.h"
#include "store/format/record_number.h"
#include "store/posix/unique_fd.h"

namespace sumetora {

// The 522 bytes of one record; the bytes missing after the file's end are
// zero. whole is false after a short read (or a failed one), which is where a
// read loop over the file ends.
struct RecordBytes {
    std::string bytes;
    bool whole = false;
};

// One kana file opened for reading records, for the length of one event.
// Edits go through record_edits.h, which takes the lock.
class PersonFile {
public:
    // Opens for reading, creating a missing file with length 0. One that
    // cannot be opened at all (a folder of that name, no permission) is not
    // open, and every read of it is short, so that every read loop ends at once.
    explicit PersonFile(const std::filesystem::path& path);

    bool isOpen() const { return static_cast<bool>(fd_); }

    RecordBytes readBytes(RecordNumber n) const;
    PersonRecord read(RecordNumber n) const { return decodeRecord(readBytes(n).bytes); }

    void close();

private:
    UniqueFd fd_;
};

// Hands every record of the file to visit, in order, as a read loop ending on
// the first short read would meet them: the records the file holds, then the short one
// that ends the loop (zero-filled; all zero when the file ends on a whole
// record). Reads the records where they lie (kana_file_records.h). Returns
// false when the file could not be opened or read, or lost bytes while it was
// read; the records met before that have been visited.
using RecordVisitor = std::function<void(RecordNumber n, std::string_view record)>;
[[nodiscard]] bool scanRecords(const std::filesystem::path& path, const RecordVisitor& visit);

}  // namespace sumetora
