#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sumetora {

// Finds one run of bytes in many short texts, as a search looks for its
// query in every record: its first and last bytes are compared at sixteen
// places at once, and only where both match is the whole run compared, so no
// call pays for setting up a search.
class ByteFinder {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    explicit ByteFinder(std::string needle) : needle_(std::move(needle)) {}

    const std::string& needle() const { return needle_; }

    // The first place at or after from where the needle begins, else npos.
    // An empty needle is found at from.
    std::size_t find(std::string_view text, std::size_t from = 0) const;

private:
    std::string needle_;
};

}  // namespace sumetora
