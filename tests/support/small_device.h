#pragma once

#include <filesystem>

namespace sumetora::fixture {

// A file system of a few pages (tmpfs) mounted over a folder while the object
// lives, which then becomes the working directory again, in a mount namespace
// of this process's own so that nothing outside sees it. mounted() is false
// where the process may not mount; a test then skips.
class SmallDevice {
public:
    explicit SmallDevice(const std::filesystem::path& folder);
    ~SmallDevice();
    SmallDevice(const SmallDevice&) = delete;
    SmallDevice& operator=(const SmallDevice&) = delete;

    bool mounted() const { return mounted_; }

    // Writes a file until not one byte more fits.
    void fill() const;

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace sumetora::fixture
