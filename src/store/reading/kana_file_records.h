#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "store/posix/read_only_mapping.h"
#include "store/posix/unique_fd.h"
#include "store/reading/person_file.h"

namespace sumetora {

// The bytes of each record that a scan reads first. Reading a mapped file,
// the processor would wait for them record by record; named, they are asked
// of memory a few records ahead.
struct RecordPart {
    std::size_t offset = 0;
    std::size_t size = kRecordSize;
};

// A kana file opened for scanning its records, in parts if need be, from
// several threads at once. The records are read where they lie in a
// read-only mapping; where the system maps nothing (an empty file, a file
// system that cannot), they are read in blocks. Opening creates a missing
// file, as every read of a kana file does.
class KanaFileRecords {
public:
    explicit KanaFileRecords(const std::filesystem::path& path);

    // False when the file could not be opened: every visit then fails at once.
    bool isOpen() const { return static_cast<bool>(fd_); }
    // The whole records the file held when it was opened.
    RecordNumber wholeRecords() const { return wholeRecords_; }

    // Visits records first to last, both whole, in order; the visitor reads
    // chiefly the part named. False when the file could not be read or lost
    // bytes meanwhile; the records met before that have been visited.
    bool visit(RecordNumber first, RecordNumber last, const RecordVisitor& visitor, RecordPart read = {}) const;
    // Visits the short record that ends a read loop: number wholeRecords() + 1,
    // the bytes after the last whole record, zero-filled.
    bool visitEnd(const RecordVisitor& visitor) const;

private:
    bool readInBlocks(RecordNumber first, RecordNumber last, const RecordVisitor& visitor) const;

    UniqueFd fd_;
    std::uint64_t size_ = 0;
    RecordNumber wholeRecords_ = 0;
    std::unique_ptr<const ReadOnlyMapping> mapping_;
};

}  // namespace sumetora
