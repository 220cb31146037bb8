#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sumetora::csv {

// Every byte of a regular file; nullopt when it is missing, is no regular
// file, or cannot be read. Opening never blocks (a FIFO is refused).
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace sumetora::csv
