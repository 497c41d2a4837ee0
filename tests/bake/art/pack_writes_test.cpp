/*
 * Checks that a file in the pack is replaced whole or not at all. One test writes twice through
 * Job::write while a reader holds the first version open; the other lets the writer given to
 * replaceWhole fail halfway. Both then list the folder, so a draft left behind would be noticed.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/job.h"
#include "support/paths.h"

namespace bake {
namespace {

std::string contentOf(std::istream& in) {
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The order of a directory iterator is unspecified, so comparing with a list is sound only while
// one name is expected, as here.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// A game playing from the pack holds some of its files open while it is baked again.
TEST(PackWrite, ReplacesTheFileWholeAndLeavesAnOpenOneAsItWas) {
    const support::TempDir pack;
    const Job job{.pack = pack.path()};
    job.write("fonts/f.ttf", std::string(100000, 'o'));
    std::ifstream reader(pack.path() / "fonts/f.ttf", std::ios::binary);

    job.write("fonts/f.ttf", "new");
    // The reader was opened before the second write and is read only now, so the old bytes must
    // still be reachable through the open file although its name leads to the new one.
    EXPECT_EQ(contentOf(reader), std::string(100000, 'o'));
    std::ifstream again(pack.path() / "fonts/f.ttf", std::ios::binary);
    EXPECT_EQ(contentOf(again), "new");
    EXPECT_EQ(filesIn(pack.path() / "fonts"), std::vector<std::string>{"f.ttf"});
}

TEST(PackWrite, ThatFailsLeavesTheOldFileAndNoDraft) {
    const support::TempDir pack;
    const auto file = pack.write("sound/s.ogg", "old");
    EXPECT_THROW(replaceWhole(file,
                              [](const std::filesystem::path& draft) {
                                  // The unnamed stream closes at the end of this statement, so
                                  // half a draft is already on disk when the exception leaves.
                                  std::ofstream(draft) << "half";
                                  throw std::runtime_error("the encoder failed");
                              }),
                 std::runtime_error);
    std::ifstream reader(file);
    EXPECT_EQ(contentOf(reader), "old");
    EXPECT_EQ(filesIn(pack.path() / "sound"), std::vector<std::string>{"s.ogg"});
}

}  // namespace
}  // namespace bake
