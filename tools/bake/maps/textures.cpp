/*
 * Describes surfaces as functions from a pixel's place on the map to a tone, where higher is
 * lighter, and finds them by name. Regular masonry goes through stoneAt and bevelled, cracked or
 * rounded surfaces through shardAt, and soft ground starts from mottled. The functions keep no
 * state, and chance supplies their randomness from the place alone, so a pattern runs on across
 * tile borders whatever order pixels are painted in.
 */
#include "maps/textures.h"

#include <cmath>
#include <map>

#include "picture/noise.h"

namespace bake {
namespace {

/// A pixel's place in one stone of a wall or floor laid in courses.
struct Stone {
    int x, y;
    bool lastColumn, lastRow;
    double luck;
};

// Each course shifts by `stagger` more than the one above. With stones of 12 by 8 and a stagger of
// 6, pixel (10, 9) is in course 1 at 16 along, so it is pixel (4, 1) of stone 1. Places must not
// be negative, or the remainders would be too. Luck is drawn per stone, so all its pixels share
// it.
Stone stoneAt(int x, int y, int width, int height, int stagger) {
    const int course = y / height;
    const int along = x + course * stagger;
    return {along % width, y % height, along % width == width - 1, y % height == height - 1,
            chance(along / width, course, width)};
}

// Only the last column and row are joint, so neighbours share a line one pixel wide. The first
// ones catch the light, and luck moves a whole stone by up to half of `variety`.
double bevelled(const Stone& stone, double joint, double variety) {
    if (stone.lastColumn || stone.lastRow) return -joint;
    const double light = stone.x == 0 || stone.y == 0 ? 0.25 : 0;
    return light + (stone.luck - 0.5) * variety;
}

/// A pixel's place in one of the irregular cells that a surface has cracked into.
struct Shard {
    double crack;   ///< how far the cell's border is, in cells
    double facing;  ///< above 0 on the upper left of the cell
    double luck;
};

// Each cell has one point, kept 0.15 away from its sides, and a pixel belongs to the nearest. The
// gap between the nearest and second nearest distance is 0 on a border and grows inwards.
Shard shardAt(double x, double y) {
    double nearest = 9;
    double second = 9;
    Shard shard{};
    for (int row = static_cast<int>(y) - 1; row <= static_cast<int>(y) + 1; ++row) {
        for (int column = static_cast<int>(x) - 1; column <= static_cast<int>(x) + 1; ++column) {
            const double dx = column + 0.15 + 0.7 * chance(column, row, 1) - x;
            const double dy = row + 0.15 + 0.7 * chance(column, row, 2) - y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            // Has to run before `nearest` changes, so that a beaten nearest becomes the second.
            // Distances 0.8, 0.5 and 0.6 leave 0.5 and 0.6, a crack of 0.1.
            second = std::min(second, std::max(distance, nearest));
            if (distance >= nearest) continue;
            nearest = distance;
            shard = {0, dx + dy, chance(column, row, 3)};
        }
    }
    shard.crack = second - nearest;
    return shard;
}

double plain(int, int) {
    return 0;
}

// The weights add up to 1, and the two cuts leave three flat tones. Both noises are stretched
// sideways, so patches are wider than tall.
double mottled(int x, int y) {
    const double patch =
        0.62 * noise(x / 52.0, y / 36.0, 1) + 0.26 * noise(x / 13.0, y / 9.0, 2) + 0.12 * chance(x, y / 2);
    return patch > 0.6 ? 0.25 : patch < 0.38 ? -0.25 : 0;
}

double sward(int x, int y) {
    // A blade is two pixels tall, and odd columns start a row earlier, so that blades do not line
    // up in rows.
    const double blade = chance(x, (y + x % 2) / 2, 13);
    return mottled(x, y) + (blade > 0.93 ? 0.25 : blade < 0.09 ? -0.25 : 0);
}

double grainy(int x, int y) {
    const double grain = chance(x / 2, y, 4);
    // Reads the patches 300 pixels further on, so grainy ground does not repeat those of mottled
    // ground beside it.
    return mottled(x + 300, y) + (grain > 0.96 ? 0.25 : grain < 0.05 ? -0.25 : 0);
}

double wheat(int x, int y) {
    constexpr double kStalk[] = {0.6, 0.3, 0, -0.25, -0.6};
    const double wind = noise(x / 26.0, y / 14.0, 14) - 0.5;
    // A stalk repeats every five rows. Chance moves each column by 0 to 2 rows and every other
    // band of nine columns by 2 more, which breaks up the rows; even columns are fainter.
    return kStalk[(y + static_cast<int>(chance(x, 0) * 3) + x / 9 % 2 * 2) % 5] * (x % 2 ? 1 : 0.4) + 0.6 * wind;
}

double cobbles(int x, int y) {
    const Shard shard = shardAt(x / 7.0, y / 5.5);
    if (shard.crack < 0.14) return -0.45;
    return (shard.facing > 0.3 ? 0.25 : 0) + (shard.luck - 0.6) * 0.3 + (noise(x / 40.0, y / 30.0) - 0.5) * 0.3;
}

double flags(int x, int y) {
    return bevelled(stoneAt(x, y, 12, 8, 6), 0.5, 0.4);
}

double brokenFlags(int x, int y) {
    // Where a flag is missing the ground shows, with a dark rim on the left and top as if it lay
    // deeper.
    if (chance(x / 12, y / 12, 5) > 0.87) return x % 12 == 0 || y % 12 < 2 ? -0.75 : grainy(x, y) - 0.3;
    return shardAt(x / 19.0, y / 16.0).crack < 0.04 ? -0.5 : bevelled(stoneAt(x, y, 12, 12, 0), 0.5, 0.5);
}

double checker(int x, int y) {
    return bevelled(stoneAt(x, y, 12, 12, 0), 0.25, 0) - ((x / 12 + y / 12) % 2) * 0.4;
}

double lozenges(int x, int y) {
    // Both terms are odd and mirror about the middle of 24 pixels, so their sum is even and meets
    // 24 exactly: at (11, 0) it is 1 + 23. That keeps the outline unbroken.
    const int fromCentre = std::abs(2 * (x % 24) - 23) + std::abs(2 * (y % 24) - 23);
    if (fromCentre == 24) return -0.5;
    return fromCentre <= 4 ? -0.5 : fromCentre < 24 ? 0.25 : -0.1;
}

double weave(int x, int y) {
    const int fromCentre = std::abs(x % 8 - 4) + std::abs(y % 8 - 4);
    return fromCentre == 0 ? 0.5 : fromCentre == 4 ? -0.25 : 0;
}

double bricks(int x, int y) {
    return bevelled(stoneAt(x, y, 8, 4, 4), 0.75, 0.6);
}

double ashlar(int x, int y) {
    return bevelled(stoneAt(x, y, 24, 12, 12), 0.75, 0.5) - (shardAt(x / 23.0, y / 13.0).crack < 0.035 ? 0.25 : 0);
}

double logs(int x, int y) {
    // One log from its lit top to the dark gap under it.
    constexpr double kRound[] = {0.25, 0.25, 0, 0, -0.25, -0.75};
    if (x % 72 == 11 || x % 72 == 13) return y % 6 == 5 ? 0 : 0.75;
    return kRound[y % 6] + (stoneAt(x, y, 72, 6, 0).luck - 0.5) * 0.5 - (chance(x / 6, y, 6) > 0.9 ? 0.25 : 0);
}

double boards(int x, int y) {
    const Stone board = stoneAt(x, y, 36, 4, 13);
    if (board.lastRow || board.lastColumn) return -0.6;
    return (board.luck - 0.5) * 0.5 + (chance(x / 5, y, 6) > 0.85 ? 0.25 : 0);
}

double shingles(int x, int y) {
    const Stone tile = stoneAt(x, y, 4, 4, 2);
    if (tile.lastRow) return tile.x == 3 ? -0.25 : -0.6;
    return tile.lastColumn ? -0.3 : (tile.luck - 0.4) * 0.4;
}

double thatch(int x, int y) {
    // Drops about half the columns by a row, so the lower edge of each layer is ragged.
    const int ragged = y + (chance(x, y / 7, 7) > 0.5 ? 1 : 0);
    return ragged % 7 == 6 ? -0.5 : (chance(x, ragged / 7, 8) - 0.5) * 0.5;
}

double steps(int, int y) {
    // Six rows to a step, so a tile of 24 holds four whole ones and the next tile carries on
    // evenly.
    constexpr double kStep[] = {0.5, 0.25, 0.25, 0, -0.75, -0.5};
    return kStep[y % 6];
}

double crust(int x, int y) {
    // The second test lets cracks show only in some areas, so the crust is not covered by a full
    // net.
    const bool crack = shardAt(x / 15.0, y / 11.0).crack < 0.07 && noise(x / 17.0, y / 17.0, 9) > 0.4;
    return mottled(x, y) - (crack ? 0.35 : 0);
}

double boulders(int x, int y) {
    const Shard shard = shardAt(x / 13.0, y / 10.0);
    return shard.crack < 0.1 ? -0.5 : shard.facing > 0.25 ? 0.25 : shard.facing < -0.3 ? -0.25 : 0;
}

double crags(int x, int y) {
    const Shard shard = shardAt(x / 7.0, y / 15.0);
    return shard.crack < 0.13 ? -1 : (shard.facing > 0.15 ? 0.4 : -0.1) + (shard.luck - 0.5) * 0.5;
}

double waves(int x, int y) {
    // The sine bends the rows before they are scaled. Dividing x by 20 but y by 5 draws the swells
    // out into long, flat bands.
    const double swell = noise(x / 20.0, (y + 1.5 * std::sin(x / 3.5)) / 5.0, 10);
    return swell > 0.72 ? 0.25 : swell < 0.22 ? -0.2 : 0;
}

double ripples(int x, int y) {
    const double crest = noise(x / 9.0, (y + 1.2 * std::sin(x / 2.5)) / 2.5, 11);
    return crest > 0.76 ? 0.3 : crest < 0.2 ? -0.2 : 0;
}

double molten(int x, int y) {
    const double heat = 0.7 * noise(x / 11.0, y / 7.0, 15) + 0.3 * noise(x / 3.0, y / 3.0);
    return heat > 0.68 ? 1.25 : heat > 0.55 ? 0.5 : heat > 0.38 ? 0 : heat > 0.28 ? -0.75 : -1.5;
}

double clouds(int x, int y) {
    const auto cloud = [x](int row) {
        // The absolute sine makes round lobes, which give the clouds their billowing edges.
        const double puff = std::abs(std::sin(x / 4.5 + 3 * noise(x / 20.0, row / 12.0)));
        return noise(x / 58.0, (row + 3.5 * puff) / 24.0, 12);
    };
    // Looks five rows down: where the cloud goes on it is bright, and where it ends its underside
    // is darker. Open sky just above a cloud gets a faint haze.
    if (cloud(y) > 0.6) return cloud(y + 5) > 0.6 ? 2 : 1.25;
    return cloud(y + 3) > 0.5 ? 0.5 : 0;
}

}  // namespace

std::optional<Texture> findTexture(std::string_view name) {
    // Built on the first call and kept. The keys are views of literals, which last as long as the
    // program.
    static const std::map<std::string_view, Texture> kTextures = {{"plain", plain},
                                                                  {"mottled", mottled},
                                                                  {"grainy", grainy},
                                                                  {"wheat", wheat},
                                                                  {"sward", sward},
                                                                  {"ashlar", ashlar},
                                                                  {"logs", logs},
                                                                  {"cobbles", cobbles},
                                                                  {"flags", flags},
                                                                  {"checker", checker},
                                                                  {"broken_flags", brokenFlags},
                                                                  {"lozenges", lozenges},
                                                                  {"weave", weave},
                                                                  {"bricks", bricks},
                                                                  {"boards", boards},
                                                                  {"shingles", shingles},
                                                                  {"thatch", thatch},
                                                                  {"steps", steps},
                                                                  {"crust", crust},
                                                                  {"boulders", boulders},
                                                                  {"crags", crags},
                                                                  {"waves", waves},
                                                                  {"ripples", ripples},
                                                                  {"molten", molten},
                                                                  {"clouds", clouds}};
    const auto found = kTextures.find(name);
    if (found == kTextures.end()) return std::nullopt;
    return found->second;
}

// The same place and purpose give the same answer, and a different purpose gives an unrelated one.
// The numbers go in one after another, so swapping x and y matters. Callers that scale it to an
// index rely on it staying below 1.
double chance(int x, int y, int purpose) {
    return toFraction(scramble(scramble(scramble(0, purpose), x), y));
}

}  // namespace bake
