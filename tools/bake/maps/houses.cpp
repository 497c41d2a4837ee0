/*
 * Cuts the house tiles of a plan into rectangles and paints each as a front, a roof and their
 * fittings. findHouses works in tiles, and paintHouse turns one of its boxes into pixels. The roof
 * ends exactly where the front begins, at the eaves, and dormers and chimney come last because
 * they stand on the roof.
 */
#include "maps/houses.h"

namespace bake {
namespace {

// In tiles, for width and height alike; a longer run of one letter is split into several houses.
constexpr int kLongestHouse = 6;
constexpr int kFrontHeight = 16;
constexpr int kRoofOverhang = 3;
constexpr int kHouseHeight = 8;

bool allHave(const Plan& plan, const Raster<int>& taken, Box box, char letter) {
    bool all = box.x + box.width <= plan.width() && box.y + box.height <= plan.height();
    forEachIn(box, [&](int column, int row) { all &= plan.letter(column, row) == letter && !taken.at(column, row); });
    return all;
}

void paintFront(Painting& painting, Box front, const Material& wall) {
    const Material& timber = painting.plan().legend.material("timber");
    const Material& footing = painting.plan().legend.material("masonry");
    forEachIn(front, [&](int x, int y) {
        const int fromSide = std::min(x - front.x, front.x + front.width - 1 - x);
        const int fromFoot = front.y + front.height - 1 - y;
        const double eaves = y - front.y < 3 ? -1 : 0;
        Colour colour = wall.at(x, y, eaves);
        // Posts two pixels wide straddle each tile border, such as x = 47 and 48, so they fall
        // between the doors and windows.
        if (fromSide < 3 || (x + 1) % kTileSize < 2) colour = timber.shade(eaves - 0.5);
        if (fromFoot < 3) colour = footing.at(x, y);
        if (fromSide == 0 || fromFoot == 0) colour = timber.shade(-2);
        // The height falls from 8 in the top three rows to 3 in the bottom row, so the wall's
        // shadow shortens towards its foot.
        painting.put(x, y, colour, kHouseHeight - (y - front.y) / 3);
    });
}

/// A hipped roof: each pixel lies on the slope of the nearest eaves.
void paintRoof(Painting& painting, Box roof, const Material& material) {
    struct Slope {
        double distance;
        double lighter;
        bool sideways;
    };
    forEachIn(roof, [&](int x, int y) {
        const int u = x - roof.x;
        const int v = y - roof.y;
        const int fromRight = roof.width - 1 - u;
        const int fromBottom = roof.height - 1 - v;
        // The factors push the ridge north, so that more of the south slope shows. On a roof 35
        // pixels high, row 13 is 20.8 from the north and 21 from the south, and row 14 already
        // belongs to the south slope.
        std::array<Slope, 4> slopes = {{{v * 1.6, 0.75, false},
                                        {u * 1.3, 0.5, true},
                                        {fromRight * 1.3, -0.9, true},
                                        {fromBottom * 1.0, -0.1, false}}};
        std::ranges::sort(slopes, {}, &Slope::distance);

        const Slope& slope = slopes.front();
        // Swapping the coordinates turns the texture by a quarter, so that it follows the eaves on
        // the side slopes too.
        double lighter = slope.lighter + (slope.sideways ? material.texture(v, u) : material.texture(u, v));
        // Where two slopes are almost equally near lies a ridge or a hip, which gets a plain light
        // line instead of texture.
        if (slopes[1].distance - slope.distance < 1.7) lighter = std::max(slope.lighter, slopes[1].lighter) + 0.5;
        if (std::min({u, v, fromRight, fromBottom}) == 0) lighter = -2;
        painting.put(x, y, material.shade(lighter), kHouseHeight);
    });
}

}  // namespace

std::vector<Box> findHouses(const Plan& plan) {
    std::vector<Box> houses;
    Raster<int> taken(plan.width(), plan.height());
    forEachIn({0, 0, plan.width(), plan.height()}, [&](int column, int row) {
        if (plan.tile(column, row).shape != Shape::House || taken.at(column, row)) return;
        const char letter = plan.letter(column, row);
        Box house{column, row, 1, 1};
        while (house.width < kLongestHouse && allHave(plan, taken, {column + house.width, row, 1, 1}, letter))
            ++house.width;
        // The width is settled first, and then only whole rows are added. Four equal letters above
        // a row of three give a house four wide and one high.
        while (house.height < kLongestHouse &&
               allHave(plan, taken, {column, row + house.height, house.width, 1}, letter))
            ++house.height;
        forEachIn(house, [&](int x, int y) { taken.at(x, y) = 1; });
        houses.push_back(house);
    });
    return houses;
}

void paintHouse(Painting& painting, const Props& props, Box tiles) {
    const Plan& plan = painting.plan();
    const Tile& tile = plan.tile(tiles.x, tiles.y);
    const Box plot{tiles.x * kTileSize, tiles.y * kTileSize, tiles.width * kTileSize, tiles.height * kTileSize};
    const int eaves = plot.y + plot.height - kFrontHeight;
    paintFront(painting, {plot.x + 2, eaves, plot.width - 4, kFrontHeight}, plan.part(tile, 1));
    for (int bay = 0; bay < tiles.width; ++bay) {
        // The parity of the column varies the door in houses of even width: four bays have it in
        // bay 2 at an even column and in bay 1 at an odd one.
        const bool door = bay == (tiles.width - (tiles.x % 2)) / 2;
        painting.stand(props.at(door ? "door" : "window"), plot.x + bay * kTileSize, eaves, 0);
    }
    const Box roof{plot.x, plot.y - kRoofOverhang, plot.width, plot.height - kFrontHeight + kRoofOverhang};
    paintRoof(painting, roof, plan.part(tile, 0));
    if (tiles.width > 2 && tiles.height > 2) {
        for (int bay = 1; bay < tiles.width; ++bay)
            painting.stand(props.at("dormer"), plot.x + bay * kTileSize - 7, eaves - 19, kHouseHeight + 2);
    }
    if (tiles.width > 1 && tiles.height > 1) {
        // The roof is at least 48 pixels wide here, which leaves the chimney 12 or more to shift
        // in.
        const int along = static_cast<int>(chance(tiles.x, tiles.y) * (roof.width - 36));
        painting.stand(props.at("chimney"), roof.x + 14 + along, roof.y + roof.height * 2 / 5 - 10, kHouseHeight + 3);
    }
}

}  // namespace bake
