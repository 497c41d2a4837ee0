/*
 * Starts a new campaign and brings in the map of a stage. loadTerrain has readStageMap load the
 * file and hold it against the stage's StageInfo, and only a map that passes reaches genTerrain;
 * one that fails is reported and leaves the terrain as it was. The clearing methods empty the
 * shared instance_ in widening steps, from the units to the whole state that newGame sets up.
 */
#include <algorithm>
#include <optional>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/tile_map_file.h"
#include "logic/game_logic.h"

namespace {

constexpr int kEasyGold = 10000;

// A recruit starts on tile 0, which is off the board, and with all three item slots empty.
RosterRecord recruit(ROLE role, COMMANDERS num, int level) {
    return {{"role", role},
            {"num", num},
            {"lv", level},
            {"exp", 0},
            {"gid", 0},
            {"order", OBJECTIVE_AUTO},
            {"fac", FACTION_PLAYER},
            {"wp", ITEM_NONE},
            {"ar", ITEM_NONE},
            {"om", ITEM_NONE},
            {"team", 0},
            {"hp", 1}};
}

/// The range marks, the hollows and the figures on the battle's map are drawn for tiles of this many pixels.
constexpr int kTilePixels = 24;
constexpr const char* kTerrainProperty = "TERRAIN";

std::string tileSize(int width, int height) {
    return std::to_string(width) + " by " + std::to_string(height) + " pixels";
}

/// Where a cell shows no tile on any layer, the player could not tell its terrain.
std::optional<std::string> findBlankCell(const engine::TileMapFile& map) {
    // The cast comes before the product, so that it is worked out in size_t and not in int. Cells
    // count from 0 here but from 1 in the message, as tiles do.
    for (size_t cell = 0; cell < static_cast<size_t>(map.width) * map.height; ++cell) {
        const auto shows = [&](const engine::TileMapFile::Layer& layer) {
            // A hidden layer does not count. The mask takes off the flag bits that a cell can
            // carry beside its tile number, so that flags alone do not pass for a tile.
            return layer.visible && (layer.cells[cell] & engine::TileMapFile::kGidMask) != 0;
        };
        if (std::ranges::none_of(map.layers, shows)) return "cell " + std::to_string(cell + 1) + " shows no tile";
    }
    return std::nullopt;
}

/// Tile n takes its terrain from the tile-set tile with GID n, which must name one of the terrain table.
std::optional<std::string> findStrayTerrain(const engine::TileMapFile& map) {
    // genTerrain would quietly turn a missing or stray value into TERRAIN_EDGE. Refusing the map
    // here means that a stage's map does not come to that fallback.
    for (int gid = 1; gid <= map.width * map.height; ++gid) {
        const std::optional<int> terrain = map.intProperty(gid, kTerrainProperty);
        if (!terrain) return "tile " + std::to_string(gid) + " has no terrain";
        if (*terrain < 0 || *terrain >= kTerrainCount) {
            return "tile " + std::to_string(gid) + " has terrain " + std::to_string(*terrain) +
                   ", where the terrains run from 0 to " + std::to_string(kTerrainCount - 1);
        }
    }
    return std::nullopt;
}

/// What makes the map unfit for its stage, or nothing.
std::optional<std::string> findUnfitness(const engine::TileMapFile& map, const StageInfo& info) {
    // Tile numbers depend on the width: tile 11 begins the second row of a map 10 wide but lies in
    // the first row of one 12 wide. Only the first misfit found is reported.
    if (map.width != info.columns || map.height != info.rows) {
        return std::to_string(map.width) + " by " + std::to_string(map.height) + " tiles, where the stage needs " +
               std::to_string(info.columns) + " by " + std::to_string(info.rows);
    }
    if (map.tileWidth != kTilePixels || map.tileHeight != kTilePixels) {
        return "tiles of " + tileSize(map.tileWidth, map.tileHeight) + ", where the battle draws " +
               tileSize(kTilePixels, kTilePixels);
    }
    for (const engine::TileMapFile::TileSet& set : map.tileSets) {
        if (set.tileWidth != map.tileWidth || set.tileHeight != map.tileHeight) {
            return "a tile set of " + tileSize(set.tileWidth, set.tileHeight) + " for tiles of " +
                   tileSize(map.tileWidth, map.tileHeight);
        }
    }
    if (auto blank = findBlankCell(map)) return blank;
    return findStrayTerrain(map);
}

/// The stage's map, unless it is missing, damaged, or unfit for the stage its script was written for.
std::optional<engine::TileMapFile> readStageMap(int stage) {
    const std::string name = GameLogic::getMapName(stage);
    try {
        // Only a FileError counts as a missed map; an exception of another type goes on to the
        // caller.
        engine::TileMapFile map = engine::TileMapFile::load(name);
        const std::optional<std::string> unfit = findUnfitness(map, GameLogic::getStageInfo(stage));
        if (!unfit) return map;
        engine::assets::reportMissed(name, *unfit);
    } catch (const engine::FileError& error) {
        engine::assets::reportMissed(name, error.what());
    }
    return std::nullopt;
}

}  // namespace

bool GameLogic::newGame(bool prologue, bool rich) {
    GameLogic& game = instance_;
    const int stage = prologue ? kOpeningStage : kFirstStage;
    // This must come before any change to the game: when the map is missed, the game in progress
    // stays whole.
    if (!loadTerrain(stage)) return false;
    game.battleOn = false;
    game.stageNo = stage;
    // The terrain is not among the things cleared, so the map loaded above stays in place.
    clearGameData();
    game.gold = rich ? kEasyGold : 0;
    game.wpItems.clear();
    game.arItems.clear();
    game.omItems.clear();
    game.mercs.clear();
    game.roster.clear();
    // The prologue begins with an empty roster and no stock.
    if (prologue) return true;

    set_mis_data(game.omItems, ORNAMENT_PERSEUSS_BOOTS);
    game.roster[0] = recruit(ROLE_ELWIN, CLASS_KNIGHT_ERRANT, 1);
    game.roster[1] = recruit(ROLE_HEIN, CLASS_WARLOCK, 2);
    return true;
}

// Tags start over at kFirstTag, so the containers have to be emptied together with the counter; an
// entry left behind could be taken for a new unit with the same tag.
void GameLogic::clearUnits() {
    instance_.units.clear();
    instance_.tileUnit.clear();
    instance_.cmdTags.clear();
    instance_.cmdTroops.clear();
    instance_.stageCmdTags.clear();
    instance_.nextTag = kFirstTag;
}

void GameLogic::clearGameData() {
    clearUnits();
    instance_.hollowTiles.clear();
    instance_.evaTiles.clear();
}

// Resets what belongs to the action under way, but leaves units and tileUnit as they are; emptying
// those is up to clearUnits.
void GameLogic::initTempData() {
    GameLogic& game = instance_;
    game.nextTag = kFirstTag;
    game.opState = OP_IDLE;
    game.phaseStack.clear();
    game.troopQueue.clear();
    game.actedCmds.clear();
    // -1 means none here, as 0 already means the tile off the board.
    game.curTag = game.warpTag = game.tapTile = game.curTile = game.targetRef = -1;
    game.moveRange.clear();
    game.attackRange.clear();
    game.castArea.clear();
    game.expAwards.clear();
    game.healGain = 0;
    game.fightRecord = {};
    game.fightSuperA = game.fightSuperC = false;
    game.msgQueue.clear();
}

std::string GameLogic::getMapName(int stage) {
    const StageInfo& info = getStageInfo(stage);
    // Chapter 2 with number 3 gives map/Stage2-3.tmx.
    return "map/Stage" + std::to_string(info.chap) + "-" + std::to_string(info.sn) + ".tmx";
}

// Reads and checks the whole file on each call, and so also reports a map that is missed.
bool GameLogic::hasStageMap(int stage) {
    return readStageMap(stage).has_value();
}

bool GameLogic::loadTerrain(int stage) {
    const auto map = readStageMap(stage);
    if (map) genTerrain(*map);
    return map.has_value();
}
