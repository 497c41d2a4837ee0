/*
 * Turns commander and troop records into unit rows, finds tiles for them and hands troops to a new
 * commander when theirs is gone. GameLogic::initArmy drives the placing: the commander goes first,
 * because its tag and tile are needed for its troops, and Muster collects the candidate tiles for
 * both. Rows, tags and the lookup tables live in the one GameLogic instance and have to be updated
 * together. A unit's tag is the value of nextTag just before its row is added.
 */
#include <algorithm>

#include "logic/game_logic.h"
#include "logic/help.h"
#include "logic/tactics.h"

namespace {

/// How far from its commander a troop is put down at most.
constexpr int kMusterRadius = 8;

/// The fields that classes and troop types have in common, and those that place any unit.
template <class Kind>
UnitRecord createUnit(const Kind& kind, const Record& record) {
    // Fields that neither this function nor its caller fills keep their value-initialised state.
    UnitRecord row{};
    row[PROP_NUM] = record["num"];
    row[PROP_CTG] = kind.ctg;
    row[PROP_MV] = kind.mv;
    row[PROP_HP] = kind.hp;
    row[PROP_AT] = kind.at;
    row[PROP_DF] = kind.df;
    row[PROP_MP] = kind.mp;
    row[PROP_HR] = kind.hr;
    row[PROP_FR] = kind.fr;
    row[PROP_CR] = kind.cr;
    row[PROP_LR] = kind.lr;
    row[PROP_WR] = kind.wr;
    row[PROP_MM] = kind.mm;
    row[PROP_XSEQ] = kind.xseq;
    row[PROP_YSEQ] = kind.yseq;
    row[PROP_WP] = kind.wp;
    row[PROP_GID] = record["gid"];
    row[PROP_FAC] = record["fac"];
    row[PROP_OFAC] = record["ofac"];
    row[PROP_ORDER] = record["order"];
    row[PROP_TAG] = record["tag"];
    return row;
}

/// Finds tiles for one army. Tiles that were considered for one of its units stay candidates for the next.
class Muster {
public:
    // The terrain is held by reference and has to outlive the muster.
    Muster(int width, int height, const TerrainList& terrain) : width_(width), height_(height), terrain_(terrain) {}

    void considerAround(int centre) {
        const TileList around = GameLogic::getRangeTile(width_, height_, centre, kMusterRadius, GameLogic::kEmptyTiles);
        // Areas may overlap, and a tile can then be listed more than once.
        candidates_.insert(candidates_.end(), around.begin(), around.end());
    }

    /// 0 when there is no room.
    int nearestTile(int centre, int moveMode, int movePoints) const {
        const ScoreList free =
            GameLogic::initPostion(candidates_, terrain_, costsOf(moveMode), movePoints, centre, width_);
        return free.empty() ? 0 : free.begin()->second;
    }

    /// The spawn tile, or else the nearest that will do, however far away. 0 when the board is full.
    int commanderTile(const UnitRecord& commander) {
        const int spawn = commander[PROP_GID];
        // This comes before the early return because the troops choose from the same candidates,
        // even when the commander gets its spawn tile.
        considerAround(spawn);
        if (GameLogic::isTileEpt(spawn)) return spawn;

        const int moveMode = GameLogic::getMM(commander[PROP_NUM], RANK_CMD, commander[PROP_OM]);
        if (const int tile = nearestTile(spawn, moveMode, commander[PROP_MV])) return tile;
        // The last resort looks at the whole board for an empty tile that the commander could pay
        // to enter: with 5 move points, terrain costing 5 will do and 6 will not.
        const TileSet anywhere = boardTilesWhere([&](int tile) {
            return GameLogic::isTileEpt(tile) &&
                   costsOf(moveMode)[terrain_[tile]] <= static_cast<float>(commander[PROP_MV]);
        });
        // The final argument is the result when no tile qualifies.
        return lowestScoring(
            anywhere, [&](int tile) { return GameLogic::getManhattan(width_, tile, spawn); }, 0);
    }

private:
    static const StepCosts& costsOf(int moveMode) { return GameLogic::getInstance()->terrainCost.at(moveMode); }

    int width_, height_;
    const TerrainList& terrain_;
    TileList candidates_;
};

void addRow(const UnitRecord& row) {
    GameLogic* game = GameLogic::getInstance();
    game->units.push_back(row);
    // The counter moves on with each row, so a caller has to read the tag and store it in the
    // record before it comes here.
    ++game->nextTag;
}

void swearIn(Record& troop, const Record& commander) {
    // These fields are copied into the row by createTRP, so they have to be set before it is
    // called.
    troop.set("cmd", commander["tag"]);
    troop.set("fac", commander["fac"]);
    troop.set("ofac", commander["fac"]);
}

/// The rows are there for the roster to be rebuilt from when the stage is won.
void addAbsentArmy(int key, const Record& commander, TroopTable& troops) {
    // The commander's tag was set by initArmy, so its row has to be the first: if that tag is 10,
    // the troops get 11, 12 and so on. None of these units is entered in cmdTags, tileUnit or
    // cmdTroops.
    addRow(GameLogic::createCMD(commander));
    for (auto& [owner, troop] : Help::entriesOf(troops, key)) {
        swearIn(troop, commander);
        troop.set("tag", GameLogic::getInstance()->nextTag);
        addRow(GameLogic::createTRP(troop));
    }
}

void placeTroop(Record& troop, int commanderTile, Muster& muster) {
    const TrpRecord& type = GameLogic::getTroopType(troop["num"]);
    const int tile = muster.nearestTile(commanderTile, type.mm, type.mv);
    // A troop without room gets no row and uses up no tag.
    if (tile == 0) return;

    GameLogic* game = GameLogic::getInstance();
    const int tag = game->nextTag;
    // These categories are ordered to assault, while other troops get the automatic order.
    const bool reckless = isOneOf(type.ctg, CTG_MONSTER, CTG_EVIL, CTG_UNDEAD);
    troop.set("gid", tile);
    troop.set("tag", tag);
    troop.set("order", reckless ? OBJECTIVE_ASSAULT : OBJECTIVE_AUTO);
    addRow(GameLogic::createTRP(troop));
    game->tileUnit.emplace(tile, tag);
    // Files the troop under its commander's tag, where resetCMD looks for it.
    game->cmdTroops.emplace(troop["cmd"], tag);
}

/// Roster keys and stage keys overlap, so the record itself has to tell whether it is the script's.
bool isStageCommander(int key, const Record& commander) {
    const Record& scripted = Help::lookUp(GameLogic::getInstance()->stageCmds, key);
    const auto agrees = [&](const char* field) { return scripted[field] == commander[field]; };
    // One differing field is enough to say no: a roster commander with the same key but another
    // level is not taken for the scripted one.
    return std::ranges::all_of(std::array{"role", "num", "lv", "fac"}, agrees);
}

/// The nearest other commander of the troop's side, or -1.
int findHeir(int troop, int formerCommander, int width) {
    const auto canLead = [&](int tag) {
        // The former commander is excluded by tag, because it may still be alive when the reset is
        // forced.
        return tag != formerCommander && GameLogic::isAlive(tag) &&
               GameLogic::isGidValid(GameLogic::pty(tag, PROP_GID)) &&
               GameLogic::pty(tag, PROP_FAC) == GameLogic::pty(troop, PROP_FAC);
    };
    return lowestScoring(tilesWhere(GameLogic::getInstance()->cmdTags, canLead), [&](int tag) {
        return GameLogic::getManhattan2(width, GameLogic::pty(troop, PROP_GID), GameLogic::pty(tag, PROP_GID));
    });
}

}  // namespace

UnitRecord GameLogic::createCMD(const Record& commander) {
    const CmdRecord& commanderClass = getClass(commander["num"]);
    UnitRecord row = createUnit(commanderClass, commander);
    row[PROP_ROLE] = commander["role"];
    // The class's own weapon, set by createUnit, stays unless the record names another.
    if (commander.has("wp") && commander["wp"] != ITEM_NONE) row[PROP_WP] = commander["wp"];
    row[PROP_AR] = commander["ar"];
    row[PROP_OM] = commander["om"];
    row[PROP_RNG] = commanderClass.rng;
    row[PROP_A] = commanderClass.a;
    row[PROP_D] = commanderClass.d;
    row[PROP_PLV] = commanderClass.plv;
    row[PROP_TEAM] = commander["team"];
    row[PROP_LV] = commander["lv"];
    row[PROP_EXP] = commander["exp"];
    row[PROP_TARGET] = commander["target"];
    row[PROP_RANK] = RANK_CMD;
    // No unit commands a commander, and -1 says so.
    row[PROP_CMD] = -1;
    return row;
}

UnitRecord GameLogic::createCMD(const CmdRecord& commanderClass) {
    // Builds a row from the class alone, with no more than the number in the record. The other
    // fields are read from the record as absent.
    return createCMD(Record{{"num", commanderClass.num}});
}

UnitRecord GameLogic::createTRP(const Record& troop) {
    const TrpRecord& type = getTroopType(troop["num"]);
    UnitRecord row = createUnit(type, troop);
    // Role, equipment, team and level are fixed for troops and ignore whatever the record says
    // about them. The weapon stays the one of the troop type.
    row[PROP_ROLE] = ROLE_TROOP;
    row[PROP_AR] = ITEM_NONE;
    row[PROP_OM] = ITEM_NONE;
    row[PROP_TEAM] = -1;
    row[PROP_LV] = 1;
    row[PROP_RANK] = RANK_TRP;
    row[PROP_CMD] = troop["cmd"];
    row[PROP_COST] = type.cost;
    return row;
}

UnitRecord GameLogic::createTRP(const TrpRecord& troopType) {
    return createTRP(Record{{"num", troopType.num}});
}

int GameLogic::initArmy(int width, int height, const TerrainList& terrain, int key, Record& commander,
                        TroopTable& troops) {
    // Returned when the commander gets a row, on the board or off it; -1 means that neither it nor
    // its troops were added. With nextTag at 7 and three troops, one of them without room, the
    // army uses 7, 8 and 9.
    const int tag = instance_.nextTag;
    commander.set("tag", tag);
    commander.set("ofac", commander["fac"]);
    // Tested before the tile, so a commander who sits this stage out needs no valid spawn.
    if (commander["fac"] == FACTION_PLAYER && !isTeamValid(get_SN(), commander["team"])) {
        addAbsentArmy(key, commander, troops);
        return tag;
    }
    if (!isGidValid(commander["gid"])) return -1;

    Muster muster(width, height, terrain);
    UnitRecord row = createCMD(commander);
    const int tile = muster.commanderTile(row);
    if (tile == 0) return -1;
    // The row gets the real tile while the record keeps its spawn, which the comparison further
    // down relies on.
    row[PROP_GID] = tile;
    // Replaces the plain class value with the maximum that takes the weapon and the PROP_OM item
    // into account.
    row[PROP_MP] = getMaxMP(row[PROP_NUM], RANK_CMD, row[PROP_WP], row[PROP_OM]);
    addRow(row);
    instance_.cmdTags.insert(tag);
    instance_.tileUnit.emplace(tile, tag);
    // Lets findStageCmd get from the stage key to the unit.
    if (isStageCommander(key, commander)) instance_.stageCmdTags[key] = tag;

    // A commander moved away from its spawn needs the tiles around its new place as well. At the
    // spawn itself they are already candidates.
    if (tile != commander["gid"]) muster.considerAround(tile);
    // The entries are taken by reference, so tile, tag and order are written back into the
    // caller's table.
    for (auto& [owner, troop] : Help::entriesOf(troops, key)) {
        swearIn(troop, commander);
        placeTroop(troop, tile, muster);
    }
    return tag;
}

void GameLogic::resetCMD(int tag, int width, bool force) {
    // Does nothing for a commander who is still alive, unless forced.
    if (!isCommander(tag) || (isAlive(tag) && !force)) return;
    // The living troops are copied out first, because the erase below removes the entries they are
    // read from.
    std::vector<int> survivors;
    for (const auto& [commander, troop] : Help::entriesOf(instance_.cmdTroops, tag)) {
        if (isAlive(troop)) survivors.push_back(troop);
    }
    instance_.cmdTroops.erase(tag);

    for (int troop : survivors) {
        // Each troop looks for its own nearest heir, so one army may be split among several
        // commanders.
        const int heir = findHeir(troop, tag, width);
        setPty(troop, PROP_CMD, heir);
        // With no heir left, the troop stays on with -1 as its commander and is filed under nobody
        // in cmdTroops.
        if (heir == -1) continue;
        setPty(troop, PROP_OFAC, pty(heir, PROP_OFAC));
        instance_.cmdTroops.emplace(heir, troop);
    }
}

UnitRecord* GameLogic::findStageCmd(int /*stage*/, int key, bool resolve) {
    if (!resolve || !instance_.stageCmds.contains(key)) return nullptr;
    const int role = instance_.stageCmds[key]["role"];
    // A named role is searched for among the units by role, without the stage key's tag.
    if (isNamedRole(role)) return unitByVal({{PROP_ROLE, role}});
    const int tag = Help::lookUp(instance_.stageCmdTags, key);
    // The tag is looked up in cmdTags first, so a key that leads to no registered commander gives
    // null.
    return instance_.cmdTags.contains(tag) ? &unit(tag) : nullptr;
}

bool GameLogic::isTeamValid(int stage, int team) {
    // A stage marked for both teams accepts whatever team is asked about.
    return isOneOf(getStageInfo(stage).team, team, StageInfo::kBothTeams);
}
