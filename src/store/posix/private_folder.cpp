#include "store/posix/private_folder.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/posix/retry_on_interrupt.h"
#include "store/posix/unique_fd.h"

namespace sumetora {

bool makePrivateFolder(const std::filesystem::path& folder)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // Opened without following a link, so the checks and the mode change are
    // of the very folder that was looked at.
    const UniqueFd fd(
        retryOnInterrupt([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
    struct stat status {};
    if (!fd || ::fstat(fd.get(), &status) != 0 || status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 077) == 0 || ::fchmod(fd.get(), 0700) == 0;
}

}  // namespace sumetora
