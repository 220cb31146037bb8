#include "store/edits/content_fingerprint.h"

#include <xxhash.h>

namespace sumetora {

// Splits the XXH3 128-bit hash of the bytes into its low and high 64-bit halves.
ContentFingerprint contentFingerprintOf(std::string_view bytes)
{
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return {hash.low64, hash.high64};
}

}  // namespace sumetora
