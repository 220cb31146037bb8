/*
 * Scans a kana file's records for visitors. The constructor opens the file, creating it when
 * missing, records its size and whole-record count, and maps it read-only. visit walks a range of
 * whole records in the mapping, prefetching a later record's named part, and uses readInBlocks
 * when nothing is mapped. visitEnd then hands over the short record that follows the last whole
 * one.
 */
#include "store/reading/kana_file_records.h"

#include <algorithm>
#include <string>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>

#include "store/posix/fd_io.h"
#include "store/posix/regular_file.h"
#include "store/reading/block_size.h"

namespace sumetora {

namespace {

// Far enough ahead that memory has answered when the scan gets there, near
// enough that what was fetched is still in the cache.
constexpr std::size_t kFetchAhead = 16 * kRecordSize;
constexpr std::size_t kCacheLine = 64;

// Touches each cache line from the start of the part, then its last byte, so a part ending partway
// into one more line is still fetched.
void fetchAhead(const char* part, std::size_t size)
{
    for (std::size_t at = 0; at < size; at += kCacheLine)
        __builtin_prefetch(part + at);
    __builtin_prefetch(part + size - 1);
}

}  // namespace

KanaFileRecords::KanaFileRecords(const std::filesystem::path& path)
{
    // A failed open leaves fd_ empty and mapping_ null; isOpen then turns every visit away before
    // mapping_ is used.
    auto opened = openRegularFile(path, O_RDONLY | O_CREAT);
    auto* file = std::get_if<RegularFile>(&opened);
    if (!file)
        return;
    fd_ = std::move(file->fd);
    size_ = file->size;
    // Floor division: a 1100-byte file holds 2 whole 522-byte records, and its last 56 bytes are
    // left to visitEnd.
    wholeRecords_ = static_cast<RecordNumber>(size_ / kRecordSize);
    mapping_ = std::make_unique<const ReadOnlyMapping>(fd_.get(), size_);
}

bool KanaFileRecords::visit(RecordNumber first, RecordNumber last, const RecordVisitor& visitor, RecordPart read) const
{
    if (!isOpen())
        return false;
    // A last beyond the records counted at open is cut to them, so the loop never asks for a
    // record the mapping was not made over.
    last = std::min(last, wholeRecords_);
    if (!mapping_->isMapped())
        return readInBlocks(first, last, visitor);
    const std::string_view bytes = mapping_->bytes();
    for (RecordNumber n = first; n <= last; ++n) {
        // Checked before each record, so a file that loses bytes mid-scan stops the visit instead
        // of handing on bytes the mapping no longer backs.
        if (mapping_->cutShort())
            return false;
        const std::size_t offset = recordOffset(n);
        // The fetch aims 16 records ahead and is skipped once that record would not lie wholly
        // inside the mapping.
        if (offset + kFetchAhead + kRecordSize <= bytes.size())
            fetchAhead(bytes.data() + offset + kFetchAhead + read.offset, read.size);
        visitor(n, bytes.substr(offset, kRecordSize));
    }
    return !mapping_->cutShort();
}

bool KanaFileRecords::readInBlocks(RecordNumber first, RecordNumber last, const RecordVisitor& visitor) const
{
    const auto storage = std::make_unique_for_overwrite<char[]>(kBlockSize);
    for (RecordNumber n = first; n <= last;) {
        // Each block holds at most kBlockRecords records; 5000 records go as blocks of 2048, 2048
        // and 904.
        const auto records = std::min<RecordNumber>(kBlockRecords, last - n + 1);
        const std::span<char> block(storage.get(), static_cast<std::size_t>(records) * kRecordSize);
        if (readFully(fd_.get(), recordOffset(n), block) != block.size())
            return false;
        for (RecordNumber i = 0; i < records; ++i, ++n)
            visitor(n, std::string_view(block.data() + i * kRecordSize, kRecordSize));
    }
    return true;
}

bool KanaFileRecords::visitEnd(const RecordVisitor& visitor) const
{
    if (!isOpen())
        return false;
    const RecordNumber n = wholeRecords_ + 1;
    std::string record(kRecordSize, '\0');
    // With 1100 bytes, n is 3 and left is 56: the record gets those bytes and keeps zeros after
    // them.
    const std::size_t left = size_ - recordOffset(n);
    if (mapping_->isMapped()) {
        mapping_->bytes().copy(record.data(), left, recordOffset(n));
        if (mapping_->cutShort())
            return false;
    } else if (left > 0 && readFully(fd_.get(), recordOffset(n), std::span(record.data(), left)) != left) {
        return false;
    }
    visitor(n, record);
    return true;
}

}  // namespace sumetora
