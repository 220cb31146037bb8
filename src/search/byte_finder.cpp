#include "byte_finder.h"

#include <cstring>

namespace sumetora {

namespace {

// GCC's and Clang's portable vectors: the compiler picks the machine's own
// instructions for them.
constexpr std::size_t kLanes = 16;
using Lanes = unsigned char __attribute__((vector_size(kLanes)));

Lanes loadLanes(const char* bytes)
{
    Lanes lanes;
    std::memcpy(&lanes, bytes, kLanes);
    return lanes;
}

template <typename Mask>
bool anyLane(const Mask& lanes)
{
    unsigned long long halves[2];
    std::memcpy(halves, &lanes, kLanes);
    return (halves[0] | halves[1]) != 0;
}

}  // namespace

std::size_t ByteFinder::find(std::string_view text, std::size_t from) const
{
    const std::size_t size = needle_.size();
    if (size == 0)
        return from <= text.size() ? from : npos;
    if (text.size() < size || from > text.size() - size)
        return npos;
    const std::size_t starts = text.size() - size + 1;  // places where the needle fits
    const auto matchesAt = [&](std::size_t at) { return std::memcmp(text.data() + at, needle_.data(), size) == 0; };
    const Lanes first = Lanes{} + static_cast<unsigned char>(needle_.front());
    const Lanes last = Lanes{} + static_cast<unsigned char>(needle_.back());
    std::size_t at = from;
    for (; at + kLanes <= starts; at += kLanes) {
        const auto both = (loadLanes(text.data() + at) == first) & (loadLanes(text.data() + at + size - 1) == last);
        if (!anyLane(both))
            continue;
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            if (both[lane] && matchesAt(at + lane))
                return at + lane;
        }
    }
    for (; at < starts; ++at) {
        if (matchesAt(at))
            return at;
    }
    return npos;
}

}  // namespace sumetora
