#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// The asset pack of this build.
std::filesystem::path packDir();

/// A fresh folder that is removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Writes a file, and the folders above it, and returns its full path.
    std::filesystem::path write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace support
