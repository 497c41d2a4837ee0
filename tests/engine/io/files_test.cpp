#include "engine/io/files.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/paths.h"

namespace {

void write(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

TEST(MappedFile, HoldsTheWholeFileAsReadFileDoes) {
    const support::TempDir folder;
    const std::filesystem::path file = folder.path() / "font.ttf";
    std::string content(3 * 4096 + 17, '\0');
    for (size_t at = 0; at < content.size(); ++at) content[at] = static_cast<char>(at * 7 % 251);
    write(file, content);

    const engine::MappedFile mapped(file);
    EXPECT_EQ(mapped.content(), content);
    EXPECT_EQ(mapped.content(), engine::readFile(file));
}

TEST(MappedFile, RefusesAMissingOrEmptyFile) {
    const support::TempDir folder;
    write(folder.path() / "empty", "");
    EXPECT_THROW(engine::MappedFile(folder.path() / "missing"), engine::FileError);
    EXPECT_THROW(engine::MappedFile(folder.path() / "empty"), engine::FileError);
    EXPECT_THROW(engine::MappedFile(folder.path()), engine::FileError);
}

}  // namespace
