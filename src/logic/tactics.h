#pragma once

#include "logic/game_logic.h"

// What several files of the rules share, and nobody else needs.

/// The wound level of a commander in full health; a troop's is 0.
constexpr int kUnhurtCommander = 3;

/// The step cost of terrain that a move mode cannot enter.
constexpr float kImpassable = 99;

/// A figure that is one greater than `base` for every `divisor` magic or hit points behind it.
struct Scaled {
    int base, divisor;

    constexpr int at(int points) const { return points / divisor + base; }
};

/// The share of its hit points that the unit has left.
inline float healthOf(int tag) {
    return static_cast<float>(GameLogic::pty(tag, PROP_HP)) / static_cast<float>(GameLogic::getMaxHP(tag));
}

/// Whether a unit that stands on `ownTile` could stop on the tile.
inline bool canStandOn(int tile, int ownTile) {
    return tile == ownTile || GameLogic::isTileEpt(tile);
}

inline bool holdsFoeOf(int side, int tile) {
    return GameLogic::isHostile(side, GameLogic::prop(tile, PROP_FAC));
}

/// A negative limit is none.
inline bool isWithin(int limit, int width, int a, int b) {
    return limit < 0 || GameLogic::getManhattan2(width, a, b) <= limit;
}

/// Leon and Laird, like their troops, will not raise a hand against civilians.
constexpr bool sparesCivilians(int role) {
    return isOneOf(role, ROLE_LEON, ROLE_LAIRD);
}

/// The centre and all tiles within the radius of it.
inline TileList spellArea(int width, int height, int centre, int radius) {
    TileList area = GameLogic::getRangeTile(width, height, centre, radius, GameLogic::kAllTiles);
    area.push_back(centre);
    return area;
}

/// The first of the tiles with the lowest score, or `none` when there are no tiles.
template <class Tiles, class Score>
int lowestScoring(const Tiles& tiles, Score score, int none = -1) {
    std::optional<int> lowest;
    int chosen = none;
    for (int tile : tiles) {
        const int value = score(tile);
        if (lowest && value >= *lowest) continue;
        lowest = value;
        chosen = tile;
    }
    return chosen;
}

/// The tiles that pass the test, in the same order.
template <class Tiles, class Test>
Tiles tilesWhere(const Tiles& tiles, Test test) {
    Tiles passed;
    for (int tile : tiles) {
        if (test(tile)) passed.insert(passed.end(), tile);
    }
    return passed;
}

/// Every tile of the board that passes the test.
template <class Test>
TileSet boardTilesWhere(Test test) {
    TileSet passed;
    for (int tile = 1; GameLogic::isGidValid(tile); ++tile) {
        if (test(tile)) passed.insert(passed.end(), tile);
    }
    return passed;
}
