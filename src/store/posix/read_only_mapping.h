#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

namespace sumetora {

// An open file's bytes mapped read-only, so that a scan reads the fields it
// needs where they lie instead of copying the whole file first. Another
// program may cut the file short while it is mapped; reading the lost pages
// then raises a bus error, which is caught here: the lost part reads as zeros
// from then on and cutShort() turns true, so a scan ends as a short read
// would instead of the program dying. Bus errors anywhere else are left to
// whatever handled them before.
class ReadOnlyMapping {
public:
    // Maps the first size bytes of fd (which may be closed afterwards).
    // isMapped() is false when size is 0 or the system refused: the caller
    // reads the file instead.
    ReadOnlyMapping(int fd, std::size_t size);
    ~ReadOnlyMapping();
    ReadOnlyMapping(const ReadOnlyMapping&) = delete;
    ReadOnlyMapping& operator=(const ReadOnlyMapping&) = delete;

    bool isMapped() const { return begin_ != nullptr; }
    std::string_view bytes() const { return {begin_, size_}; }
    // Some of the bytes were lost since the mapping was made: from the first
    // lost page on they read as zeros.
    bool cutShort() const { return caught_ != nullptr && caught_->load(std::memory_order_acquire); }

private:
    const char* begin_ = nullptr;
    std::size_t size_ = 0;
    int watch_ = -1;  // the bus error watch of this mapping
    const std::atomic<bool>* caught_ = nullptr;
};

}  // namespace sumetora
