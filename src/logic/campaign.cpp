#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/tile_map_file.h"
#include "logic/game_logic.h"

namespace {

constexpr int kEasyGold = 10000;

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

}  // namespace

void GameLogic::newGame(bool prologue, bool rich) {
    GameLogic& game = instance_;
    game.battleOn = false;
    game.stageNo = prologue ? kOpeningStage : kFirstStage;
    loadTerrain(game.stageNo);
    clearGameData();
    game.gold = rich ? kEasyGold : 0;
    game.wpItems.clear();
    game.arItems.clear();
    game.omItems.clear();
    game.mercs.clear();
    game.roster.clear();
    if (prologue) return;

    set_mis_data(game.omItems, ORNAMENT_PERSEUSS_BOOTS);
    game.roster[0] = recruit(ROLE_ELWIN, CLASS_KNIGHT_ERRANT, 1);
    game.roster[1] = recruit(ROLE_HEIN, CLASS_WARLOCK, 2);
}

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

void GameLogic::initTempData() {
    GameLogic& game = instance_;
    game.nextTag = kFirstTag;
    game.opState = OP_IDLE;
    game.phaseStack.clear();
    game.troopQueue.clear();
    game.actedCmds.clear();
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
    return "map/Stage" + std::to_string(info.chap) + "-" + std::to_string(info.sn) + ".tmx";
}

bool GameLogic::loadTerrain(int stage) {
    const std::string name = getMapName(stage);
    try {
        genTerrain(engine::TileMapFile::load(name));
        return true;
    } catch (const engine::FileError& error) {
        engine::assets::reportMissed(name, error.what());
        return false;
    }
}
