/*
 * Loops POSIX reads and writes until the whole buffer is done, retrying interrupted calls.
 * readFully and writeFully work at an explicit offset with pread and pwrite, leaving the file
 * position alone; writeAll uses write and moves it.
 */
#include "store/posix/fd_io.h"

#include "store/posix/retry_on_interrupt.h"

#include <unistd.h>

namespace sumetora {

std::optional<std::size_t> readFully(int fd, std::uint64_t offset, std::span<char> buffer)
{
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t count = retryOnInterrupt(
            [&] { return ::pread(fd, buffer.data() + got, buffer.size() - got, static_cast<off_t>(offset + got)); });
        if (count < 0)
            return std::nullopt;
        // A read of 0 bytes is the file's end: the count so far is returned, short of the buffer.
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    return got;
}

bool writeFully(int fd, std::uint64_t offset, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = retryOnInterrupt(
            [&] { return ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done)); });
        // A write of 0 bytes would make no progress and loop forever, so it fails like an error.
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = retryOnInterrupt([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace sumetora
