/*
 * Gives tests a nearly full or full device: a 64 KiB tmpfs is mounted over a folder in a mount
 * namespace private to this process, and fill uses up its space.
 */
#include "small_device.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <stdexcept>

#include "store/posix/unique_fd.h"

namespace sumetora::fixture {

SmallDevice::SmallDevice(const std::filesystem::path& folder) : folder_(std::filesystem::absolute(folder))
{
    // The steps run in order and stop at the first failure: a new mount namespace, then all mounts
    // made private so the tmpfs does not spread to the parent namespace, then the mount itself.
    mounted_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (mounted_)
        std::filesystem::current_path(folder_);  // into the new file system
}

SmallDevice::~SmallDevice()
{
    if (!mounted_)
        return;
    ::umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::current_path(folder_, ignored);
}

void SmallDevice::fill() const
{
    const UniqueFd fd(::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!fd)
        throw std::runtime_error("cannot create the filler file");
    const std::string block(4096, 'x');
    // Writes 4096-byte blocks until one fails to go through whole, then halves the size down to 1
    // byte. For example, 300 bytes left over are taken by writes of 256, 32, 8 and 4 bytes, so not
    // one byte stays free.
    for (std::size_t size = block.size(); size > 0; size /= 2)
        while (::write(fd.get(), block.data(), size) == static_cast<ssize_t>(size)) {
        }
}

}  // namespace sumetora::fixture
