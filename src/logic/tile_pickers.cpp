/*
 * Picks tiles for deploying, teleporting, diving and retreating, ranks tiles for a troop's move,
 * and finds a walk with one corner. The pickers filter tiles by terrain, occupancy and distance,
 * then return the whole set or the tile with the lowest score. Tile numbers start at 1 and run row
 * by row, and occupancy comes from the shared tileUnit map through isTileEpt.
 */
#include "logic/game_logic.h"
#include "logic/tactics.h"

namespace {

/// By the caster's magic points.
constexpr Scaled kTeleportRadius{.base = 0, .divisor = 5};
/// By the diver's hit points.
constexpr Scaled kDiveRadius{.base = 10, .divisor = 2};

/// One more foe near a tile outweighs this many steps away from the others.
constexpr int kDangerPerFoe = 100;
/// Shrinks a distance until it only settles ties.
constexpr float kTieBreakDivisor = 1000;

/// One straight part of a walk.
struct Leg {
    int step;  ///< what a step adds to the tile number
    int length;
};

/// Whether the unit's sprite may be seen walking the leg. Each step is judged alone: the move itself is paid already.
bool isWalkable(int tag, int from, Leg leg) {
    const int points = GameLogic::isCommander(tag) ? GameLogic::getMaxMV(tag) : GameLogic::pty(tag, PROP_MV);
    const StepCosts& costs = GameLogic::getStepCosts(tag);
    for (int i = 1; i <= leg.length; ++i) {
        // Counting from 1 leaves out the tile the leg starts on but tests the one it ends on, so
        // the corner is checked once, as the end of the first leg.
        const int tile = from + i * leg.step;
        if (costs[GameLogic::getTerrainByGid(tile)] > static_cast<float>(points)) return false;
        if (holdsFoeOf(GameLogic::pty(tag, PROP_FAC), tile)) return false;
    }
    return true;
}

std::optional<WalkPath> tryWalk(int tag, int from, Leg first, Leg second) {
    const int corner = from + first.step * first.length;
    if (!isWalkable(tag, from, first) || !isWalkable(tag, corner, second)) return std::nullopt;
    return WalkPath{corner, first.length, second.length};
}

}  // namespace

ScoreList GameLogic::initPostion(const TileList& candidates, const TerrainList& terrain, const StepCosts& costs,
                                 int movePoints, int centre, int width) {
    ScoreList free;
    for (int tile : candidates) {
        // Tiles already listed in deployTiles are passed over even while nobody stands on them.
        if (costs[terrain[tile]] <= static_cast<float>(movePoints) && isTileEpt(tile) &&
            !instance_.deployTiles.contains(tile)) {
            free.emplace(getManhattan(width, tile, centre), tile);
        }
    }
    return free;
}

// The range is measured from the caster, but the terrain must suit the unit being moved. A caster
// with 23 magic points reaches 23 / 5 = 4 steps.
TileSet GameLogic::getTeleportPos(int movedTag, int casterTag, int width) {
    const StepCosts& costs = getStepCosts(movedTag);
    const auto movePoints = static_cast<float>(getMaxMV(movedTag));
    const int radius = kTeleportRadius.at(pty(casterTag, PROP_MP));
    return boardTilesWhere([&](int tile) {
        return getManhattan2(width, tile, pty(casterTag, PROP_GID)) <= radius &&
               costs[getTerrainByGid(tile)] <= movePoints && isTileEpt(tile);
    });
}

TileSet GameLogic::getDivePos(int tag, int width) {
    // A diver with 7 hit points gets 7 / 2 + 10 = 13 steps.
    const int radius = kDiveRadius.at(pty(tag, PROP_HP));
    return boardTilesWhere([&](int tile) {
        return isOneOf(getTerrainByGid(tile), TERRAIN_FORD, TERRAIN_WATER) && isTileEpt(tile) &&
               getManhattan2(width, pty(tag, PROP_GID), tile) <= radius;
    });
}

// Gives -1 for an empty set; among equally near tiles the first in the set wins.
int GameLogic::getNearestPoint(const TileSet& tiles, int tile, int width) {
    return lowestScoring(tiles, [&](int candidate) { return getManhattan2(width, candidate, tile); });
}

int GameLogic::getBestPoint(int width, int p, int q, const TileSet& tiles) {
    return lowestScoring(tiles,
                         [&](int tile) { return getManhattan2(width, tile, p) + getManhattan2(width, tile, q); });
}

int GameLogic::getEvacuatePoint(int radius, int side, int ownTile, int width, int height, const TileSet& tiles) {
    // A lone tile is returned as it is, without asking whether the unit can stand there.
    if (tiles.size() == 1) return *tiles.begin();
    const TileList foes = searchEnemy(ownTile, side, -1, width, height);
    const auto danger = [&](int tile) {
        int score = 0;
        for (int foe : foes) {
            // Near foes add up: two at 3 and 5 steps score 97 + 95 = 192, which is worse than a
            // single foe next to the tile at 99.
            if (isWithin(radius + 1, width, tile, foe)) score += kDangerPerFoe - getManhattan2(width, tile, foe);
        }
        return score;
    };
    // With no tile to stand on the answer is 0, not the -1 of the other pickers.
    return lowestScoring(tilesWhere(tiles, [&](int tile) { return canStandOn(tile, ownTile); }), danger, 0);
}

TileRanking GameLogic::crossComparison(const TileList& candidates, const TileSet& allowed, int p, int q, int width) {
    TileRanking ranking;
    for (int tile : candidates) {
        if (!allowed.contains(tile)) continue;
        const auto toP = static_cast<float>(getManhattan(width, tile, p));
        const auto toQ = static_cast<float>(getManhattan(width, tile, q));
        // The distance to p leads, and among equals the tile farther from q sorts first: 4 from p
        // and 9 from q gives 3.991, ahead of 3.999 for 1 from q.
        ranking.emplace(toP - toQ / kTieBreakDivisor, tile);
    }
    return ranking;
}

std::optional<WalkPath> GameLogic::getMiddlePoint(int width, int tag, int from, int to) {
    const auto [dx, dy] = getManhattan3(width, from, to);
    // A straight line has no corner. The caller gets the same nullopt when both corners are
    // blocked.
    if (dx == 0 || dy == 0) return std::nullopt;
    // Subtracting 1 puts the last tile of a row in the last column instead of column 0. On a board
    // 10 wide, 12 to 35 is 3 across and 2 along: the walk tries corner 15 first, then corner 32.
    const Leg across{(to - 1) % width < (from - 1) % width ? -1 : 1, dx};
    const Leg along{to < from ? -width : width, dy};
    const Leg& longer = dx > dy ? across : along;
    const Leg& shorter = dx > dy ? along : across;
    if (const auto path = tryWalk(tag, from, longer, shorter)) return path;
    return tryWalk(tag, from, shorter, longer);
}
