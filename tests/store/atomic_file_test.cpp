#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "store/edits/atomic_file.h"
#include "store/posix/fd_io.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

// What the replace asked of the disk, in order, each file named as the
// kernel names its descriptor.
std::vector<std::string> calls;

std::string pathOf(int fd) { return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).string(); }

int recordSync(int fd)
{
    calls.push_back("sync " + pathOf(fd));
    return ::fsync(fd);
}

int recordRename(const char* from, const char* to)
{
    calls.push_back("rename " + std::filesystem::absolute(from).string() + " to " + to);
    return ::rename(from, to);
}

// A crash must find either the old bytes or the whole new ones: the content
// reaches the disk before the rename makes it the file, and the rename
// before the replace reports success.
TEST(ReplaceFileAtomically, FlushesTheNewContentThenRenamesThenFlushesTheFolder)
{
    fixture::TempFolder folder;
    fixture::writeBytes("f.txt", "old\r\n");
    std::string temporary;
    calls.clear();
    const auto status = replaceFileAtomically(
        std::filesystem::absolute("f.txt"), UniqueFd(),
        [&](int fd) {
            temporary = pathOf(fd);
            return writeAll(fd, "new\r\n");
        },
        ReplaceCalls{recordSync, recordRename});
    ASSERT_EQ(status, WriteStatus::written);
    EXPECT_EQ(calls, (std::vector<std::string>{"sync " + temporary,
                                               "rename " + temporary + " to " + (folder.path() / "f.txt").string(),
                                               "sync " + folder.path().string()}));
    EXPECT_EQ(fixture::readBytes("f.txt"), "new\r\n");
}

}  // namespace
}  // namespace sumetora
