#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "store/edits/rewritefile.h"

namespace sumetora {

// Reads bytes of the old file from offset into buffer: the count read (0 only
// at the end of the file), or nullopt when reading fails.
using BlockReader = std::function<std::optional<std::size_t>(std::uint64_t offset, std::span<char> buffer)>;

// The new file of a rewrite, in the old file's bytes: old [0, headEnd), a CR
// LF when lineEndAfterHead, the inserted line and its CR LF (for an insert),
// old [tailStart, size), a CR LF when lineEndAfterTail. This is the old file
// cut into lines at each CR LF, changed, every line ended by one CR LF.
struct RewritePlan {
    std::uint64_t headEnd;
    bool lineEndAfterHead;
    std::uint64_t tailStart;
    bool lineEndAfterTail;
};

// Reads only the lines up to the change and the last two bytes, so the
// unchanged bytes can be copied in large blocks. nullopt when reading fails.
std::optional<RewritePlan> planRewrite(std::uint64_t size, const BlockReader& read, const LineChange& change);

}  // namespace sumetora
