#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "store/edits/batch_journal.h"
#include "store/edits/edit_guard.h"
#include "store/edits/file_batch.h"
#include "support/kana_fixture.h"

namespace sumetora {
namespace {

using fixture::readBytes;
using fixture::texts;

const std::string kA = fixture::recordBytes(texts({u"戦国", u"織田信長", u"おだのぶなが"}));
const std::string kK = fixture::recordBytes(texts({u"江戸", u"勝海舟", u"かつかいしゅう"}));
const std::string kS = fixture::recordBytes(texts({u"明治", u"西郷隆盛", u"さいごうたかもり"}));

// The seam's step to stop at, counted over every call a batch makes of it.
int stepsLeft = 0;
bool killed = false;  // stop as a kill does, rather than as a failing call

struct Killed {};

bool stopHere()
{
    if (--stepsLeft != 0)
        return false;
    if (killed)
        throw Killed{};
    errno = EIO;
    return true;
}

int stoppingSync(int fd) { return stopHere() ? -1 : ::fsync(fd); }
int stoppingRename(const char* from, const char* to) { return stopHere() ? -1 : ::rename(from, to); }
int stoppingLink(const char* from, const char* to) { return stopHere() ? -1 : ::link(from, to); }
int stoppingUnlink(const char* path) { return stopHere() ? -1 : ::unlink(path); }
constexpr ReplaceCalls kStopping{stoppingSync, stoppingRename, stoppingLink, stoppingUnlink};

class FileBatch : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    const std::filesystem::path ai = "あい.txt", kako = "かこ.txt", sato = "さそ.txt";
    const std::string oldAi = kA, oldKako = kK + kK, oldSato = "", twoS = kS + kS;
    const std::vector<FileChange> changes{{ai, std::nullopt, kA}, {kako, kRecordSize, kS}, {sato, 0, twoS}};

    void SetUp() override
    {
        fixture::writeBytes(ai, oldAi);
        fixture::writeBytes(kako, oldKako);
        fixture::writeBytes(sato, oldSato);
    }

    bool holdsOld() const { return readBytes(ai) == oldAi && readBytes(kako) == oldKako && readBytes(sato) == oldSato; }
    bool holdsNew() const
    {
        return readBytes(ai) == kA + kA && readBytes(kako) == kK + kS && readBytes(sato) == kS + kS;
    }

    // Nothing but the kana files and the lock file, once the next batch has cleaned up.
    static std::set<std::string> namesInFolder()
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(FileBatch, WritesEveryFileAndLeavesNothingBehind)
{
    const EditResult result = changeFiles(changes);
    ASSERT_EQ(result.status, EditStatus::done);
    EXPECT_TRUE(holdsNew());
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"あい.txt", "かこ.txt", "さそ.txt", ".sumetora.lock"}));
    EXPECT_EQ(result.written.at(1).sizeBefore, oldKako.size());
    EXPECT_EQ(result.written.at(1).after, identityAt(kako));
}

// A change that must find a file's exact bytes is refused, with nothing
// written in any file, when one byte differs; the file at fault is named.
TEST_F(FileBatch, AnExpectedContentIsCheckedByteForByteBeforeAnythingIsWritten)
{
    std::string oneByteOff = oldKako;
    oneByteOff.back() ^= 1;
    const struct {
        const char* story;
        std::string expectedKako;
        EditStatus status;
    } cases[] = {
        {"as expected", oldKako, EditStatus::done},
        {"one byte off, same size", oneByteOff, EditStatus::changedElsewhere},
        {"cut short", kK, EditStatus::changedElsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        SetUp();
        std::vector<FileChange> checked = changes;
        checked[0].expectedContent = contentFingerprintOf(oldAi);
        checked[1].expectedContent = contentFingerprintOf(c.expectedKako);
        const EditResult result = changeFiles(checked);
        EXPECT_EQ(result.status, c.status);
        if (c.status == EditStatus::done) {
            EXPECT_TRUE(holdsNew());
            continue;
        }
        EXPECT_EQ(result.file, 1u);
        EXPECT_TRUE(holdsOld());
    }
}

// Whichever call fails, the batch reports done with every file new, or a
// refusal with every file as it was; what it leaves behind the next one removes.
TEST_F(FileBatch, AFailureAtAnyStepLeavesEveryFileOldOrEveryFileNew)
{
    killed = false;
    bool reachedTheEnd = false;
    for (int step = 1; !reachedTheEnd; ++step) {
        SetUp();
        stepsLeft = step;
        const EditResult result = changeFiles(changes, kStopping);
        reachedTheEnd = stepsLeft > 0;
        if (result.status == EditStatus::done)
            EXPECT_TRUE(holdsNew()) << "step " << step;
        else
            EXPECT_TRUE(holdsOld()) << "step " << step << " status " << static_cast<int>(result.status);
        EXPECT_FALSE(std::filesystem::exists(journalPath(""))) << "step " << step;

        const std::vector<FileChange> none{{ai, std::nullopt, {}}, {kako, std::nullopt, {}}, {sato, std::nullopt, {}}};
        ASSERT_EQ(changeFiles(none).status, EditStatus::done);
        EXPECT_EQ(namesInFolder(), (std::set<std::string>{"あい.txt", "かこ.txt", "さそ.txt", ".sumetora.lock"}))
            << "step " << step;
    }
}

// A kill at any step leaves a folder that the next comer (here a program
// starting) turns into every file old, or, once the journal is gone, every
// file new, before anything reads them.
TEST_F(FileBatch, AKillAtAnyStepIsFinishedByTheNextComer)
{
    killed = true;
    bool reachedTheEnd = false;
    std::set<std::string> outcomes;
    for (int step = 1; !reachedTheEnd; ++step) {
        SetUp();
        stepsLeft = step;
        try {
            reachedTheEnd = changeFiles(changes, kStopping).status == EditStatus::done && stepsLeft > 0;
        } catch (const Killed&) {
        }
        const bool journalLeft = std::filesystem::exists(journalPath(""));
        ASSERT_EQ(finishLeftBatch("").status, EditStatus::done) << "step " << step;
        if (journalLeft)
            EXPECT_TRUE(holdsOld()) << "step " << step;
        else
            EXPECT_TRUE(holdsOld() || holdsNew()) << "step " << step;
        outcomes.insert(holdsOld() ? "old" : "new");
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
}

// A journal that names anything but this folder's kana files, with the names
// a batch gives their temporaries and backups, is not followed.
TEST_F(FileBatch, ALeftJournalIsFollowedOnlyForTheFolderKanaFiles)
{
    fixture::writeBytes("victim.txt", "kept");
    fixture::writeBytes("planted.txt", "planted");
    const auto here = folder.path();
    ASSERT_EQ(writeJournal("", {{here / "victim.txt", here / ".victim.txt.sumetora-abcdef", here / "planted.txt"}}, {}),
              WriteStatus::written);
    EXPECT_EQ(finishLeftBatch("").status, EditStatus::done);
    EXPECT_EQ(readBytes("victim.txt"), "kept");
    EXPECT_EQ(readBytes("planted.txt"), "planted");
    EXPECT_FALSE(std::filesystem::exists(journalPath("")));
}

}  // namespace
}  // namespace sumetora
