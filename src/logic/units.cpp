/*
 * Answers questions about units and tiles from the shared instance_ tables, and takes a unit off
 * the board. tileUnit maps an occupied tile to its unit, so a tile without an entry is empty, and
 * the lookups report -1 for it. cmdTroops links a commander to its troops.
 */
#include <algorithm>

#include "logic/game_logic.h"
#include "logic/help.h"

namespace {

constexpr int kTextKeysPerRole = 10;

}  // namespace

bool GameLogic::isCivilian(int tag) {
    return isCommander(tag) ? pty(tag, PROP_NUM) == CLASS_CIVILIAN : pty(tag, PROP_NUM) == TROOP_CIVILIAN;
}

int GameLogic::getCMD(int tag) {
    return isCommander(tag) ? tag : pty(tag, PROP_CMD);
}

int GameLogic::getLastDialog(int tag) {
    // Role 7 gives 70.
    return pty(tag, PROP_ROLE) * kTextKeysPerRole;
}

int GameLogic::matchEnumM(int spell) {
    switch (spell) {
        case SPELL_BLESS: return PROP_BLESS;
        case SPELL_MAGIC_SHIELD: return PROP_BEATITUDE;
        case SPELL_RAGE: return PROP_ENCOURAGE;
        case SPELL_WRATH: return PROP_INCITE;
        case SPELL_STONE_SKIN: return PROP_STONESKIN;
        case SPELL_RESTRAINT: return PROP_RESTRAINT;
        case SPELL_SLEEP: return PROP_SLEEP;
        case SPELL_MUTE: return PROP_MUTE;
        case SPELL_TERROR: return PROP_CONFUSE;
        case SPELL_BLIND: return PROP_BLIND;
        case SPELL_SEDUCE: return PROP_SEDUCE;
        default: return -1;
    }
}

int GameLogic::prop(int tile, int field) {
    const int tag = getTag(tile);
    // An empty tile gives -1 for any field, so callers need not test for a unit first.
    return tag == -1 ? -1 : pty(tag, field);
}

int GameLogic::getTag(int tile) {
    const auto entry = instance_.tileUnit.find(tile);
    return entry == instance_.tileUnit.end() ? -1 : entry->second;
}

bool GameLogic::isTileEpt(int tile) {
    return !instance_.tileUnit.contains(tile);
}

// Searches commanders, not troops, and returns the first that meets every criterion. Empty
// criteria match the first commander.
UnitRecord* GameLogic::unitByVal(const std::map<int, int>& criteria) {
    for (int tag : instance_.cmdTags) {
        const auto holds = [tag](const auto& criterion) { return pty(tag, criterion.first) == criterion.second; };
        if (std::ranges::all_of(criteria, holds)) return &unit(tag);
    }
    return nullptr;
}

int GameLogic::getLeaderTag() {
    for (int tag : instance_.cmdTags) {
        if (isOneOf(pty(tag, PROP_ROLE), ROLE_ELWIN, ROLE_SHERRY) && isAlive(tag)) return tag;
    }
    return -1;
}

TileSet GameLogic::troopPosByTag(int tag) {
    TileSet tiles;
    for (const auto& [commander, troop] : Help::entriesOf(instance_.cmdTroops, tag)) {
        if (isAlive(troop)) tiles.insert(pty(troop, PROP_GID));
    }
    return tiles;
}

TileSet GameLogic::troopPos(int tile) {
    return troopPosByTag(getTag(tile));
}

void GameLogic::disappear(int tag) {
    // The tile must be freed before PROP_GID is set to 0, as that field tells which entry to
    // erase.
    instance_.tileUnit.erase(pty(tag, PROP_GID));
    // Drops the links to all its troops but leaves the troops themselves on the board; anyone who
    // needs the links must use them before this.
    if (isCommander(tag)) instance_.cmdTroops.erase(tag);
    setPty(tag, PROP_GID, 0);
    setPty(tag, PROP_ACT, 1);
}
