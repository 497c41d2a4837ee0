/*
 * Models the hills as a height field and then lights it. paintHills settles which hill tile, if
 * any, covers each map tile, has reliefAt turn that into a height for each pixel, and colours only
 * once the heights are known, since a pixel's light comes from the heights of its four neighbours.
 * The tile travels with the height, because its parts supply the turf and the bare earth.
 */
#include "maps/hills.h"

#include <cmath>

#include "picture/noise.h"

namespace bake {
namespace {

constexpr double kRoughness = 2.5;
constexpr double kFoot = 0.36;    ///< the share that hill tiles have in a pixel at the foot of the slope
constexpr double kScarp = -0.55;  ///< a slope that falls more steeply to the south than this is bare earth

struct Relief {
    const Tile* tile = nullptr;
    double height = 0;
};

bool isHill(const Plan& plan, int column, int row) {
    return plan.tile(column, row).shape == Shape::Hill;
}

/// The hill on a tile. One runs on under a crag or a prop that has hills all along a side.
const Tile* hillOn(const Plan& plan, int column, int row) {
    const Tile& tile = plan.tile(column, row);
    if (tile.shape != Shape::Crag && tile.shape != Shape::Prop) return tile.shape == Shape::Hill ? &tile : nullptr;
    const Tile* hill = nullptr;
    int count = 0;
    // Three hills anywhere among the neighbours are enough, in line or not, and the last one
    // visited lends its materials.
    forEachIn({column - 1, row - 1, 3, 3}, [&](int x, int y) {
        if (!isHill(plan, x, y)) return;
        hill = &plan.tile(x, y);
        ++count;
    });
    return count >= 3 ? hill : nullptr;
}

// Steep at the foot and level at the top: a share of 0.36 gives 0, 0.61 gives 0.75, and 0.86 or
// more gives 1.
double rise(double share) {
    const double up = std::clamp((share - kFoot) / 0.5, 0.0, 1.0);
    return up * (2 - up);
}

Relief reliefAt(const Raster<const Tile*>& hills, int x, int y) {
    if (!hills.at(x / kTileSize, y / kTileSize) &&
        isUniformAround(x, y, [&](int column, int row) { return hills.at(column, row); }))
        return {};
    Relief relief;
    double lower = 0;
    double upper = 0;
    for (const auto& [column, row, weight] : sharesAt(x, y, kRoughness)) {
        if (!hills.at(column, row)) continue;
        relief.tile = hills.at(column, row);
        lower += weight;
        // Only a hill with hills on all four sides counts towards the upper tier, so a lone hill
        // stays low.
        if (hills.at(column - 1, row) && hills.at(column + 1, row) && hills.at(column, row + 1) &&
            hills.at(column, row - 1))
            upper += weight;
    }
    if (lower <= kFoot) return {};
    relief.height = rise(lower) * (5 + 7 * noise(x / 24.0, y / 19.0, 7)) + 7 * rise(upper);
    return relief;
}

}  // namespace

void paintHills(Painting& painting) {
    const Plan& plan = painting.plan();
    Raster<const Tile*> hills(plan.width(), plan.height());
    forEachIn(painting.tiles(), [&](int column, int row) { hills.at(column, row) = hillOn(plan, column, row); });
    Raster<Relief> relief(painting.pixels().width, painting.pixels().height);
    forEachIn(painting.pixels(), [&](int x, int y) { relief.at(x, y) = reliefAt(hills, x, y); });
    forEachIn(painting.pixels(), [&](int x, int y) {
        const Relief& here = relief.at(x, y);
        if (!here.tile || painting.heightAt(x, y) < 0) return;
        // Ground that rises to the east or south faces the light, which comes from the north-west.
        const double east = (relief.at(x + 1, y).height - relief.at(x - 1, y).height) / 2;
        const double south = (relief.at(x, y + 1).height - relief.at(x, y - 1).height) / 2;
        const double blades = chance(x, y / 2) - 0.5;
        const double light = std::clamp(1.2 * east + 1.2 * south, -1.0, 0.7) + 0.02 * here.height + 0.35 * blades;

        const Material& turf = plan.part(*here.tile, 0);
        Colour colour = turf.shade(std::round(light * 2) / 2);
        if (south + 0.35 * (chance(x, 0) - 0.5) < kScarp) colour = plan.part(*here.tile, 1).at(x, y, 0.8 * east);
        if (!relief.at(x, y + 1).tile || !relief.at(x + 1, y).tile) colour = turf.shade(-1.5);
        if (!relief.at(x, y - 1).tile || !relief.at(x - 1, y).tile) colour = turf.shade(-0.75);
        // The painting gets only a coarse height, so on ground at 0 a hill's shadow reaches three
        // pixels at most, however high its relief.
        painting.put(x, y, colour, here.height > 1 ? 3 : 0);
    });
}

}  // namespace bake
