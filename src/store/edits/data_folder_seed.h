#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "store/edits/atomic_file.h"

namespace sumetora {

// Why the program cannot work in its data folder.
struct DataFolderProblem {
    enum class Cause {
        notAFolder,    // a file stands where the folder should be
        danglingLink,  // the folder's name is a link to nothing
        noStarter,     // the starter folder holds none of the nine files
        cannotSeed,    // copying the starter files failed
        cannotOpen,    // the folder cannot be made the working folder
    };
    Cause cause;
    std::filesystem::path path;    // the data folder; the starter folder for noStarter
    std::filesystem::path target;  // where a dangling link points
    std::string detail;            // the system's own words, for stderr
};

// Whether the folder holds at least one of the nine kana files.
bool holdsKanaFile(const std::filesystem::path& folder);

// Gives a data folder that does not exist yet the starter files: they are
// copied and flushed into ".sumetora-seed.PID" beside it, which is then
// renamed into place, so the folder appears whole or not at all and is seeded
// again on the next start if this one failed. An existing folder is never
// written to, so the user's own changes and deletions stand. Leftovers of
// starts that were killed while seeding are removed first. calls: the
// flushes and the rename, a seam for the tests.
std::optional<DataFolderProblem> seedDataFolder(const std::filesystem::path& data, const std::filesystem::path& starter,
                                                const ReplaceCalls& calls = {});

// Removes the seeding folders beside a data folder whose process is gone;
// one whose process still runs is seeding right now.
void removeLeftoverSeeds(const std::filesystem::path& parent);

}  // namespace sumetora
