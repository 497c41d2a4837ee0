/*
 * Loads the prop pictures and stands them on the map tile by tile. The painters find pictures by
 * the names in the tile's parts. Where there is a choice, it comes from the tile's place and not
 * from a running generator, so the order of painting does not change it.
 */
#include "maps/props.h"

#include <cmath>

#include "art/gallery.h"

namespace bake {
namespace {

// `luck` must stay below 1: with three parts, 0.7 gives 2.1 and so the last index, 2, while 1
// would read past the end.
const Image& pick(const Props& props, const Tile& tile, double luck) {
    return props.at(tile.parts[static_cast<size_t>(luck * static_cast<double>(tile.parts.size()))]);
}

/// How many tiles with the same letter follow in that direction.
int runFrom(const Plan& plan, int column, int row, int dx, int dy, int limit) {
    // Beyond the map the border's letter goes on without end, so there only the limit stops the
    // count.
    int length = 0;
    while (length < limit &&
           plan.letter(column + dx * (length + 1), row + dy * (length + 1)) == plan.letter(column, row))
        ++length;
    return length;
}

}  // namespace

Props::Props(const std::filesystem::path& sources) {
    const Gallery gallery(sources, "maps/props");
    for (const Output* output : gallery.select([](const Output&) { return true; })) {
        pictures_[output->name] = gallery.draw(*output);
    }
}

const Image& Props::at(const std::string& name) const {
    const auto found = pictures_.find(name);
    if (found == pictures_.end()) throw std::runtime_error("maps/props has no picture \"" + name + "\"");
    return found->second;
}

void paintProp(Painting& painting, const Props& props, int column, int row) {
    const Plan& plan = painting.plan();
    const Image& picture = pick(props, plan.tile(column, row), chance(column, row, 6));
    const int size = std::max(1, picture.width() / kTileSize);
    // In a lone block of two by two, the lower left tile counts 0 west and 0 south and paints; its
    // right neighbour counts 1 west, and 1 % 2 rules it out.
    const bool lowerLeft =
        runFrom(plan, column, row, -1, 0, size) % size == 0 && runFrom(plan, column, row, 0, 1, size) % size == 0;
    if (!lowerLeft) return;
    const int height = picture.bounds().height / 7;
    painting.stand(picture, column * kTileSize, (row + 1) * kTileSize - picture.height(), height);
}

void paintStrewn(Painting& painting, const Props& props, int column, int row) {
    constexpr int kCount = 3;
    for (int i = 0; i < kCount; ++i) {
        const Image& picture = pick(props, painting.plan().tile(column, row), chance(column, row, 7 + i));
        // The fixed offsets keep the three apart, and fmod wraps them back into the tile: 0.5
        // leads to 0.5, 0.1 and 0.74.
        const double across = std::fmod(chance(column, row) + (i == 1 ? 0.6 : 0.12 * i), 1.0);
        const double down = (i + chance(row, column, i)) / kCount;
        painting.stand(picture, column * kTileSize + static_cast<int>(across * (kTileSize - picture.width())),
                       row * kTileSize + static_cast<int>(down * (kTileSize - picture.height())), 0);
    }
}

void paintLine(Painting& painting, const Props& props, int column, int row) {
    constexpr int kHalf = kTileSize / 2;
    const Plan& plan = painting.plan();
    const Tile& tile = plan.tile(column, row);
    const auto joins = [&](int dx, int dy) { return runFrom(plan, column, row, dx, dy, 1) > 0; };
    const auto lay = [&](const std::string& name, Box half) {
        painting.stand(props.at(name).cropped(half), column * kTileSize + half.x, row * kTileSize + half.y, 0);
    };
    const bool across = joins(-1, 0) || joins(1, 0);
    const bool along = joins(0, -1) || joins(0, 1);
    // A line with one neighbour still crosses its whole tile: with only a northern one, the south
    // half is laid too. A tile with no neighbour lies west to east.
    if (joins(0, -1) || (along && !across)) lay(tile.parts.back(), {0, 0, kTileSize, kHalf});
    if (joins(-1, 0) || !along) lay(tile.parts.front(), {0, 0, kHalf, kTileSize});
    if (joins(1, 0) || !along) lay(tile.parts.front(), {kHalf, 0, kHalf, kTileSize});
    if (joins(0, 1) || (along && !across)) lay(tile.parts.back(), {0, kHalf, kTileSize, kHalf});
}

}  // namespace bake
