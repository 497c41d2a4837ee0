/*
 * Feeds frames of plain boxes one after another to a single grid, so that each expected damage is
 * the difference from the frame before; the first frame counts as wholly new.
 */
#include "engine/platform/damage_grid.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr PixelRect kScreen{0, 0, 100, 64};

Canvas frameOf(std::initializer_list<std::pair<PixelRect, Color>> boxes) {
    Canvas canvas;
    for (const auto& [box, color] : boxes) {
        canvas.setClip(box);
        canvas.fill({color});
    }
    return canvas;
}

TEST(DamageGrid, MarksWhereSomethingLeftArrivedOrChangedItsOrder) {
    const std::pair<PixelRect, Color> white{{0, 0, 10, 10}, kWhite}, black{{5, 5, 10, 10}, kBlack};
    DamageGrid grid;
    grid.update(frameOf({white, black}), kScreen);
    EXPECT_THAT(grid.damage(), ElementsAre(PixelRect{0, 0, 100, 32}, PixelRect{0, 32, 100, 32}));

    // The box reaches from x 90 to 100, into the 32-pixel cells that begin at 64 and 96; the
    // screen cuts the last one, which leaves 36 across.
    grid.update(frameOf({{{90, 40, 10, 10}, kWhite}, white, black}), kScreen);
    EXPECT_THAT(grid.damage(), ElementsAre(PixelRect{64, 32, 36, 32}));
    EXPECT_FALSE(grid.touchesDamage(white.first));

    grid.update(frameOf({black, white}), kScreen);
    EXPECT_THAT(grid.damage(), ElementsAre(PixelRect{0, 0, 32, 32}, PixelRect{64, 32, 36, 32}));
}

}  // namespace
