/*
 * Tests for `FolderLock`, which takes the lock file in a folder within a timeout and reports the
 * outcome as a `Status`. Destroying the object releases the lock. Other processes are played by
 * `fixture::inChildProcess`, which hands back the child's status as an int. The tests cover a held
 * lock, waiting for a holder, a missing folder, a lock file that is not a regular file, and files
 * or folders the process may not write.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/edits/folder_lock.h"
#include "support/kana_fixture.h"
#include "support/other_process.h"

namespace sumetora {
namespace {

using namespace std::chrono_literals;
using Status = FolderLock::Status;

// The 100 ms timeout lets the child give up quickly with busy instead of waiting for the parent,
// which holds the lock until the scope ends.
TEST(FolderLock, AnotherProcessGivesUpAfterItsTimeoutWhileTheLockIsHeld)
{
    fixture::TempFolder folder;
    {
        const FolderLock held("");
        ASSERT_EQ(held.status(), Status::held);
        EXPECT_TRUE(std::filesystem::is_regular_file(kLockFileName));
        EXPECT_EQ(fixture::inChildProcess([] { return static_cast<int>(FolderLock("", 100ms).status()); }),
                  static_cast<int>(Status::busy));
    }
    EXPECT_EQ(fixture::inChildProcess([] { return static_cast<int>(FolderLock("", 100ms).status()); }),
              static_cast<int>(Status::held))
        << "released with the object";
}

TEST(FolderLock, WaitsUntilTheHolderLetsGo)
{
    fixture::TempFolder folder;
    // Held in an optional so that the other thread can destroy the holder and so release the lock.
    std::optional<FolderLock> holder(std::in_place, "");
    ASSERT_EQ(holder->status(), Status::held);
    std::atomic<bool> released = false;
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        released = true;
        holder.reset();
    });
    // A second object in the same process blocks as well, so the lock excludes other holders and
    // not only other processes.
    const FolderLock waiter("", 10s);
    EXPECT_EQ(waiter.status(), Status::held);
    // `released` is set just before the holder goes, so if the waiter got the lock any earlier
    // this would still be false.
    EXPECT_TRUE(released) << "the lock was taken while the holder still had it";
    release.join();
}

TEST(FolderLock, AFolderWithoutRoomForTheLockFileIsUnavailable)
{
    fixture::TempFolder folder;
    // The folder "missing" does not exist, so no lock file can be created in it.
    EXPECT_EQ(FolderLock("missing", 100ms).status(), Status::unavailable);
}

// A lock file that is not a plain file would lock something else, or create
// a file wherever a symlink points: it is refused, and nothing is created.
TEST(FolderLock, ALockFileThatIsNoRegularFileIsNeverFollowedOrUsed)
{
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a symlink to a missing file", [] { std::filesystem::create_symlink("elsewhere.txt", kLockFileName); }},
        {"a symlink to /dev/null", [] { std::filesystem::create_symlink("/dev/null", kLockFileName); }},
        {"a symlink to a regular file",
         [] {
             fixture::writeBytes("real.txt", "");
             std::filesystem::create_symlink("real.txt", kLockFileName);
         }},
        {"a folder", [] { std::filesystem::create_directory(kLockFileName); }},
        {"a FIFO", [] { ASSERT_EQ(::mkfifo(std::string(kLockFileName).c_str(), 0666), 0); }},
    };
    // Each case gets a fresh temporary folder, so what one case makes cannot affect the next.
    for (const auto& c : cases) {
        fixture::TempFolder folder;
        c.make();
        EXPECT_EQ(FolderLock("", 100ms).status(), Status::notAFile) << c.what;
        // The dangling symlink must not be followed to create its target.
        EXPECT_FALSE(std::filesystem::exists("elsewhere.txt")) << c.what;
    }
}

// Run without the capabilities that let root open any file.
TEST(FolderLock, TellsAnotherUsersLockFileFromAFolderThatCannotBeWritten)
{
    // The chown to uid 4321 needs root; the checks run in a child that drops the capability to
    // bypass file permissions, so the kernel's permission checks apply.
    fixture::TempFolder folder;
    std::filesystem::create_directory("others");
    fixture::writeBytes(lockFilePath("others"), "");
    ASSERT_EQ(::chown(lockFilePath("others").c_str(), 4321, 4321), 0);
    ASSERT_EQ(::chmod(lockFilePath("others").c_str(), 0600), 0);
    std::filesystem::create_directory("readonly");
    std::filesystem::permissions("readonly", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::filesystem::create_directory("readable");
    fixture::writeBytes(lockFilePath("readable"), "");
    ASSERT_EQ(::chown(lockFilePath("readable").c_str(), 4321, 4321), 0);
    ASSERT_EQ(::chmod(lockFilePath("readable").c_str(), 0644), 0);

    const auto statusIn = [](const char* name) {
        return fixture::inChildWithoutOverride([&] { return static_cast<int>(FolderLock(name, 100ms).status()); });
    };
    // A 0600 file owned by someone else reports ownedByAnother, a folder without write permission
    // reports folderNotWritable without creating a lock file, and a 0644 file owned by someone
    // else can still be held.
    EXPECT_EQ(statusIn("others"), static_cast<int>(Status::ownedByAnother));
    EXPECT_EQ(statusIn("readonly"), static_cast<int>(Status::folderNotWritable));
    EXPECT_FALSE(std::filesystem::exists(lockFilePath("readonly")));
    EXPECT_EQ(statusIn("readable"), static_cast<int>(Status::held)) << "another user's lock file that can be read";
}

}  // namespace
}  // namespace sumetora
