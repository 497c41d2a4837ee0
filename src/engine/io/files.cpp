#include "engine/io/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace engine {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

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

std::string readFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw FileError(path, std::strerror(errno));
    std::string content;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) content.append(block, count);
    if (std::ferror(file.get())) throw FileError(path, std::strerror(errno));
    return content;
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
