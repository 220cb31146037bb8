/*
 * Kills a running sumetora-csv import at random moments. It checks that after the next run, the
 * kana files either all match the state before the import or all match a finished import. An
 * uninterrupted import first gives both the imported contents and the duration from which the kill
 * moments are drawn.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "store/format/kana_catalogue.h"
#include "support/kana_fixture.h"

// Passed to posix_spawn, so the child inherits this process's environment.
extern char** environ;

namespace sumetora {
namespace {

using namespace std::chrono_literals;

// sumetora-csv started with the arguments, its output thrown away.
pid_t start(std::vector<std::string> arguments)
{
    // The program path becomes argv[0]. The char pointers point into arguments, which outlives the
    // spawn.
    arguments.insert(arguments.begin(), SUMETORA_CSV);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 of the child go to /dev/null, so its messages never mix with the test
    // output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Returns -1 when the spawn fails, which the ASSERT_GT on the pid catches.
    return error == 0 ? pid : -1;
}

int finish(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, never an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> nineFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    // Reads the files in catalogue order, so two results compare element by element.
    for (const KanaFile& file : kKanaFiles)
        files.push_back(fixture::readBytes(folder / kanaPath(file.fileName)));
    return files;
}

// An import killed at any moment leaves, once the next run has started,
// every kana file as it was or every file imported: never some groups of it.
TEST(ImportKilled, LeavesEveryFileOldOrEveryFileImportedForTheNextRun)
{
    fixture::TempFolder temp;
    std::filesystem::create_directory("people");
    std::filesystem::create_directory("before");
    // people is exported to people.csv, the CSV every import reads. before is a different folder
    // and the starting state of data.
    fixture::writeKanaFolder("people", 400, 7);
    ASSERT_EQ(finish(start({"export", "people", "people.csv"})), 0);
    fixture::writeKanaFolder("before", 50, 11);
    const auto old = nineFiles("before");
    std::filesystem::copy("before", "data");
    const auto startedAt = std::chrono::steady_clock::now();
    ASSERT_EQ(finish(start({"import", "people.csv", "data"})), 0);
    const auto importTime = std::chrono::steady_clock::now() - startedAt;
    const auto imported = nineFiles("data");

    std::mt19937 random(26);
    // Mostly over the later part, where the files are written.
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(importTime).count();
    // For example, an import of 200 ms gives a span of 200000 µs and moments from 100000 to 220000
    // µs, so some kills land after the import has already ended.
    std::uniform_int_distribution<long long> moment(span / 2, span * 11 / 10);
    constexpr int kKills = 25;
    int oldAfter = 0, importedAfter = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // data is rebuilt from before each time, so every kill starts from the same files.
        std::filesystem::remove_all("data");
        std::filesystem::copy("before", "data");
        const pid_t import = start({"import", "people.csv", "data"});
        ASSERT_GT(import, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(import, SIGKILL);
        (void)finish(import);
        // The files are read only after this export has run, since the rule holds once the next
        // run has started.
        ASSERT_EQ(finish(start({"export", "data", "after.csv"})), 0) << "kill " << kill;  // the next run
        const auto after = nineFiles("data");
        oldAfter += after == old;
        importedAfter += after == imported;
        EXPECT_TRUE(after == old || after == imported) << "kill " << kill << ": some groups imported, others not";
    }
    // Only printed, not asserted: it shows how the kills split between the two outcomes.
    std::cout << kKills << " kills in an import of " << importTime / 1ms << " ms: " << oldAfter
              << " left every file old, " << importedAfter << " every file imported\n";
}

}  // namespace
}  // namespace sumetora
