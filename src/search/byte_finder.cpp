#include "byte_finder.h"

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One bit per lane of a comparison's result (all ones or all zeros), lane 0
// the lowest.
template <typename Mask>
unsigned laneBits(const Mask& lanes)
{
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(std::bit_cast<__m128i>(lanes)));  // one instruction
#else
    // Each half's top bits gathered into its top byte by one multiply.
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, kLanes);
    constexpr std::uint64_t kTopBits = 0x8080808080808080;
    constexpr std::uint64_t kGather = 0x0002040810204081;
    const auto half = [&](std::uint64_t bytes) { return static_cast<unsigned>(((bytes & kTopBits) * kGather) >> 56); };
    return half(halves[0]) | half(halves[1]) << 8;
#endif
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
    // Queries are a few bytes: a loop costs less than calling memcmp.
    const auto matchesAt = [&](std::size_t at) {
        for (std::size_t i = 0; i < size; ++i) {
            if (text[at + i] != needle_[i])
                return false;
        }
        return true;
    };
    const Lanes first = Lanes{} + static_cast<unsigned char>(needle_.front());
    const Lanes last = Lanes{} + static_cast<unsigned char>(needle_.back());
    // The first place from at on of a row of kLanes places, skipping the
    // lanes below skip, where the whole needle matches.
    const auto inRow = [&](std::size_t at, unsigned skip) {
        const auto both = (loadLanes(text.data() + at) == first) & (loadLanes(text.data() + at + size - 1) == last);
        for (unsigned lanes = laneBits(both) >> skip << skip; lanes != 0; lanes &= lanes - 1) {
            const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(lanes));
            if (matchesAt(place))
                return place;
        }
        return npos;
    };
    std::size_t at = from;
    for (; at + kLanes <= starts; at += kLanes) {
        if (const std::size_t place = inRow(at, 0); place != npos)
            return place;
    }
    if (at == starts)
        return npos;
    if (starts >= kLanes)  // the places left as the end of a row that overlaps the last one
        return inRow(starts - kLanes, static_cast<unsigned>(at - (starts - kLanes)));
    for (; at < starts; ++at) {
        if (matchesAt(at))
            return at;
    }
    return npos;
}

}  // namespace sumetora
