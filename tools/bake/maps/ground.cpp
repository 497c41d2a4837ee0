/*
 * Paints the ground of a map. Tiles without a ground of their own first take one from their
 * neighbours; then each pixel gets the ground with the most weight around it, which loosens the
 * square borders of the tiles. From those grounds come the distances from the shore and the
 * scattered marks, and only then the colours, which look at nearby pixels for banks, foam, kerbs
 * and rims. Ground with a bank gets a height below zero and other ground gets 0, which paintBlocks
 * uses to decide where rails go.
 */
#include "maps/ground.h"

#include <cmath>

#include "picture/noise.h"

namespace bake {
namespace {

using Grounds = Raster<const Material*>;

constexpr double kRoughness = 3.5;
constexpr int kOpenWater = 30;  ///< pixels from the shore at which water is at its darkest
constexpr int kMarkCell = 12;   ///< at most one mark lies in a square of this size

/// The ground that most of a tile's neighbours have, dry land before water.
const Material* commonestAround(const Grounds& grounds, int column, int row) {
    const Material* best = nullptr;
    int bestVotes = 0;
    const Box around{column - 1, row - 1, 3, 3};
    forEachIn(around, [&](int x, int y) {
        const Material* candidate = grounds.at(x, y);
        if (!candidate) return;
        // The nine tiles can add 14 votes at most, so these steps of 100 decide first: a single
        // dry tile at a corner, if it is not aloof, has 201 and beats water on all other sides.
        int votes = candidate->bank > 0 ? 0 : candidate->aloof ? 100 : 200;
        forEachIn(around, [&](int u, int v) {
            votes += grounds.at(u, v) != candidate ? 0 : u == column || v == row ? 2 : 1;
        });
        if (votes <= bestVotes) return;
        best = candidate;
        bestVotes = votes;
    });
    return best;
}

Grounds groundsOfTiles(const Painting& painting) {
    const Plan& plan = painting.plan();
    Grounds grounds(plan.width(), plan.height());
    forEachIn(painting.tiles(), [&](int column, int row) {
        const std::string& name = plan.tile(column, row).ground;
        if (!name.empty()) grounds.at(column, row) = &plan.legend.material(name);
    });
    for (bool spreading = true; spreading;) {
        spreading = false;
        // Each round reads from a copy, so grounds spread evenly by one tile at a time, whatever
        // the order in which tiles are visited.
        const Grounds known = grounds;
        forEachIn(painting.tiles(), [&](int column, int row) {
            if (known.at(column, row)) return;
            grounds.at(column, row) = commonestAround(known, column, row);
            spreading |= grounds.at(column, row) != nullptr;
        });
    }
    // Spreading reaches every tile if it starts anywhere, so an empty corner means that no tile
    // names a ground. The grounds returned hold no null.
    if (!grounds.at(0, 0)) throw std::runtime_error("a map needs at least one tile with a ground of its own");
    return grounds;
}

const Material* groundOfPixel(const Plan& plan, const Grounds& tiles, int x, int y) {
    const Material* best = tiles.at(x / kTileSize, y / kTileSize);
    // Laid ground keeps the straight edges of its tiles, and below it is no candidate for the
    // pixels of others. Where all tiles around agree there is nothing to weigh.
    if (best->laid || isUniformAround(x, y, [&](int column, int row) { return tiles.at(column, row); })) return best;

    // A bridge hardly counts, or its water would eat into the road at its ends.
    auto shares = sharesAt(x, y, kRoughness);
    for (Share& share : shares) {
        if (plan.tile(share.column, share.row).shape == Shape::Bridge) share.weight *= 0.05;
    }
    double bestWeight = 0;
    for (const Share& share : shares) {
        const Material* candidate = tiles.at(share.column, share.row);
        if (candidate->laid || (candidate == best && bestWeight > 0)) continue;
        // With shares of 0.4 grass, 0.35 water and 0.25 shallows, grass gets 0.4 but water 0.35 +
        // 0.6 * 0.25 = 0.5, so the pixel becomes water.
        double weight = 0;
        for (const Share& other : shares) {
            const Material* ground = tiles.at(other.column, other.row);
            // Water and shallows side together, so that the shore line runs smoothly past both.
            weight += other.weight * (ground == candidate                              ? 1
                                      : ground->wet == candidate->wet && !ground->laid ? 0.6
                                                                                       : 0);
        }
        if (weight <= bestWeight) continue;
        best = candidate;
        bestWeight = weight;
    }
    return best;
}

class GroundPainter {
public:
    explicit GroundPainter(Painting& painting)
        : painting_(painting),
          plan_(painting.plan()),
          grounds_(painting.pixels().width, painting.pixels().height),
          offshore_(painting.pixels().width, painting.pixels().height),
          lighter_(painting.pixels().width, painting.pixels().height) {}

    void paint() {
        const Grounds tiles = groundsOfTiles(painting_);
        forEachIn(painting_.pixels(), [&](int x, int y) { grounds_.at(x, y) = groundOfPixel(plan_, tiles, x, y); });
        measureOffshore();
        forEachIn({0, 0, painting_.pixels().width / kMarkCell, painting_.pixels().height / kMarkCell},
                  [&](int column, int row) { strewMark(column, row); });
        forEachIn(painting_.pixels(), [&](int x, int y) {
            const Material& ground = *grounds_.at(x, y);
            if (ground.bank > 0) {
                // A bank of 1 gives -1, so even the shallowest sunken ground lies below zero.
                painting_.put(x, y, sunkenColour(ground, x, y), -(ground.bank + 1) / 2);
            } else {
                painting_.put(x, y, landColour(ground, x, y), 0);
            }
        });
    }

private:
    /// Two sweeps, down and up, find how far each wet pixel is from land.
    void measureOffshore() {
        const Box all = painting_.pixels();
        forEachIn(all, [&](int x, int y) {
            // Banks count as shore, like land. Other water starts at the greatest distance, which
            // the sweeps can only lower.
            offshore_.at(x, y) = grounds_.at(x, y)->wet && bankRow(x, y) < 0 ? kOpenWater : 0;
        });
        const auto relax = [&](int x, int y, int back) {
            offshore_.at(x, y) =
                std::min({offshore_.at(x, y), offshore_.at(x + back, y) + 1, offshore_.at(x, y + back) + 1,
                          offshore_.at(x - 1, y + back) + 1.4, offshore_.at(x + 1, y + back) + 1.4});
        };
        // This relies on rows being visited from the top and pixels from the left: the first sweep
        // carries distances south and east, and the second, mirrored, north and west. A straight
        // step costs 1 and a diagonal one 1.4.
        forEachIn(all, [&](int x, int y) { relax(x, y, -1); });
        forEachIn(all, [&](int x, int y) { relax(all.width - 1 - x, all.height - 1 - y, 1); });
    }

    void strewMark(int column, int row) {
        const int left = column * kMarkCell + static_cast<int>(chance(column, row, 1) * 8);
        const int top = row * kMarkCell + static_cast<int>(chance(column, row, 2) * 9);
        const Material* ground = grounds_.at(left, top);
        // Marks gather in drifts, and a ground that names more of them has more.
        const double pick = chance(column, row, 3) * (2 + 12 * noise(column / 4.0, row / 4.0, 3));
        // A chance of 0.25 and a noise of 0.5 make 0.25 * 8 = 2: a ground with three marks gets
        // its third, and one with two stays bare.
        if (pick >= static_cast<double>(ground->marks.size())) return;

        const Mark& mark = ground->marks[static_cast<size_t>(pick)];
        for (int y = 0; y < std::ssize(mark); ++y) {
            for (int x = 0; x < std::ssize(mark[y]); ++x) {
                // The five letters stand for -1, -0.5, 0, 0.5 and 1. Other letters are skipped,
                // and a mark is cut off where another ground begins.
                const size_t step = std::string_view("=-.+#").find(mark[y][x]);
                if (step == std::string_view::npos || grounds_.at(left + x, top + y) != ground) continue;
                lighter_.at(left + x, top + y) = (static_cast<double>(step) - 2) / 2;
            }
        }
    }

    /// How far down the bank under the land to its north a pixel is; -1 if it is on no bank.
    int bankRow(int x, int y) const {
        const Material& ground = *grounds_.at(x, y);
        // With a bank of 4, the pixel right under the land is row 0 and the fourth one down is row
        // 3; the fifth finds no land within reach.
        for (int up = 1; up <= ground.bank; ++up) {
            const Material& above = *grounds_.at(x, y - up);
            // A beach slopes into the water.
            if (above.bank == 0) return ground.wet && above.level <= ground.level + 1 ? -1 : up - 1;
        }
        return -1;
    }

    Colour sunkenColour(const Material& ground, int x, int y) const {
        if (const int down = bankRow(x, y); down >= 0) {
            return plan_.legend.material("bank").at(x, y, 0.25 - 1.25 * down / ground.bank);
        }
        if (!ground.wet) return ground.at(x, y, lighter_.at(x, y));

        const double offshore = offshore_.at(x, y);
        const double surge = noise(x / 7.0, y / 7.0, 4);
        const Material& foam = plan_.legend.material("foam");
        if (offshore < 0.7 + 1.6 * surge) return foam.shade(0);
        // The dither breaks up the bands of equal distance. The root below makes water darken
        // fastest near the shore: at 7.5 of the 30 pixels, half of the change is done.
        const double depth = (offshore + 3 * ditherThreshold(x, y)) / kOpenWater;
        const double lighter = lighter_.at(x, y) + 0.5 - 0.75 * std::sqrt(depth);
        Colour water = ground.at(x, y, lighter);
        // Shallows shelve into deep water.
        for (const auto& [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}}) {
            const Material& near = *grounds_.at(x + dx, y + dy);
            // Mixed from the ground's own colour and not from `water`, so several such neighbours
            // do not add up.
            if (near.wet && &near != &ground) water = mix(ground.at(x, y, lighter), near.at(x, y, lighter), 0.35);
        }
        const bool breaker = std::abs(offshore - 3.5 - 2 * surge) < 0.55 && noise(x / 9.0, y / 9.0, 5) > 0.45;
        return breaker ? mix(water, foam.shade(0), 0.5) : water;
    }

    Colour landColour(const Material& ground, int x, int y) const {
        constexpr double kKerbProfile[] = {-1.25, 0.5, 0, -0.75};
        // Looks one pixel further out each round, so the first lower ground found tells how far in
        // from the edge the pixel lies. Beyond four pixels the kerb ends and the ground's own
        // texture begins.
        for (int inset = 0; inset < std::ssize(kKerbProfile) && !ground.kerb.empty(); ++inset) {
            const auto lower = [&](int dx, int dy) {
                return grounds_.at(x + dx * (inset + 1), y + dy * (inset + 1))->level < ground.level;
            };
            const bool level = lower(0, -1) || lower(0, 1);
            if (!level && !lower(-1, 0) && !lower(1, 0) && !lower(-1, -1) && !lower(1, 1) && !lower(1, -1) &&
                !lower(-1, 1))
                continue;
            const bool joint = inset > 0 && (level ? x : y) % 12 == 11;
            return plan_.legend.material(ground.kerb).shade(joint ? -0.5 : kKerbProfile[inset]);
        }
        return ground.at(x, y, lighter_.at(x, y) + lip(ground, x, y));
    }

    /// Light on the upper left rim of a higher ground; shade on its other rim and on the ground under it.
    double lip(const Material& ground, int x, int y) const {
        const auto rise = [&](int dx, int dy) { return grounds_.at(x + dx, y + dy)->level - ground.level; };
        // The order settles corners: a pixel with lower ground both to its south and to its north
        // or west is shaded, not lit.
        if (rise(0, 1) < 0 || rise(1, 0) < 0) return ground.laid ? -1 : -0.5;
        if (rise(0, -1) < 0 || rise(-1, 0) < 0) return ground.laid ? 0.75 : 0.25;
        if (rise(0, -1) > 0 || rise(-1, 0) > 0) return -0.5;
        return rise(0, -2) > 0 || rise(0, 1) > 0 || rise(1, 0) > 0 ? -0.25 : 0;
    }

    Painting& painting_;
    const Plan& plan_;
    Grounds grounds_;
    Raster<double> offshore_;
    Raster<double> lighter_;
};

}  // namespace

void paintGround(Painting& painting) {
    GroundPainter(painting).paint();
}

}  // namespace bake
