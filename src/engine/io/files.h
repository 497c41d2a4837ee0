#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file is missing or damaged, or cannot be written. The message names it.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// The whole file. Throws FileError.
std::string readFile(const std::filesystem::path& file);

/// Where `replaceFile` writes the new content before it takes the file's place. A process that dies meanwhile leaves
/// it behind.
std::filesystem::path temporaryOf(const std::filesystem::path& file);

/// Replaces the file so that, whenever the process dies, it holds all of the old content or all of the new.
/// Throws FileError, and then the old content stands.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
