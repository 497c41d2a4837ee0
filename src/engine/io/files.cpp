#include "engine/io/files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

/// An open file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

bool writeDurably(const std::filesystem::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// A rename survives a power cut only once its folder is on disk too.
void syncFolder(const std::filesystem::path& folder) {
    if (const File file{std::fopen(folder.c_str(), "r")}) fsync(fileno(file.get()));
}

}  // namespace

std::string readFile(const std::filesystem::path& path, size_t limit) {
    // What is no regular file is never opened: opening a FIFO waits for a writer, and a device may do anything.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) throw FileError(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw FileError(path, "not a regular file");
    // O_NONBLOCK keeps the open from waiting should a FIFO take the file's place meanwhile.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file || fstat(file.get(), &status) != 0) throw FileError(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw FileError(path, "not a regular file");
    if (static_cast<uintmax_t>(status.st_size) > limit) {
        throw FileError(path, "larger than " + std::to_string(limit) + " bytes");
    }
    std::string content;
    // Sized once, so that a font of some megabytes does not take nearly twice its size while it is read.
    content.reserve(static_cast<size_t>(status.st_size));
    char block[16384];
    while (true) {
        const ssize_t count = ::read(file.get(), block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw FileError(path, std::strerror(errno));
        if (count == 0) return content;
        // A file that grows while it is read is held to the limit all the same.
        if (content.size() + static_cast<size_t>(count) > limit) {
            throw FileError(path, "larger than " + std::to_string(limit) + " bytes");
        }
        content.append(block, static_cast<size_t>(count));
    }
}

std::filesystem::path temporaryOf(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

void replaceFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::filesystem::path temporary = temporaryOf(path);
    if (!writeDurably(temporary, content) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        throw FileError(path, reason);
    }
    syncFolder(path.parent_path());
}

}  // namespace engine
