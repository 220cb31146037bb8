/*
 * Gives record-level access to one kana file through a descriptor: record n lies at (n - 1) *
 * kRecordSize, read with readFully and written with writeFully. readBytes zero-fills whatever a
 * short or failed read left, and scanRecords walks a whole file in blocks, handing out whole
 * records and then one final zero-padded record.
 */
#include "person_file.h"

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

#include "fd_io.h"

namespace sumetora {

namespace {

UniqueFd openRegularFile(const std::filesystem::path& path)
{
    // Non-blocking, so that a FIFO of that name cannot hold the window; the
    // type is checked before anything is read.
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Read-write with create is tried first; when that fails, a read-only open follows, so a file
    // without write permission can still be read.
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644));
    if (!fd)
        fd = UniqueFd(::open(path.c_str(), O_RDONLY | kFlags));
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return UniqueFd();
    return fd;
}

}  // namespace

PersonFile::PersonFile(const std::filesystem::path& path) : fd_(openRegularFile(path)) {}

void PersonFile::close() { fd_ = UniqueFd(); }

std::optional<std::size_t> PersonFile::readAt(std::uint64_t offset, std::span<char> buffer) const
{
    if (!fd_)
        return std::nullopt;
    return readFully(fd_.get(), offset, buffer);
}

RecordBytes PersonFile::readBytes(RecordNumber n) const
{
    RecordBytes record{std::string(kRecordSize, '\0'), true};
    // An n below 1 has no offset and is read as nothing, so the record comes back all zero and not
    // whole.
    const auto got = n >= 1 ? readAt(recordOffset(n), record.bytes) : std::nullopt;
    if (!got || *got < kRecordSize) {
        record.whole = false;
        // On failure got is empty and the whole record is cleared, as a read that failed midway
        // may already have written part of the buffer.
        std::fill(record.bytes.begin() + static_cast<std::ptrdiff_t>(got.value_or(0)), record.bytes.end(), '\0');
    }
    return record;
}

bool PersonFile::writeBytes(RecordNumber n, std::string_view record)
{
    if (!fd_ || n < 1 || record.size() != kRecordSize)
        return false;
    return writeFully(fd_.get(), recordOffset(n), record);
}

bool PersonFile::write(RecordNumber n, const PersonRecord& person)
{
    const auto record = encodeRecord(person);
    return record && writeBytes(n, *record);
}

bool scanRecords(const std::filesystem::path& path, const RecordVisitor& visit)
{
    PersonFile file(path);
    if (!file.isOpen())
        return false;
    constexpr std::size_t kBlockRecords = 2048;
    // Left unfilled: a small file then touches only the few pages it is read into.
    const auto storage = std::make_unique_for_overwrite<char[]>(kBlockRecords * kRecordSize);
    const std::span<char> block(storage.get(), kBlockRecords * kRecordSize);
    RecordNumber next = 1;
    std::uint64_t offset = 0;
    for (;;) {
        const auto got = file.readAt(offset, block);
        if (!got)
            return false;
        // Example: a read of two and a half records' bytes visits two records and leaves half a
        // record as the rest.
        const std::size_t whole = *got / kRecordSize;
        for (std::size_t i = 0; i < whole; ++i)
            visit(next++, std::string_view(block.data() + i * kRecordSize, kRecordSize));
        if (*got < block.size()) {
            // The short read that ends the loop: what is left, zero-filled.
            const std::size_t rest = *got - whole * kRecordSize;
            std::string last(block.data() + whole * kRecordSize, rest);
            last.resize(kRecordSize, '\0');
            visit(next, last);
            return true;
        }
        // Only a full block gets here, so offset grows by a multiple of kRecordSize and next stays
        // in step with it.
        offset += *got;
    }
}

}  // namespace sumetora
