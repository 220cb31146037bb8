#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sumetora {

// Reads from a byte offset until the buffer is full or the file ends: the
// count read, or nullopt when reading failed.
std::optional<std::size_t> readFully(int fd, std::uint64_t offset, std::span<char> buffer);

// Writes all of bytes at a byte offset; false when not all was written.
[[nodiscard]] bool writeFully(int fd, std::uint64_t offset, std::string_view bytes);

// Writes all of bytes at the file's position, moving it past them; false when
// not all was written.
[[nodiscard]] bool writeAll(int fd, std::string_view bytes);

}  // namespace sumetora
