/*
 * Tells tests where the asset pack lies and gives them scratch folders that vanish with their
 * owner.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {

std::filesystem::path packDir() {
    return PACK_DIR;
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorvalent-XXXXXX";
    // mkdtemp rewrites the X's in place, so after this the pattern holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure instead of throwing from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string& name, std::string_view content) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace support
