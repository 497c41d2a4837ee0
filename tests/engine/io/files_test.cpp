#include "engine/io/files.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/paths.h"

namespace {

void write(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

TEST(ReadFile, HoldsTheWholeFileOverManyBlocks) {
    const support::TempDir folder;
    const std::filesystem::path file = folder.path() / "font.ttf";
    std::string content(5 * 16384 + 17, '\0');
    for (size_t at = 0; at < content.size(); ++at) content[at] = static_cast<char>(at * 7 % 251);
    write(file, content);

    EXPECT_EQ(engine::readFile(file), content);
}

TEST(ReadFile, RefusesAMissingFileOrAFolder) {
    const support::TempDir folder;
    EXPECT_THROW(engine::readFile(folder.path() / "missing"), engine::FileError);
    EXPECT_THROW(engine::readFile(folder.path()), engine::FileError);
}

}  // namespace
