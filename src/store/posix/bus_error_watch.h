#pragma once

#include <atomic>
#include <cstddef>

namespace sumetora {

// Watches a read-only file mapping for bus errors (the file was cut short
// under it). A bus error inside a watched range maps zero pages over the rest
// of the range and is remembered; one outside every watched range goes to the
// handler that was there before, or kills the program as it always would. A
// fixed number of ranges can be watched at once (far more than the scans
// that run at the same time); the handler is installed on the first watch.

// The watch's number, or -1 when every place is taken (then the range must be
// read another way).
int watchMapping(const void* begin, std::size_t size);
// Turns true when a bus error is caught in the watched range: a flag rather
// than a call, as a scan looks at it after every record.
const std::atomic<bool>& caughtBusError(int watch);
void endWatch(int watch);

}  // namespace sumetora
