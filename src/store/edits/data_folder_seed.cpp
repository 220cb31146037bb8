/*
 * Creates the data folder from the starter folder the first time, and explains why an existing one
 * cannot be used. seedDataFolder checks what stands at the data path, clears seeding folders of
 * dead processes, copies each kana file into a folder named after this process, flushes every copy
 * and that folder, then renames it into place without replacing anything. The process number in a
 * seeding folder's name is how removeLeftoverSeeds tells a running start's folder from a leftover.
 */
#include "store/edits/data_folder_seed.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/edits/atomic_file.h"
#include "store/format/kana_catalogue.h"
#include "store/posix/fd_io.h"
#include "store/posix/retry_on_interrupt.h"
#include "store/posix/unique_fd.h"

namespace sumetora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeedPrefix = ".sumetora-seed.";

std::string systemWords(const fs::path& path, int error) { return path.string() + ": " + std::strerror(error); }

// Whether a process of that number exists (even another user's).
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::optional<pid_t> seedOwner(std::string_view name)
{
    if (!name.starts_with(kSeedPrefix))
        return std::nullopt;
    const std::string_view digits = name.substr(kSeedPrefix.size());
    pid_t pid = 0;
    // Everything after the prefix must be the digits of a positive number: ".sumetora-seed.123"
    // gives 123, while a name ending "12x" or "0" gives nothing.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

// Copies one file and flushes the copy, so that a full disk or a lost write
// is found while the seeding folder can still be thrown away.
std::optional<std::string> copyFlushed(const fs::path& from, const fs::path& to, const ReplaceCalls& calls)
{
    const UniqueFd source(retryOnInterrupt([&] { return ::open(from.c_str(), O_RDONLY | O_CLOEXEC); }));
    if (!source)
        return systemWords(from, errno);
    const UniqueFd copy(
        retryOnInterrupt([&] { return ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }));
    if (!copy)
        return systemWords(to, errno);
    std::array<char, 65536> buffer{};
    for (std::uint64_t offset = 0;;) {
        // errno is cleared before each call, so a failure that sets none is reported as EIO when
        // reading and ENOSPC when writing.
        errno = 0;
        const auto count = readFully(source.get(), offset, buffer);
        if (!count)
            return systemWords(from, errno != 0 ? errno : EIO);
        if (*count == 0)
            break;
        errno = 0;
        if (!writeFully(copy.get(), offset, {buffer.data(), *count}))
            return systemWords(to, errno != 0 ? errno : ENOSPC);
        offset += *count;
    }
    if (calls.sync(copy.get()) != 0)
        return systemWords(to, errno);
    return std::nullopt;
}

std::optional<std::string> syncFolderWords(const fs::path& folder, const ReplaceCalls& calls)
{
    if (!syncFolder(folder, calls))
        return systemWords(folder, errno);
    return std::nullopt;
}

// The seeding folder filled and flushed, or the system's words.
std::optional<std::string> fillSeed(const fs::path& seeding, const fs::path& starter, const ReplaceCalls& calls)
{
    if (::mkdir(seeding.c_str(), 0777) != 0)
        return systemWords(seeding, errno);
    // Each kana file is copied in turn; the first one that fails ends the fill with its message.
    for (const KanaFile& file : kKanaFiles) {
        if (auto failed = copyFlushed(starter / kanaPath(file.fileName), seeding / kanaPath(file.fileName), calls))
            return failed;
    }
    return syncFolderWords(seeding, calls);
}

std::optional<DataFolderProblem> existingFolderProblem(const fs::path& data)
{
    struct stat link {};
    if (::lstat(data.c_str(), &link) != 0)
        return std::nullopt;  // nothing there yet: to be seeded
    struct stat target {};
    // stat follows a link, so a link to a folder counts as the folder.
    if (::stat(data.c_str(), &target) == 0) {
        if (S_ISDIR(target.st_mode))
            return std::nullopt;
        return DataFolderProblem{DataFolderProblem::Cause::notAFolder, data, {}, {}};
    }
    // errno is still stat's; ENOENT on a link means it points nowhere, and read_symlink gives
    // where, or an empty path if that fails too.
    if (S_ISLNK(link.st_mode) && errno == ENOENT) {
        std::error_code error;
        return DataFolderProblem{DataFolderProblem::Cause::danglingLink, data, fs::read_symlink(data, error), {}};
    }
    return DataFolderProblem{DataFolderProblem::Cause::cannotOpen, data, {}, systemWords(data, errno)};
}

}  // namespace

bool holdsKanaFile(const fs::path& folder)
{
    for (const KanaFile& file : kKanaFiles) {
        struct stat status {};
        if (::stat((folder / kanaPath(file.fileName)).c_str(), &status) == 0 && S_ISREG(status.st_mode))
            return true;
    }
    return false;
}

void removeLeftoverSeeds(const fs::path& parent)
{
    std::error_code error;
    // A folder that cannot be listed, or fails partway, ends the sweep without an error.
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const auto owner = seedOwner(it->path().filename().string());
        std::error_code ignored;
        // Only real folders whose owner process is gone are removed; a link bearing the seed name
        // is left alone.
        if (owner && !processRuns(*owner) && it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::remove_all(it->path(), ignored);
    }
}

std::optional<DataFolderProblem> seedDataFolder(const fs::path& data, const fs::path& starter,
                                                const ReplaceCalls& calls)
{
    using Cause = DataFolderProblem::Cause;
    if (auto problem = existingFolderProblem(data))
        return problem;
    std::error_code error;
    // existingFolderProblem also returns nothing for a folder that exists, and such a folder is
    // used as it stands.
    if (fs::is_directory(data, error))
        return std::nullopt;
    // A data path with no parent part seeds beside it in the working folder.
    const fs::path parent = data.parent_path().empty() ? fs::path(".") : data.parent_path();
    if (!fs::create_directories(parent, error) && error)
        return DataFolderProblem{Cause::cannotSeed, data, {}, parent.string() + ": " + error.message()};
    removeLeftoverSeeds(parent);
    if (!holdsKanaFile(starter))
        return DataFolderProblem{Cause::noStarter, starter, {}, {}};

    // Naming the seeding folder after this process keeps two starts from filling the same folder.
    const fs::path seeding = parent / (std::string(kSeedPrefix) + std::to_string(::getpid()));
    fs::remove_all(seeding, error);  // left by an earlier start that had this process number
    auto failed = fillSeed(seeding, starter, calls);
    // Never over a folder another start put in place meanwhile, even an empty one.
    if (!failed && calls.renameWithoutReplacing(seeding.c_str(), data.c_str()) != 0)
        failed = systemWords(data, errno);
    if (!failed) {
        (void)syncFolder(parent, calls);  // the folder is whole already; this only hastens the rename to disk
        return std::nullopt;
    }
    fs::remove_all(seeding, error);
    if (fs::is_directory(data, error))  // another start seeded it meanwhile
        return std::nullopt;
    return DataFolderProblem{Cause::cannotSeed, data, {}, *failed};
}

}  // namespace sumetora
