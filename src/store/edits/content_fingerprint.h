#pragma once

#include <cstdint>
#include <string_view>

namespace sumetora {

// A 128-bit hash of a whole file's bytes (XXH3-128): a batch that must find a
// file exactly as it left it compares this instead of keeping a copy.
struct ContentFingerprint {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    bool operator==(const ContentFingerprint&) const = default;
};

ContentFingerprint contentFingerprintOf(std::string_view bytes);

}  // namespace sumetora
