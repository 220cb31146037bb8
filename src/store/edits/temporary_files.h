#pragma once

#include <filesystem>
#include <string>

namespace sumetora {

// A rewrite of a file writes its new content to a temporary file beside it,
// named after it so that the leftovers of a save that was killed part way
// can be told apart from anything else: ".あい.txt.sumetora-XXXXXX".

// The name pattern for mkstemp (its X's replaced by mkstemp).
std::string temporaryPattern(const std::filesystem::path& path);

// The second name a batch gives a file's old bytes while it runs, so that
// they can be renamed back: ".あい.txt.sumetora-old".
std::filesystem::path backupPath(const std::filesystem::path& path);

// Removes the temporaries of earlier rewrites of path and the backup of a
// batch that finished, and nothing else.
// Call it only while holding the folder lock: a save running in another
// window has a temporary of its own.
void removeLeftoverTemporaries(const std::filesystem::path& path);

}  // namespace sumetora
