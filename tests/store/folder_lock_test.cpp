#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "store/folder_lock.h"
#include "support/kana_fixture.h"
#include "support/other_process.h"

namespace sumetora {
namespace {

using namespace std::chrono_literals;
using Status = FolderLock::Status;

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
    std::optional<FolderLock> holder(std::in_place, "");
    ASSERT_EQ(holder->status(), Status::held);
    std::atomic<bool> released = false;
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        released = true;
        holder.reset();
    });
    const FolderLock waiter("", 10s);
    EXPECT_EQ(waiter.status(), Status::held);
    EXPECT_TRUE(released) << "the lock was taken while the holder still had it";
    release.join();
}

TEST(FolderLock, AFolderWithoutRoomForTheLockFileIsUnavailable)
{
    fixture::TempFolder folder;
    EXPECT_EQ(FolderLock("missing", 100ms).status(), Status::unavailable);
}

}  // namespace
}  // namespace sumetora
