/*
 * Turns a bus error inside a registered read-only mapping into zero pages instead of a crash.
 * watchMapping claims a free slot among 64 ranges, installing the SIGBUS handler once; the handler
 * finds the slot holding the faulting address, maps zero pages from that page to the range's end
 * and sets the slot's caught flag, or else passes the signal on. endWatch frees the slot.
 */
#include "store/posix/bus_error_watch.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

namespace sumetora {

namespace {

// Read by the signal handler, so plain lock-free atomics only.
struct WatchedRange {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0};  // 0 while the range is being set or ended
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> caught{false};
};

constexpr std::size_t kWatches = 64;
std::array<WatchedRange, kWatches> watches;
// Filled by installHandler with whatever handled SIGBUS before, for passOn to use.
struct sigaction previousAction {};
std::uintptr_t pageSize = 4096;

// What the program did with bus errors before: called, or restored so that
// the fault, met again on return, does what it always did.
void passOn(int signal, siginfo_t* info, void* context)
{
    if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction != nullptr)
        return previousAction.sa_sigaction(signal, info, context);
    if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN)
        return previousAction.sa_handler(signal);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(SIGBUS, &standard, nullptr);
}

bool zeroFrom(WatchedRange& range, std::uintptr_t address)
{
    const std::uintptr_t begin = range.begin.load(std::memory_order_acquire);
    const std::uintptr_t end = range.end.load(std::memory_order_acquire);
    // A begin of 0 means the slot is free or being changed, so a half-set slot never matches.
    if (begin == 0 || address < begin || address >= end)
        return false;
    // Rounded down to its page because MAP_FIXED needs a page-aligned address; with 4096-byte
    // pages, 0x12345 becomes 0x12000.
    const std::uintptr_t page = address & ~(pageSize - 1);
    // MAP_FIXED puts anonymous zeroed pages over the lost file pages up to the range's end, so the
    // faulting access succeeds when it is retried on return.
    void* zeros =
        mmap(reinterpret_cast<void*>(page), end - page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros == MAP_FAILED)
        return false;
    range.caught.store(true, std::memory_order_release);
    return true;
}

void onBusError(int signal, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (WatchedRange& range : watches) {
        if (zeroFrom(range, address))
            return;
    }
    passOn(signal, info, context);
}

void installHandler()
{
    pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previousAction);
}

}  // namespace

int watchMapping(const void* begin, std::size_t size)
{
    static std::once_flag installed;
    std::call_once(installed, installHandler);
    for (std::size_t i = 0; i < kWatches; ++i) {
        WatchedRange& range = watches[i];
        // The exchange claims the slot atomically, so two threads never take the same one.
        if (range.taken.exchange(true, std::memory_order_acq_rel))
            continue;
        const auto first = reinterpret_cast<std::uintptr_t>(begin);
        range.caught.store(false, std::memory_order_relaxed);
        // end is stored before begin, so a handler that sees a nonzero begin through its acquire
        // load also sees this end.
        range.end.store(first + size, std::memory_order_release);
        range.begin.store(first, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

const std::atomic<bool>& caughtBusError(int watch) { return watches.at(static_cast<std::size_t>(watch)).caught; }

void endWatch(int watch)
{
    WatchedRange& range = watches.at(static_cast<std::size_t>(watch));
    // begin is cleared first, so the handler stops matching the slot before taken lets another
    // caller reuse it.
    range.begin.store(0, std::memory_order_release);
    range.end.store(0, std::memory_order_release);
    range.taken.store(false, std::memory_order_release);
}

}  // namespace sumetora
