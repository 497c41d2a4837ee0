/*
 * Paints trees, pines, peaks and hedges as shaded bodies. Each public painter turns its tile into
 * anchors, most of them a little astray, and describes a body as a function from an offset to a
 * tone; paintBody turns that into colours, an outline and a height. Within a tile the painters go
 * from back to front, so that nearer bodies lie over farther ones. Variety comes from chance and
 * noise at a place, so nothing is carried from one tile to the next.
 */
#include "maps/scenery.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "picture/noise.h"

namespace bake {
namespace {

constexpr int kTreeHeight = 5;
constexpr double kOutline = -1.75;

/// A place on the map, near a fixed place in its tile.
struct Anchor {
    int x;
    int y;

    double luck(int purpose) const { return chance(x, y, purpose); }
};

// Strays by up to `play` pixels each way: a play of 2 scales the chance to 0 to 4 and takes off 2,
// and a play of 0 stays put. Adding `x` to the purpose lets two anchors of one tile stray
// differently.
Anchor anchorIn(int column, int row, int x, int y, int play) {
    const auto stray = [&](int purpose) {
        return static_cast<int>(chance(column, row, purpose + x) * (2 * play + 1)) - play;
    };
    return {column * kTileSize + x + stray(1), row * kTileSize + y + stray(2)};
}

/// Paints a body with a dark outline. `tone(dx, dy)` is how light it is, or nothing outside it.
template <class Tone>
void paintBody(Painting& painting, Anchor at, Box around, const Material& material, int height, Tone tone) {
    // The outline lies outside the body, so the box needs a spare pixel wherever an outline is
    // wanted. Right and lower rims are tested first and come out darker, since the light is from
    // the upper left. `tone` is asked again for neighbours, so it must give the same answer for
    // the same offset; a tone of 0 still counts as inside.
    forEachIn(around, [&](int dx, int dy) {
        if (const std::optional<double> lighter = tone(dx, dy)) {
            painting.put(at.x + dx, at.y + dy, material.shade(*lighter), height);
        } else if (tone(dx - 1, dy) || tone(dx, dy - 1)) {
            painting.put(at.x + dx, at.y + dy, material.shade(kOutline), height);
        } else if (tone(dx + 1, dy) || tone(dx, dy + 1)) {
            painting.put(at.x + dx, at.y + dy, material.shade(kOutline + 0.5), height);
        }
    });
}

double inSteps(double tone, double step) {
    return std::round(tone / step) * step;
}

/// A crown of leaves: a ball of round clumps, each lit like the whole.
void paintCrown(Painting& painting, Anchor at, double radius, const Material& leaves) {
    struct Clump {
        double x, y;
    };
    constexpr int kOuterClumps = 8;
    std::vector<Clump> clumps;
    for (int i = 0; i < kOuterClumps; ++i) {
        const double turn = 2 * std::numbers::pi * (i + at.luck(1)) / kOuterClumps;
        const double reach = radius * (0.56 + 0.12 * at.luck(10 + i));
        clumps.push_back({reach * std::cos(turn), 0.86 * reach * std::sin(turn)});
    }
    // Order decides overlap, because the tone below takes the first clump that covers a pixel.
    // After the reversal the list runs from the uppermost clump down, with the two inner ones
    // third and sixth, so they are partly hidden by the clumps above them.
    std::ranges::sort(clumps, std::greater{}, &Clump::y);
    clumps.insert(clumps.begin() + kOuterClumps / 2, {radius * 0.2, radius * 0.12});
    clumps.insert(clumps.end() - 2, {-radius * 0.22, -radius * 0.12});
    std::ranges::reverse(clumps);

    const double size = radius * 0.44;
    const int reach = static_cast<int>(radius) + 3;
    const double own = at.luck(2) > 0.7 ? 0.25 : 0;
    paintBody(painting, at, {-reach, -reach, 2 * reach, 2 * reach}, leaves, kTreeHeight,
              [&](int dx, int dy) -> std::optional<double> {
                  for (const Clump& clump : clumps) {
                      const double u = (dx - clump.x) / size;
                      const double v = (dy - clump.y) / size;
                      if (u * u + v * v > 1) continue;
                      const double rustle = 0.45 * (chance((at.x + dx) / 2, at.y + dy) - 0.5);
                      // The terms in dx and dy light the crown as one ball, those in u and v light
                      // each clump as a smaller one. The rustle shifts this by at most 0.225,
                      // enough to fray the edges between steps.
                      return own + inSteps(-(0.5 * dx + 0.85 * dy) / radius - 0.35 * u - 0.6 * v + rustle, 0.5);
                  }
                  return std::nullopt;
              });
}

void paintTrunk(Painting& painting, Anchor foot, int length) {
    paintBody(painting, foot, {-4, -length, 8, length + 2}, painting.plan().legend.material("bark"), 2,
              [&](int dx, int dy) -> std::optional<double> {
                  // The lowest row is five pixels wide and the others three, so the trunk spreads
                  // at the ground. Higher than three rows up it is evenly dark, in the shade of
                  // what grows above.
                  const int half = dy == 0 ? 2 : 1;
                  if (dy > 0 || std::abs(dx) > half) return std::nullopt;
                  return dy < -3 ? -1 : -0.6 * dx;
              });
}

void paintTree(Painting& painting, Anchor foot, double radius, const Material& leaves) {
    // The trunk goes first, so that the crown covers its top. With a radius of 10 the crown's
    // centre is 13 pixels above the foot.
    paintTrunk(painting, foot, 7);
    paintCrown(painting, {foot.x, foot.y - 3 - static_cast<int>(radius)}, radius, leaves);
}

void paintPine(Painting& painting, Anchor foot, const Material& needles) {
    constexpr int kTier = 6;
    const int tall = 17 + static_cast<int>(foot.luck(1) * 8);
    paintTrunk(painting, foot, 4);
    paintBody(painting, {foot.x, foot.y - 3}, {-11, -tall - 2, 22, tall + 4}, needles, kTreeHeight,
              [&](int dx, int dy) -> std::optional<double> {
                  // The boughs hang lowest in front, and end in points.
                  const int down = tall + dy + std::abs(dx) / 3 - (dx & 1);
                  if (down < 0 || down >= tall) return std::nullopt;
                  // Counts rows within a tier so that the lowest row ends a whole one: for `down`
                  // of tall - 1 this gives 5. Adding 24 keeps the sum from going below 0, which
                  // holds only while `tall` is at most 24, as it is here.
                  const int inTier = (down + kTier * 4 - tall) % kTier;
                  // Widens down the tree and again within each tier. At a height of 20, row 19
                  // ends a tier and reaches 8.4 pixels, while row 14 starts it and reaches 4.4.
                  const double half = 0.2 + 6.0 * down / tall + 0.5 * inTier * std::min(1.0, down / 6.0);
                  if (std::abs(dx) > half) return std::nullopt;
                  const double underBough = inTier == 0 && down > 3 ? -1 : inTier >= 4 ? 0.4 : 0;
                  return inSteps(underBough - 0.9 * dx / (half + 1), 0.5);
              });
}

void paintPeak(Painting& painting, Anchor foot, int half, int tall, const Material& rock) {
    const auto jag = [&](double along, int purpose) { return noise(along / 3.5, foot.x + foot.y * 7, purpose) - 0.5; };
    paintBody(painting, foot, {-half - 4, -tall - 2, 2 * half + 8, tall + 6}, rock, 7,
              [&](int dx, int dy) -> std::optional<double> {
                  const double down = (tall + dy) / static_cast<double>(tall);
                  // Leaving above the tip also keeps a negative number out of the power below. The
                  // base is curved: it ends two rows below the foot in the middle, but one row
                  // above it at 12 pixels to the side.
                  if (down < 0 || dy > 2 - std::abs(dx) / 4) return std::nullopt;
                  // The raggedness grows with `down`, so the tip stays sharp. Each flank has its
                  // own purpose and so its own edge.
                  if (std::abs(dx) > 0.8 + half * std::pow(down, 0.8) + 4 * down * jag(dy, dx < 0 ? 1 : 2))
                      return std::nullopt;
                  const bool lit = dx < 2 * down + 8 * down * jag(dy, 3);
                  // Dividing by the depth makes the gullies fan out from the tip and widen towards
                  // the foot.
                  const double gully = jag(dx / (0.25 + down) * 1.3 + 40, 4) > 0.15 ? -0.5 : 0;
                  return (lit ? 1 : -0.5) + gully - inSteps(0.6 * down, 0.25);
              });
}

}  // namespace

void paintCrag(Painting& painting, int column, int row) {
    const Material& rock = painting.plan().part(painting.plan().tile(column, row), 0);
    // The big peak takes one side and the small one the other, three pixels further front.
    const bool left = chance(column, row, 5) < 0.5;
    paintPeak(painting, anchorIn(column, row, left ? 10 : 14, 18, 1), 13,
              21 + static_cast<int>(chance(column, row) * 7), rock);
    paintPeak(painting, anchorIn(column, row, left ? 18 : 6, 21, 1), 7, 11, rock);
}

void paintWood(Painting& painting, int column, int row) {
    const Plan& plan = painting.plan();
    const Tile& tile = plan.tile(column, row);
    const auto leaves = [&](Anchor at) -> const Material& {
        // The slow noise gathers the second kind of leaves into groves, and luck scatters single
        // trees at their edges. The tile therefore needs two parts.
        return plan.part(tile, noise(at.x / 40.0, at.y / 40.0, 6) + 0.4 * at.luck(3) > 0.85 ? 1 : 0);
    };
    // A smaller tree fills the gap where four meet.
    const auto wooded = [&](int dx, int dy) { return plan.tile(column + dx, row + dy).shape == Shape::Wood; };
    // Only the lower left tile of the four paints the gap, so it is filled once. It comes before
    // the tile's own tree, which stands nearer.
    if (wooded(1, 0) && wooded(0, -1) && wooded(1, -1)) {
        const Anchor gap = anchorIn(column, row, 24, 10, 3);
        paintTree(painting, gap, 9.5, leaves(gap));
    }
    const Anchor foot = anchorIn(column, row, 12, 21, 2);
    paintTree(painting, foot, 10 + 2.5 * foot.luck(4), leaves(foot));
}

void paintOrchard(Painting& painting, int column, int row) {
    constexpr int kFruit[][2] = {{-5, -13}, {1, -16}, {4, -11}, {-2, -9}};
    const Tile& tile = painting.plan().tile(column, row);
    const Material& fruit = painting.plan().part(tile, 1);
    const Anchor foot = anchorIn(column, row, 12, 21, 0);
    paintTree(painting, foot, 8.8, painting.plan().part(tile, 0));
    for (const auto& [dx, dy] : kFruit) {
        if (foot.luck(dx) < 0.2) continue;
        const int x = foot.x + dx + (foot.luck(dy) < 0.5 ? -1 : 0);
        // Tinting keeps the crown's height under the fruit. The four pixels get tones 1, 0, 0 and
        // -1, from the upper left to the lower right.
        forEachIn({0, 0, 2, 2}, [&](int u, int v) { painting.tint(x + u, foot.y + dy + v, fruit.shade(1 - u - v)); });
    }
}

void paintBushes(Painting& painting, int column, int row) {
    const Plan& plan = painting.plan();
    const Material& leaves = plan.part(plan.tile(column, row), 0);
    if (plan.tile(column - 1, row).shape != Shape::Bushes && plan.tile(column + 1, row).shape != Shape::Bushes) {
        paintCrown(painting, anchorIn(column, row, 13, 9, 0), 9.5, leaves);
        paintCrown(painting, anchorIn(column, row, 7, 16, 1), 6.5, leaves);
        paintCrown(painting, anchorIn(column, row, 17, 17, 1), 6, leaves);
        return;
    }
    // Side by side they are clipped into two hedges, which wind along the slope.
    for (const int y : {6, 18}) {
        const Anchor hedge = anchorIn(column, row, 0, y, 0);
        const auto open = [&](int dx) { return plan.tile(column + dx, row).shape != Shape::Bushes; };
        paintBody(painting, hedge, {0, -9, kTileSize, 18}, leaves, 3, [&](int dx, int dy) -> std::optional<double> {
            const int x = hedge.x + dx;
            // The hedge narrows only where the neighbour is no bush: at an open west end its half
            // width is 0 at dx 0, half its full size at 1 and full from 4 on. Elsewhere it runs on
            // into the next tile, as its curve follows the map's x.
            const double toEnd = std::min(open(-1) ? dx : 9, open(1) ? kTileSize - 1 - dx : 9);
            const double half = (3.4 + 1.6 * noise(x / 3.0, hedge.y)) * std::sqrt(std::clamp(toEnd / 4, 0.0, 1.0));
            const double across = dy - 1.6 * std::sin(x / 17.0 + row * 0.5);
            // The equal sign matters at an open end, where `half` is 0: such pixels leave here,
            // before the division.
            if (std::abs(across) >= half) return std::nullopt;
            return inSteps(0.15 - 0.9 * across / half + 0.8 * (chance(x / 2, hedge.y + dy) - 0.5), 0.5);
        });
    }
}

void paintPines(Painting& painting, int column, int row) {
    const Material& needles = painting.plan().part(painting.plan().tile(column, row), 0);
    paintPine(painting, anchorIn(column, row, 17, 14, 2), needles);
    paintPine(painting, anchorIn(column, row, 7, 21, 2), needles);
}

}  // namespace bake
