/*
 * Rebuilds the roster and its hired troops from the units of a battle, and works out which troop
 * types a commander may have or hire. Roster and mercs share their keys, so copyCurrentCommander
 * clears both before carryOver files anything.
 */
#include <ranges>

#include "logic/game_logic.h"
#include "logic/help.h"
#include "logic/roster_fields.h"

namespace {

void carryOver(const UnitRecord& commander) {
    GameLogic* game = GameLogic::getInstance();
    // The size before the insertion is the new key, so keys run 0, 1, 2 without gaps as long as
    // the roster was emptied first.
    const int key = static_cast<int>(game->roster.size());
    RosterRecord& record = game->roster[key] = {{"fac", FACTION_PLAYER}, {"gid", 0}, {"order", OBJECTIVE_AUTO}};
    for (const auto& [name, field] : kRosterFields) record.set(name, commander[field]);

    for (const UnitRecord& troop : game->units) {
        if (troop[PROP_CMD] == commander[PROP_TAG] && troop[PROP_HP] > 0 && game->mercs.count(key) < kMaxTroops) {
            game->mercs.emplace(key, MercRecord{{"num", troop[PROP_NUM]}, {"order", OBJECTIVE_AUTO}});
        }
    }
}

}  // namespace

void GameLogic::copyCurrentCommander() {
    instance_.roster.clear();
    instance_.mercs.clear();
    for (const UnitRecord& row : instance_.units) {
        if (row[PROP_RANK] == RANK_CMD && row[PROP_OFAC] == FACTION_PLAYER) carryOver(row);
    }
}

bool GameLogic::canHire(int rosterKey, int troopType) {
    if (get_G() < getTroopType(troopType).cost) return false;
    const RosterRecord& commander = Help::lookUp(instance_.roster, rosterKey);
    const int range = getMaxRNG(commander["num"], commander["om"]);
    if (static_cast<int>(instance_.mercs.count(rosterKey)) >= getMaxMercCount(range)) return false;

    // A set counts each type once, the wanted one included. With range 2 and troops of types 3, 3
    // and 5, another 5 passes, but a 7 would make three types and is refused.
    std::set<int> types{troopType};
    for (const auto& [key, troop] : Help::entriesOf(instance_.mercs, rosterKey)) types.insert(troop["num"]);
    return std::ssize(types) <= range;
}

std::vector<int> GameLogic::getTroopList(int num, int level) {
    std::vector<int> types;
    for (int grantor = num; grantor != 0; grantor = Help::lookUp(instance_.prevClass, grantor)) {
        for (const auto& [type, fromLevel] : Help::lookUp(instance_.proTroops, grantor) | std::views::reverse) {
            // The level only limits the class itself; whatever its earlier classes grant is listed
            // regardless of level.
            if (grantor != num || fromLevel <= level) types.push_back(type);
        }
    }
    return types;
}
