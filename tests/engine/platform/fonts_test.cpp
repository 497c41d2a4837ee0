#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/assets.h"
#include "engine/platform/font.h"
#include "support/paths.h"

using namespace engine;

namespace {

// A copy of the pack's font over the old one first shrinks it to nothing; a game playing meanwhile has to go on.
TEST(OutlineFont, DrawsOnWhenItsFileShrinksUnderIt) {
    const support::TempDir pack;
    const auto file = pack.path() / Font::kDefaultFile;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(support::packDir() / Font::kDefaultFile, file);
    assets::setRoot(pack.path());
    Font::clearCache();
    const auto font = Font::outline(Font::kDefaultFile, 20);
    ASSERT_GT(font->width("Quorvalent"), 0);

    std::filesystem::resize_file(file, 0);
    // Glyphs that nothing has measured or drawn yet lie in parts of the file that were never read.
    const std::string unseen = "骑士的盾牌 ÆØÅ";
    EXPECT_TRUE(font->hasGlyphs(unseen));
    EXPECT_GT(font->width(unseen), 0);
    EXPECT_NE(font->render(unseen, {2, 2}), nullptr);
    Font::clearCache();
    assets::setRoot(support::packDir());
}

}  // namespace
