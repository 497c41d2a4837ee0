#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kNoLimit = static_cast<size_t>(-1);

/// A file is missing or damaged, or cannot be written. The message names it.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// The whole file. Throws FileError when it is missing, is no regular file (a FIFO, a device or a folder, which is
/// never opened, as opening one could wait for ever), or holds more than `limit` bytes, which are then never read.
std::string readFile(const std::filesystem::path& file, size_t limit = kNoLimit);

/// Where `replaceFile` writes the new content before it takes the file's place. A process that dies meanwhile leaves
/// it behind.
std::filesystem::path temporaryOf(const std::filesystem::path& file);

/// Replaces the file so that, whenever the process dies, it holds all of the old content or all of the new.
/// Throws FileError, and then the old content stands.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
