/*
 * Replaces the running game with a saved one, either a suspended battle or an army between stages.
 * loadGame reads the slot and tries its map first, then clears the game, copies the common values
 * and calls copyStageData. For a battle, restoreBattle then rebuilds the units and their indexes
 * and lays the saved progress over the stage's commanders and events; otherwise only the roster
 * and the mercenaries are taken over.
 */
#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "logic/slot_format.h"
#include "logic/slot_reader.h"

namespace {

void restoreUnit(GameLogic& game, const UnitRecord& row) {
    // Tags are dealt out in row order, and PROP_CMD and stageCmdTags refer to units by tag, so the
    // saved order must be kept.
    const int tag = game.nextTag++;
    game.units.push_back(row);
    // A fallen or off-board unit keeps its row and tag but occupies no tile.
    if (row[PROP_HP] > 0 && GameLogic::isGidValid(row[PROP_GID])) game.tileUnit.emplace(row[PROP_GID], tag);
    if (row[PROP_RANK] != RANK_CMD) {
        if (row[PROP_CMD] >= kFirstTag) game.cmdTroops.emplace(row[PROP_CMD], tag);
    } else if (row[PROP_FAC] != FACTION_PLAYER || GameLogic::isTeamValid(game.stageNo, row[PROP_TEAM])) {
        // Allied and enemy commanders are always listed, a player's only when its party is valid
        // for the stage.
        game.cmdTags.insert(tag);
    }
}

/// For a save that does not say which unit each of the script's generic commanders is.
void matchByClassAndLevel(GameLogic& game) {
    for (const auto& [key, commander] : game.stageCmds) {
        if (isNamedRole(commander["role"])) continue;
        if (const UnitRecord* row = GameLogic::unitByVal({{PROP_NUM, commander["num"]}, {PROP_LV, commander["lv"]}})) {
            game.stageCmdTags[key] = (*row)[PROP_TAG];
        }
    }
}

void restoreBattle(GameLogic& game, const SavedGame& saved) {
    for (const UnitRecord& row : saved.units) restoreUnit(game, row);
    game.stageCmdTags = saved.stageCmdTags;
    if (game.stageCmdTags.empty()) matchByClassAndLevel(game);
    for (auto& [id, event] : game.stageEvents) {
        // An event that the save does not mention gets the default value from lookUp.
        if (slot_format::isEventOf(game.stageNo, id)) event.set("done", Help::lookUp(saved.eventsDone, id));
    }
    Help::vectorToSet(saved.hollows, game.hollowTiles);
    Help::vectorToSet(saved.exits, game.evaTiles);
}

/// Leaves the terrain as it was unless the saved game fits its stage's map.
bool loadBoardFor(GameLogic& game, const SavedGame& saved) {
    // The check needs the new map's size, so the new terrain has to be loaded over the old before
    // it can be judged.
    const TerrainList before = game.terrain;
    if (GameLogic::loadTerrain(saved.stage) && saved.fitsBoard(static_cast<int>(game.terrain.size()) - 1)) return true;
    game.terrain = before;
    return false;
}

}  // namespace

bool GameLogic::loadGame(int slot, bool inBattle) {
    GameLogic& game = instance_;
    const auto saved = SavedGame::read(slot, inBattle);
    if (!saved || !loadBoardFor(game, *saved)) return false;

    clearGameData();
    game.procQueue.clear();
    game.battleOn = inBattle;
    game.stageNo = saved->stage;
    game.turnNo = saved->turn;
    game.gold = saved->gold;
    for (int kind : kItemKinds) {
        getInventory(kind).clear();
        for (int item : saved->items[kind]) set_mis_data(getInventory(kind), item);
    }
    copyStageData(game.stageNo);
    if (inBattle) {
        restoreBattle(game, *saved);
    } else {
        game.roster = saved->roster;
        game.mercs = saved->mercs;
    }
    return true;
}
