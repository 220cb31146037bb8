/*
 * Reads a file whole. O_NONBLOCK keeps the open of a FIFO from waiting, and fstat refuses anything
 * that is not a regular file. A read shorter than the size fstat gave yields nullopt.
 */
#include "whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "store/posix/fd_io.h"
#include "store/posix/unique_fd.h"

namespace sumetora::csv {

std::optional<std::string> readWholeFile(const std::filesystem::path& path)
{
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    if (readFully(fd.get(), 0, bytes) != bytes.size())
        return std::nullopt;
    return bytes;
}

}  // namespace sumetora::csv
