/*
 * Works out positions on a board whose tiles are numbered from 1, row by row, and keeps the
 * terrain of each tile. The distance methods all build on the offsets of getManhattan3, and the
 * terrain methods share instance_.terrain, which genTerrain fills from a map.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/io/tile_map_file.h"
#include "logic/game_logic.h"
#include "logic/tactics.h"

namespace {

/// From 1. Tile 0, where units off the board are, lies in row 0.
int rowOf(int width, int tile) {
    return tile > 0 ? (tile - 1) / width + 1 : tile / width;
}

/// From 0.
int columnOf(int width, int tile) {
    // For tile 0 the remainder is -1 on a board wider than 1, so a caller that needs a real column
    // must correct it.
    return (tile - 1) % width;
}

}  // namespace

// The square of the straight distance, with no root taken: 3 across and 4 down give 25, where
// getManhattan2 gives 7.
int GameLogic::getManhattan(int width, int a, int b) {
    const auto [dx, dy] = getManhattan3(width, a, b);
    return dx * dx + dy * dy;
}

int GameLogic::getManhattan2(int width, int a, int b) {
    const auto [dx, dy] = getManhattan3(width, a, b);
    return dx + dy;
}

TileOffset GameLogic::getManhattan3(int width, int a, int b) {
    return {std::abs(columnOf(width, a) - columnOf(width, b)), std::abs(rowOf(width, a) - rowOf(width, b))};
}

// Passing depends only on being FACTION_ENEMY or not, so two different sides that are both not the
// enemy let each other through; -1 lets anyone through.
bool GameLogic::isTileThrough(int side, int other) {
    return other == -1 || (side == FACTION_ENEMY) == (other == FACTION_ENEMY);
}

bool GameLogic::isGidValid(int tile) {
    return tile > 0 && tile < std::ssize(instance_.terrain);
}

int GameLogic::getTerrainByGid(int tile) {
    return isGidValid(tile) ? instance_.terrain[tile] : TERRAIN_EDGE;
}

void GameLogic::setTerrainByGid(int tile, int type) {
    if (isGidValid(tile)) instance_.terrain[tile] = type;
}

Neighbours GameLogic::getNearestTiles(int tile, int width, int height) {
    const int column = columnOf(width, tile);
    // 0 stands for no neighbour. On a board 10 wide, tile 11 is in column 0, so its left is 0 and
    // not tile 10.
    return {.up = tile > width ? tile - width : 0,
            .left = column != 0 ? tile - 1 : 0,
            .down = tile + width <= width * height ? tile + width : 0,
            .right = column != width - 1 ? tile + 1 : 0};
}

TileList GameLogic::getRangeTile(int width, int height, int centre, int radius, int mode) {
    // A commander who has left the board is on tile 0, which counts as the end of the row above the first.
    const int column = (columnOf(width, centre) + width) % width;
    TileList tiles;
    const auto addRow = [&](int rowsDown) {
        const int middle = centre + rowsDown * width;
        if (middle < 1 || middle > width * height) return;
        // The range is a diamond: with radius 2, the next row reaches 1 to each side. Clipping at
        // the columns keeps it from wrapping into another row.
        const int spread = radius - std::abs(rowsDown);
        const int last = middle + std::min(spread, width - 1 - column);
        for (int tile = middle - std::min(spread, column); tile <= last; ++tile) {
            if (tile != centre && (mode == kAllTiles || isTileEpt(tile) == (mode == kEmptyTiles))) {
                tiles.push_back(tile);
            }
        }
    };
    for (int rowsDown = -radius; rowsDown <= 0; ++rowsDown) addRow(rowsDown);
    // These rows run from the farthest up, so the list is not in tile order.
    for (int rowsDown = radius; rowsDown > 0; --rowsDown) addRow(rowsDown);
    return tiles;
}

TileList GameLogic::searchEnemy(int tile, int side, int maxDistance, int width, int /*height*/) {
    TileList foes;
    for (const auto& [foeTile, tag] : instance_.tileUnit) {
        if (isHostile(side, pty(tag, PROP_FAC)) && isAlive(tag) && isWithin(maxDistance, width, tile, foeTile)) {
            foes.push_back(foeTile);
        }
    }
    return foes;
}

void GameLogic::genTerrain(const engine::TileMapFile& map) {
    // The filler at index 0 puts tile n at index n.
    instance_.terrain = {-1};
    for (int gid = 1; gid <= map.width * map.height; ++gid) {
        const int type = map.intProperty(gid, "TERRAIN").value_or(TERRAIN_EDGE);
        instance_.terrain.push_back(type >= 0 && type < kTerrainCount ? type : TERRAIN_EDGE);
    }
}
