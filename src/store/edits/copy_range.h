#pragma once

#include <cstdint>

namespace sumetora {

// Copies bytes [from, to) of in to the end of out, inside the kernel where it
// can; false when reading or writing fails, with errno telling why.
[[nodiscard]] bool copyRange(int in, int out, std::uint64_t from, std::uint64_t to);

}  // namespace sumetora
