/*
 * Paints bodies made of many tiles, one shape after the other in the order of kBuilds. For each
 * shape, BlockPainter finds the tiles that belong to it, works out which pixels its body covers,
 * and then paints each pixel either as top, with its rail, battlements or bevel, or as the south
 * face below the top. Each step reads what the one before has stored: first tiles_, then body_,
 * which topAt needs. The ground must already be in the painting, since rails and the faces under
 * them depend on the heights found there.
 */
#include "maps/blocks.h"

#include <optional>

namespace bake {
namespace {

enum class Trim { Bevel, Rail, Battlements };

struct Build {
    Shape shape;
    std::optional<double> roughness;  ///< none: square, like its tiles
    int face;                         ///< pixels of south face
    int drop;                         ///< how many of them hang below its tiles
    int height;
    Trim trim;
};

// clang-format off
constexpr Build kBuilds[] = {
    // shape         roughness face drop height trim
    {Shape::Bridge,  {},        4,   4,   1,    Trim::Rail},
    {Shape::Deck,    {},        5,   5,   2,    Trim::Rail},
    {Shape::Hull,    0,        12,  12,   4,    Trim::Rail},
    {Shape::Ledge,   {},       21,   0,   7,    Trim::Bevel},
    {Shape::Rampart, {},        9,   1,   6,    Trim::Battlements},
    {Shape::Cliff,   3.5,      17,   1,   8,    Trim::Bevel},
    {Shape::Wall,    {},       14,   0,   9,    Trim::Bevel},
};
// clang-format on

/// Paints all tiles of one shape.
class BlockPainter {
public:
    BlockPainter(Painting& painting, const Build& build)
        : painting_(painting),
          plan_(painting.plan()),
          build_(build),
          tiles_(plan_.width(), plan_.height()),
          body_(painting.pixels().width, painting.pixels().height) {}

    void paint() {
        const Box all = painting_.pixels();
        forEachIn(painting_.tiles(),
                  [&](int column, int row) { tiles_.at(column, row) = findTileOfShape(column, row); });
        forEachIn(all, [&](int x, int y) { body_.at(x, y) = tileCovering(x, y); });
        // The shape's own pixels must not count as what lay there before, so heights are read from
        // a copy made before the first of them is painted.
        const Painting before = painting_;
        forEachIn(all, [&](int x, int y) {
            if (const Tile* tile = topAt(x, y)) {
                paintTop(*tile, x, y, before);
            } else {
                paintFace(x, y, before);
            }
        });
    }

private:
    const Tile* tileOfShape(int column, int row) const { return tiles_.at(column, row); }

    const Tile* findTileOfShape(int column, int row) const {
        const Tile& tile = plan_.tile(column, row);
        if (tile.shape == build_.shape) return &tile;
        const bool carried = tile.ground.empty() && (tile.shape == Shape::Prop || tile.shape == Shape::House);
        return carried && (build_.shape == Shape::Deck || build_.shape == Shape::Hull) ? deckUnder(column, row)
                                                                                       : nullptr;
    }

    /// A deck runs on under the cargo and cabins beside it, unless they stand on land.
    const Tile* deckUnder(int column, int row) const {
        const Tile* deck = nullptr;
        bool ashore = false;
        forEachIn({-2, -2, 5, 5}, [&](int dx, int dy) {
            const Tile& near = plan_.tile(column + dx, row + dy);
            if (near.shape == build_.shape) deck = &near;
            // Only the tile itself and its eight neighbours can put it ashore, while the deck may
            // lie two tiles away.
            if (dx * dx + dy * dy <= 2 && !near.ground.empty()) ashore |= !plan_.legend.material(near.ground).wet;
        });
        return ashore ? nullptr : deck;
    }

    const Tile* tileCovering(int x, int y) const {
        // Without roughness the body keeps the square outline of its tiles. A roughness of 0 is
        // not the same: it still goes through the shares below.
        if (!build_.roughness || isUniformAround(x, y, [&](int column, int row) { return tileOfShape(column, row); })) {
            return tileOfShape(x / kTileSize, y / kTileSize);
        }
        const Tile* found = nullptr;
        double weight = 0;
        for (const Share& share : sharesAt(x, y, *build_.roughness)) {
            const Tile* tile = tileOfShape(share.column, share.row);
            if (!tile) continue;
            found = tile;
            weight += share.weight;
        }
        return weight > 0.46 ? found : nullptr;
    }

    // The southern rows of the body belong to the face. With a face of 14 and no drop, a body on
    // rows 0 to 31 has its top on rows 0 to 17 and its face on 18 to 31. With a face of 9 and a
    // drop of 1, the face fills rows 24 to 32.
    const Tile* topAt(int x, int y) const {
        return body_.at(x, y + build_.face - build_.drop) ? body_.at(x, y) : nullptr;
    }

    /// How far the top goes on beyond a pixel before `ends` says so, up to `limit`.
    template <class Ends>
    int distanceToRim(int x, int y, int limit, Ends ends) const {
        // Meant for pixels of the top only, as the pixel itself is visited too, at distance -1. A
        // result of 0 means that a neighbour is outside, and `limit` that no rim was found.
        int nearest = limit;
        forEachIn({-limit, -limit, 2 * limit + 1, 2 * limit + 1}, [&](int dx, int dy) {
            const int distance = std::max(std::abs(dx), std::abs(dy)) - 1;
            if (distance < nearest && !topAt(x + dx, y + dy) && ends(x + dx, y + dy)) nearest = distance;
        });
        return nearest;
    }

    bool onLitRim(int x, int y, int depth) const { return !topAt(x - depth, y) || !topAt(x, y - depth); }

    /// Whether people cross a bridge from west to east: towards its dry ends, or else along its longer side.
    bool runsAcross(int column, int row) const {
        const auto reach = [&](int dx, int dy) {
            constexpr int kFar = 8;
            int length = 1;
            while (length < kFar && tileOfShape(column + dx * length, row + dy * length)) ++length;
            const Tile& end = plan_.tile(column + dx * length, row + dy * length);
            const bool wet = end.shape == Shape::None && !end.ground.empty() && plan_.legend.material(end.ground).wet;
            // A dry end weighs as much as eight tiles. In the middle of a bridge of three tiles
            // from a west bank to an east bank, those two sides give 2 + 8 each and the water
            // beside it 1 + 1, so it runs across.
            return length + (wet ? 0 : kFar);
        };
        return reach(-1, 0) + reach(1, 0) > reach(0, -1) + reach(0, 1);
    }

    void paintTop(const Tile& tile, int x, int y, const Painting& before) {
        const Material& top = plan_.part(tile, 0);
        const Material& side = plan_.part(tile, 1);
        if (build_.trim == Trim::Rail && paintRail(side, x, y, before)) return;
        if (build_.trim == Trim::Battlements && paintBattlement(side, x, y)) return;

        const bool turned = build_.shape == Shape::Bridge && runsAcross(x / kTileSize, y / kTileSize);
        double lighter = turned ? top.texture(y, x) : top.texture(x, y);
        if (build_.trim == Trim::Bevel) {
            const int rim = distanceToRim(x, y, 3, [](int, int) { return true; });
            // The outermost pixels form a dark line, but a bright one on the south side, where the
            // top breaks off into the face.
            if (rim == 0) lighter = topAt(x, y + 1) ? -2 : 1.25;
            if (rim == 1 || rim == 2) lighter = onLitRim(x, y, 3) ? 0.75 : 0.25;
        }
        painting_.put(x, y, top.shade(lighter), build_.height);
    }

    /// A rail runs wherever one could fall off.
    bool paintRail(const Material& material, int x, int y, const Painting& before) {
        constexpr double kProfile[] = {-1.25, 1, 0.25, -1};
        constexpr int kWidth = std::ssize(kProfile);
        const int rim = distanceToRim(x, y, kWidth, [&](int u, int v) {
            // The plan is asked and not the painting, as decks and hulls are painted after bridges
            // and have no height yet.
            const Shape beyond = plan_.tile(u / kTileSize, v / kTileSize).shape;
            const bool boarding = build_.shape == Shape::Bridge && (beyond == Shape::Deck || beyond == Shape::Hull);
            return before.heightAt(u, v) < 0 && !boarding;
        });
        if (rim == kWidth) return false;
        const bool upright = !topAt(x - kWidth, y) || !topAt(x + kWidth, y);
        const int along = (upright ? y : x) % 12;
        const double post = rim == 0 ? 0 : along == 5 || along == 6 ? 0.75 : along == 7 ? -0.75 : 0;
        painting_.put(x, y, material.shade(kProfile[rim] + post), build_.height + 1);
        return true;
    }

    bool paintBattlement(const Material& material, int x, int y) {
        constexpr int kWidth = 4;
        const int rim = distanceToRim(
            x, y, kWidth, [&](int u, int v) { return plan_.tile(u / kTileSize, v / kTileSize).shape != Shape::Wall; });
        if (rim == kWidth) return false;
        const bool level = !topAt(x, y - rim - 1) || !topAt(x, y + rim + 1);
        // Five pixels of merlon, then three of gap: on a level stretch x = 2 to 6 stand up and x =
        // 7 to 9 lie low.
        const int along = ((level ? x : y) + 6) % 8;
        const bool merlon = along < 5;
        const double lighter = !merlon                  ? (rim < 2 ? -0.75 : -0.25)
                               : rim == 0 || along == 4 ? -1.25
                               : rim == kWidth - 1      ? -0.25
                                                        : 1;
        painting_.put(x, y, material.shade(lighter), build_.height + (merlon ? 2 : 0));
        return true;
    }

    void paintFace(int x, int y, const Painting& before) {
        // Over land or an earlier block nothing hangs down, so a bridge shows its side only above
        // sunken ground.
        if (build_.trim == Trim::Rail && before.heightAt(x, y) >= 0) return;
        for (int down = 1; down <= build_.face; ++down) {
            // The nearest top pixel to the north owns this pixel. If there is none within the
            // height of the face, the pixel stays as it was.
            const Tile* tile = topAt(x, y - down);
            if (!tile) continue;
            const bool side = !body_.at(x - 1, y - build_.drop) || !body_.at(x + 1, y - build_.drop);
            const double lighter = side || down == build_.face ? -1.75 : -0.1 - 0.7 * down / build_.face;
            // The height drops by one every four rows, so the foot of a wall, 14 rows down, is at
            // 9 - 3 = 6.
            return painting_.put(x, y, plan_.part(*tile, 1).at(x, y, lighter), build_.height - down / 4);
        }
    }

    Painting& painting_;
    const Plan& plan_;
    const Build& build_;
    Raster<const Tile*> tiles_;
    Raster<const Tile*> body_;
};

}  // namespace

void paintBlocks(Painting& painting) {
    // The order counts: a bridge is already in the painting, with a height above zero, when the
    // deck it leads to looks for places that need a rail.
    for (const Build& build : kBuilds) {
        bool present = false;
        forEachIn(painting.tiles(),
                  [&](int column, int row) { present |= painting.plan().tile(column, row).shape == build.shape; });
        if (present) BlockPainter(painting, build).paint();
    }
}

}  // namespace bake
