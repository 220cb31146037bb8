#pragma once

#include <deque>
#include <filesystem>
#include <span>
#include <variant>
#include <vector>

#include "store/edits/atomic_file.h"
#include "store/edits/edit_result.h"
#include "store/edits/edit_target.h"
#include "store/edits/folder_lock.h"
#include "store/edits/write_status.h"
#include "store/posix/file_identity.h"

namespace sumetora {

// The most records a kana file may grow to: the window counts them in 16 bits.
// A file that holds more is still read whole.
inline constexpr RecordNumber kMostRecords = 32767;

enum class Change {
    inPlace,    // a record written over in the file itself
    wholeFile,  // a new file renamed over it: leftovers removed, hard links refused
};

// The locks of every folder an edit touches, taken in one order so that two
// edits cannot each wait for the other; released with the object.
struct HeldLocks {
    std::deque<FolderLock> locks;
};

// Kana files checked for an edit and open, under their locks.
struct GuardedFiles {
    HeldLocks locks;
    std::vector<EditTarget> files;  // in the order of the paths
};

// The one guard every write of the kana files passes. For kana files of one
// folder: follows each symlink, but only one of this user or root, to the
// file that holds the bytes; locks the data folder and each folder that holds
// a file (FolderLock); finishes the batch a killed program left there; opens
// each file, creating a missing one empty; for a whole-file change removes
// its leftover temporaries and refuses one of several hard links, or two
// names that lead to one file; refuses a file that is not a clean run of
// records. A refusal names the cause, the path at fault and, for several
// paths, the index of the file that stopped it.
std::variant<GuardedFiles, EditResult> guardFiles(std::span<const std::filesystem::path> paths, Change change,
                                                  const ReplaceCalls& calls = {});

// Locks the data folder alone and finishes the batch a killed program left
// there, if any: for the start of a program, before it reads the files.
EditResult finishLeftBatch(const std::filesystem::path& folder);

// The refusal for a write that failed at file.
EditResult refusedWrite(WriteStatus status, const std::filesystem::path& file);

// A path as a message shows it: absolute, "" being the working directory.
std::filesystem::path shownPath(const std::filesystem::path& path);

}  // namespace sumetora
