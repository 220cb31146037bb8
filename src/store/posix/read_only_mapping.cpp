#include "store/posix/read_only_mapping.h"

#include <sys/mman.h>

#include "store/posix/bus_error_watch.h"

namespace sumetora {

ReadOnlyMapping::ReadOnlyMapping(int fd, std::size_t size)
{
    if (size == 0)
        return;
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED)
        return;
    watch_ = watchMapping(mapped, size);
    if (watch_ < 0) {  // unwatched, a file cut short would kill the program
        munmap(mapped, size);
        return;
    }
    begin_ = static_cast<const char*>(mapped);
    size_ = size;
    caught_ = &caughtBusError(watch_);
}

ReadOnlyMapping::~ReadOnlyMapping()
{
    if (!isMapped())
        return;
    // The watch ends first: once unmapped, the same addresses may be mapped
    // again for another scan, whose bus errors are its own.
    endWatch(watch_);
    munmap(const_cast<char*>(begin_), size_);
}

}  // namespace sumetora
