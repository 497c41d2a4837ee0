#include "engine/io/files.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST(ReadFile, RefusesAMissingFileAFolderOrAFifoWithoutWaiting) {
    const support::TempDir folder;
    const std::filesystem::path fifo = folder.path() / "dialog.plist";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);

    EXPECT_THROW(engine::readFile(folder.path() / "missing"), engine::FileError);
    EXPECT_THROW(engine::readFile(folder.path()), engine::FileError);
    // Opening a FIFO for reading waits for a writer; this one has none, so only a read that never opens it returns.
    EXPECT_THROW(engine::readFile(fifo), engine::FileError);
}

TEST(ReadFile, RefusesAFileOverItsLimitWithoutReadingIt) {
    const support::TempDir folder;
    const std::filesystem::path file = folder.path() / "store.json";
    write(file, "{}");
    // A sparse file of 3 GB: reading it whole would take 3 GB of memory.
    std::filesystem::resize_file(file, 3ULL << 30);

    EXPECT_THROW(engine::readFile(file, 1 << 20), engine::FileError);
    std::filesystem::resize_file(file, 2);
    EXPECT_EQ(engine::readFile(file, 2), "{}");
}

}  // namespace
