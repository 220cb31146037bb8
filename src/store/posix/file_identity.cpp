/*
 * Reads a file's identity from fstat on a descriptor or stat on a path: device, inode, size and
 * change time down to nanoseconds; a failed call gives a default-constructed identity.
 */
#include "store/posix/file_identity.h"

#include <sys/stat.h>

namespace sumetora {

namespace {

FileIdentity identityFrom(const struct stat& info)
{
    return {info.st_dev, info.st_ino, static_cast<std::uint64_t>(info.st_size), info.st_ctim.tv_sec,
            info.st_ctim.tv_nsec};
}

}  // namespace

FileIdentity identityOf(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {};
    return identityFrom(info);
}

FileIdentity identityAt(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return identityFrom(info);
}

}  // namespace sumetora
