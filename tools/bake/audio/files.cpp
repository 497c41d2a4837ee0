/*
 * Reads and writes whole files as bytes, throwing on failure, and manages a temporary folder.
 */
#include "audio/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bake {

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a late write error to light while it can still be thrown.
    if (!(out << bytes << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "bake-audio-XXXXXX";
    // Replaces the X's in the name itself, so the path is known only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error(name + ": cannot be made");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace bake
