/*
 * Tests for seeding a data folder from a starter folder of kana files. The tests show
 * `seedDataFolder` copying the starter into a hidden `.sumetora-seed.<pid>` folder beside the
 * target. It flushes every copy and then that folder, renames the folder into place without
 * replacing anything, and flushes the parent last. Checks read bytes and list names through the
 * small helpers below. The recording seam adds each sync and rename to the shared `calls` vector,
 * so a test must clear it before seeding. Other tests cover the problems reported for what stands
 * in the folder's place, leftover seeding folders, a full disk, and `holdsKanaFile`.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/edits/data_folder_seed.h"
#include "store/format/kana_catalogue.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

namespace fs = std::filesystem;
using Cause = DataFolderProblem::Cause;

// Reads the whole file in binary, so CR LF endings and CP932 bytes compare exactly; a file that
// cannot be opened yields an empty string.
std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary, so it is flushed and closed at the end of this statement, before the
// caller looks at the file.
void write(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Sorted, because directory order is unspecified and the tests compare against fixed lists.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// What the seeding asked of the disk, in order, each file named as the
// kernel names its descriptor.
std::vector<std::string> calls;

// Records the path the kernel gives the descriptor at the moment of the sync, then really flushes,
// so seeding goes on exactly as it would without the seam.
int recordSync(int fd)
{
    calls.push_back("sync " + fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).string());
    return ::fsync(fd);
}

// Keeps only the last component of each path, since both names sit in the data folder's parent. It
// forwards to `renameNoReplace`, so an existing target is never overwritten.
int recordRename(const char* from, const char* to)
{
    calls.push_back("rename " + fs::path(from).filename().string() + " to " + fs::path(to).filename().string());
    return renameNoReplace(from, to);
}

// The working folder holds a starter of the nine files, each with its own bytes.
class DataFolderSeedTest : public ::testing::Test {
protected:
    // Each starter file holds its own name, so a copy put under the wrong name fails
    // `expectStarterIn`.
    void SetUp() override
    {
        fs::create_directory(starter);
        for (const KanaFile& file : kKanaFiles)
            write(starter / kanaPath(file.fileName), kanaPath(file.fileName).string() + " の人物\r\n");
    }

    void expectStarterIn(const fs::path& data)
    {
        for (const KanaFile& file : kKanaFiles)
            EXPECT_EQ(contents(data / kanaPath(file.fileName)), contents(starter / kanaPath(file.fileName)));
    }

    fixture::TempFolder folder;
    const fs::path starter = folder.path() / "starter";
};

// The second seeding must see that the folder exists and leave it as it is: the deleted file stays
// gone and the user's bytes stay.
TEST_F(DataFolderSeedTest, ANewFolderGetsTheStarterOnceAndIsNeverWrittenAgain)
{
    const fs::path data = folder.path() / "share" / "sumetora";
    EXPECT_EQ(seedDataFolder(data, starter), std::nullopt);
    expectStarterIn(data);
    // The parent holds only the data folder, so the seeding folder was renamed away rather than
    // left behind.
    EXPECT_EQ(namesIn(data.parent_path()), std::vector<std::string>{"sumetora"}) << "nothing left beside it";

    fs::remove(data / kanaPath(u"あい.txt"));
    write(data / kanaPath(u"かこ.txt"), "mine");
    EXPECT_EQ(seedDataFolder(data, starter), std::nullopt);
    EXPECT_FALSE(fs::exists(data / kanaPath(u"あい.txt"))) << "a deleted file came back";
    EXPECT_EQ(contents(data / kanaPath(u"かこ.txt")), "mine");
}

// A copy that fails half-way (さそ.txt of the starter is a link to nothing)
// leaves no data folder and no seeding folder; the next start seeds it whole.
// A crash must find no data folder or a whole one: every copy and the
// seeding folder reach the disk before the rename makes it the data folder.
TEST_F(DataFolderSeedTest, EveryCopyAndTheFolderAreFlushedBeforeTheRename)
{
    const fs::path data = folder.path() / "data";
    calls.clear();
    ASSERT_EQ(seedDataFolder(data, starter, ReplaceCalls{.sync = recordSync, .renameWithoutReplacing = recordRename}),
              std::nullopt);
    // The seeding folder is named after this process and placed in the data folder's parent, where
    // the rename can move it.
    const std::string seeding = ".sumetora-seed." + std::to_string(::getpid());
    std::vector<std::string> expected;
    for (const KanaFile& file : kKanaFiles)
        expected.push_back("sync " + (folder.path() / seeding / kanaPath(file.fileName)).string());
    expected.push_back("sync " + (folder.path() / seeding).string());
    expected.push_back("rename " + seeding + " to data");
    expected.push_back("sync " + folder.path().string());
    EXPECT_EQ(calls, expected);
    expectStarterIn(data);
}

TEST_F(DataFolderSeedTest, AFailedCopyLeavesNothingAndTheNextStartSeedsAgain)
{
    // Swaps the starter's さそ.txt for a link to nothing, so the copy fails part-way through the
    // files; the original bytes are kept to restore it afterwards.
    const fs::path sasoStarter = starter / kanaPath(u"さそ.txt");
    const std::string saso = contents(sasoStarter);
    fs::remove(sasoStarter);
    fs::create_symlink(folder.path() / "nowhere", sasoStarter);
    const fs::path data = folder.path() / "fresh" / "data";

    const auto problem = seedDataFolder(data, starter);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->cause, Cause::cannotSeed);
    EXPECT_EQ(problem->path, data);
    EXPECT_NE(problem->detail.find("さそ.txt"), std::string::npos) << problem->detail;
    // The missing parent "fresh" was created and is left empty, with neither a data folder nor a
    // seeding folder in it.
    EXPECT_TRUE(fs::is_empty(data.parent_path()));

    fs::remove(sasoStarter);
    write(sasoStarter, saso);
    EXPECT_EQ(seedDataFolder(data, starter), std::nullopt);
    expectStarterIn(data);
}

// A plain file reports notAFolder, a dangling link reports danglingLink with its target, and an
// empty or absent starter reports noStarter with the starter's path; the checks after the loop
// confirm none of them was touched or created.
TEST_F(DataFolderSeedTest, WhatStandsInTheFoldersPlaceIsToldAndLeftAlone)
{
    write(folder.path() / "plain", "not a folder");
    fs::create_symlink(folder.path() / "unplugged" / "辞書", folder.path() / "link");
    fs::create_directory(folder.path() / "empty-starter");
    const struct {
        fs::path data, starter;
        DataFolderProblem problem;
    } cases[] = {
        {folder.path() / "plain", starter, {Cause::notAFolder, folder.path() / "plain", {}, {}}},
        {folder.path() / "link",
         starter,
         {Cause::danglingLink, folder.path() / "link", folder.path() / "unplugged" / "辞書", {}}},
        {folder.path() / "none",
         folder.path() / "empty-starter",
         {Cause::noStarter, folder.path() / "empty-starter", {}, {}}},
        {folder.path() / "none",
         folder.path() / "no-such-starter",
         {Cause::noStarter, folder.path() / "no-such-starter", {}, {}}},
    };
    for (const auto& c : cases) {
        const auto problem = seedDataFolder(c.data, c.starter);
        ASSERT_TRUE(problem) << c.data;
        EXPECT_EQ(problem->cause, c.problem.cause) << c.data;
        EXPECT_EQ(problem->path, c.problem.path);
        EXPECT_EQ(problem->target, c.problem.target);
    }
    EXPECT_EQ(contents(folder.path() / "plain"), "not a folder");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link"));
    EXPECT_FALSE(fs::exists(folder.path() / "unplugged"));
    EXPECT_FALSE(fs::exists(folder.path() / "none"));
}

// The seeding folder of a start that was killed goes at the next start; one
// whose start still runs is left to it.
TEST_F(DataFolderSeedTest, TheSeedingFolderOfAKilledStartIsRemoved)
{
    // The child exits at once and is reaped, so its pid names a process that no longer runs.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const fs::path share = folder.path() / "share";
    const fs::path killed = share / (".sumetora-seed." + std::to_string(gone));
    // The parent of the test process is still running, so its seeding folder must survive.
    const fs::path running = share / (".sumetora-seed." + std::to_string(getppid()));
    fs::create_directories(killed);
    write(killed / kanaPath(u"あい.txt"), "half");
    fs::create_directories(running);
    // A suffix that is not a pid is left alone rather than removed.
    fs::create_directories(share / ".sumetora-seed.notanumber");

    EXPECT_EQ(seedDataFolder(share / "sumetora", starter), std::nullopt);
    EXPECT_EQ(namesIn(share), (std::vector<std::string>{".sumetora-seed." + std::to_string(getppid()),
                                                        ".sumetora-seed.notanumber", "sumetora"}));
    expectStarterIn(share / "sumetora");
}

// Where a small file system can be mounted (as root, outside containers that
// forbid it).
TEST_F(DataFolderSeedTest, AFullDiskKeepsNoPartOfTheDictionary)
{
    // An 8 KiB tmpfs cannot hold nine 4096-byte files, so the copy runs out of space part-way.
    const fs::path small = folder.path() / "small";
    fs::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "no small file system could be mounted";
    for (const KanaFile& file : kKanaFiles)
        write(starter / kanaPath(file.fileName), std::string(4096, 'x'));
    const auto problem = seedDataFolder(small / "data", starter);
    // Checked before unmounting, because after `umount` the mount point shows the empty folder
    // underneath and no longer shows what seeding left on the small file system.
    const bool leftEmpty = fs::is_empty(small);
    ::umount(small.c_str());
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->cause, Cause::cannotSeed);
    // The detail carries the system's ENOSPC message text.
    EXPECT_NE(problem->detail.find("No space"), std::string::npos) << problem->detail;
    EXPECT_TRUE(leftEmpty);
}

// A folder counts as a dictionary only when one of the kana names is a file: a folder with that
// name, or an unrelated file, does not count, while an empty やわ.txt does.
TEST_F(DataFolderSeedTest, AFolderIsADictionaryWhenItHoldsAnyKanaFile)
{
    EXPECT_TRUE(holdsKanaFile(starter));
    const fs::path other = folder.path() / "other";
    fs::create_directories(other / kanaPath(u"あい.txt"));  // a folder of that name is no kana file
    write(other / "notes.txt", "x");
    EXPECT_FALSE(holdsKanaFile(other));
    write(other / kanaPath(u"やわ.txt"), "");
    EXPECT_TRUE(holdsKanaFile(other));
}

}  // namespace
}  // namespace sumetora
