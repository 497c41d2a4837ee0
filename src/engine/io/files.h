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

/// A file's content, read by the system only where it is looked at: of a large file that is read here and there, only
/// those pages take memory, and the system may take them back. The file must not shrink while it is mapped.
class MappedFile {
public:
    /// Throws FileError.
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view content() const { return {static_cast<const char*>(start_), size_}; }

private:
    void* start_ = nullptr;
    size_t size_ = 0;
};

/// Where `replaceFile` writes the new content before it takes the file's place. A process that dies meanwhile leaves
/// it behind.
std::filesystem::path temporaryOf(const std::filesystem::path& file);

/// Replaces the file so that, whenever the process dies, it holds all of the old content or all of the new.
/// Throws FileError, and then the old content stands.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
