/*
 * Turns the texts of one save slot into a SavedGame, or into nothing when a check fails. Each JSON
 * text becomes a map from member number to figure. The unit entries are held against the
 * catalogues first, and only then built into battle units or into an army's roster and troops, as
 * the caller asks. Tiles are checked apart, by `fitsBoard`, because that needs the size of the
 * map. The two GameLogic queries at the end read single values without these checks.
 */
#include "logic/slot_reader.h"

#include <algorithm>
#include <set>

#include <json/json.h>

#include "engine/io/store.h"
#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "logic/roster_fields.h"
#include "logic/slot_format.h"

using namespace slot_format;

namespace {

/// No honest figure comes near these, and sums of such figures cannot overflow.
constexpr int kLargestFigure = 10'000;
// Two totals at this limit add up to 2,000,000,000, still below the 2,147,483,647 that a 32-bit
// int holds.
constexpr int kLargestTotal = 1'000'000'000;

/// Member name -> value. A missing member reads 0.
using Numbers = std::map<int, int>;

/// Null stands for an object without members.
bool isObject(const Json::Value& value) {
    return value.isObject() || value.isNull();
}

/// Nothing unless the text is a JSON object.
std::optional<Json::Value> parse(const std::string& text) {
    Json::Value root;
    try {
        if (!Json::Reader().parse(text, root)) return std::nullopt;
    } catch (const Json::Exception&) {
        // Nested too deeply.
        return std::nullopt;
    }
    // The reader also accepts an array or a bare number as the root, and asking those for member
    // names would fail later on.
    return isObject(root) ? std::optional(root) : std::nullopt;
}

/// Nothing unless all members are whole numbers.
std::optional<Numbers> toNumbers(const Json::Value& object) {
    if (!isObject(object)) return std::nullopt;
    Numbers numbers;
    for (const std::string& name : object.getMemberNames()) {
        const int index = Help::stringToInt(name);
        // Only names that survive the round trip count: "7" does, while "07" and "x" are passed
        // over, whatever their values are.
        if (std::to_string(index) != name) continue;
        if (!object[name].isInt() && !object[name].isNull()) return std::nullopt;
        numbers[index] = object[name].asInt();
    }
    return numbers;
}

/// Empty when the text cannot be read.
Numbers readNumbers(int slot, const char* suffix) {
    const auto root = parse(engine::Store::getInstance().getString(key(slot, suffix)));
    return root ? toNumbers(*root).value_or(Numbers{}) : Numbers{};
}

// Takes the indices from 0 up to the number of members, so a gap reads 0 and pushes the last
// member out: {"0":12,"2":30} gives 12 and 0.
std::vector<int> readList(int slot, const char* suffix) {
    const Numbers numbers = readNumbers(slot, suffix);
    std::vector<int> list;
    for (int index = 0; index < std::ssize(numbers); ++index) list.push_back(Help::lookUp(numbers, index));
    return list;
}

// Stricter than `readNumbers`: a text or an entry that cannot be read gives nothing, which makes
// `SavedGame::read` refuse the slot instead of taking it for one without units.
std::optional<std::vector<Numbers>> readEntries(int slot) {
    std::string text = engine::Store::getInstance().getString(key(slot, kUnits));
    // Quotes may be stored as HTML entities, which the JSON reader would reject.
    const auto root = parse(Help::replace_all_distinct(text, "&quot;", "\""));
    if (!root) return std::nullopt;
    std::vector<Numbers> entries;
    for (Json::ArrayIndex index = 0; index < root->size(); ++index) {
        // A missing index yields null and so an entry without members, whose fields all read 0. It
        // keeps its place, and `isSoundEntry` judges it like the others.
        const auto entry = toNumbers((*root)[std::to_string(index)]);
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
    }
    return entries;
}

bool isBetween(int value, int lower, int upper) {
    return value >= lower && value <= upper;
}

bool isCommanderEntry(const Numbers& entry) {
    return Help::lookUp(entry, PROP_RANK) == RANK_CMD;
}

bool isItemOrNone(int kind, int item) {
    return item == ITEM_NONE || GameLogic::isItem(kind, item);
}

/// Whether the catalogues know everything that the entry names.
bool isSoundEntry(const Numbers& entry) {
    const GameLogic* game = GameLogic::getInstance();
    const auto field = [&entry](int index) { return Help::lookUp(entry, index); };
    const auto isSane = [](const auto& member) { return isBetween(member.second, -kLargestFigure, kLargestFigure); };
    // Covers members that nobody reads later, too. 10,000 passes and 10,001 does not, so later
    // sums and index differences stay small.
    if (!std::ranges::all_of(entry, isSane)) return false;
    if (!isBetween(field(PROP_FAC), FACTION_PLAYER, FACTION_ENEMY) ||
        !isBetween(field(PROP_OFAC), FACTION_PLAYER, FACTION_ENEMY) ||
        !isBetween(field(PROP_ORDER), OBJECTIVE_ASSAULT, OBJECTIVE_STAY)) {
        return false;
    }
    // Troops are done here: their equipment and role fields are not among those that `toUnit`
    // copies for them.
    if (!isCommanderEntry(entry)) return game->troopData.contains(field(PROP_NUM));

    // The weapon field holds either a bare weapon kind or an item of the catalogue, so both ranges
    // are allowed.
    const bool armed =
        isBetween(field(PROP_WP), WEAPON_KIND_FIST, WEAPON_KIND_STAFF) || isItemOrNone(KIND_WEAPON, field(PROP_WP));
    return game->cmdData.contains(field(PROP_NUM)) && game->terrainCost.contains(field(PROP_MM)) &&
           (field(PROP_ROLE) == ROLE_GENERIC || game->roleNames.contains(field(PROP_ROLE))) && armed &&
           isItemOrNone(KIND_ARMOR, field(PROP_AR)) && isItemOrNone(KIND_ORNAMENT, field(PROP_OM));
}

bool readItems(SavedGame& saved, int slot) {
    for (int kind : kItemKinds) {
        saved.items[kind] = readList(slot, kInventories[kind]);
        if (!std::ranges::all_of(saved.items[kind], [kind](int item) { return GameLogic::isItem(kind, item); })) {
            return false;
        }
    }
    return true;
}

// The faction and order of the entry are ignored in favour of the player's and OBJECTIVE_AUTO. A
// troop is filed under the roster key of its commander, not under one of its own.
bool readArmy(SavedGame& saved, const std::vector<Numbers>& entries) {
    for (const Numbers& entry : entries) {
        const int rosterKey = Help::lookUp(entry, kRosterKeyMember);
        Record record{{"num", Help::lookUp(entry, PROP_NUM)},
                      {"gid", Help::lookUp(entry, PROP_GID)},
                      {"fac", FACTION_PLAYER},
                      {"order", OBJECTIVE_AUTO}};
        if (isCommanderEntry(entry)) {
            for (const auto& [name, field] : kRosterFields) record.set(name, Help::lookUp(entry, field));
            saved.roster.emplace(rosterKey, record);
        } else {
            saved.mercs.emplace(rosterKey, record);
        }
    }
    // Checked after the loop, because a troop may be listed before its commander.
    return std::ranges::all_of(saved.mercs, [&saved](const auto& troop) { return saved.roster.contains(troop.first); });
}

// Starts from a new unit of the catalogue and lays the saved fields over it. A saved field that
// the entry lacks becomes 0 and does not keep the catalogue's value.
UnitRecord toUnit(const Numbers& entry) {
    const Record kind{{"num", Help::lookUp(entry, PROP_NUM)}};
    const bool commander = isCommanderEntry(entry);
    UnitRecord row = commander ? GameLogic::createCMD(kind) : GameLogic::createTRP(kind);
    for (int field : savedFields(commander)) {
        // The rank has already chosen the kind of unit. Every number but RANK_CMD means a troop,
        // so the raw number is not copied.
        if (field != PROP_RANK) row[field] = Help::lookUp(entry, field);
    }
    return row;
}

// Relies on tags matching positions, which `readBattle` enforces: a unit led by kFirstTag + 2
// needs a commander at units[2]. A negative index means that nobody leads it.
bool hasSoundCommander(const UnitRecord& row, const std::vector<UnitRecord>& units) {
    const int index = row[PROP_CMD] - kFirstTag;
    return index < 0 || (index < std::ssize(units) && units[index][PROP_RANK] == RANK_CMD);
}

/// A tile holds one unit: a second one there could be neither shown nor reached.
bool hasOneUnitPerTile(const std::vector<UnitRecord>& units) {
    std::set<int> taken;
    return std::ranges::all_of(units, [&taken](const UnitRecord& row) {
        // The dead and those off the map leave before the insertion, so they do not block a tile
        // for a living unit.
        return row[PROP_HP] <= 0 || row[PROP_GID] < 1 || taken.insert(row[PROP_GID]).second;
    });
}

bool readBattle(SavedGame& saved, const std::vector<Numbers>& entries, int slot) {
    for (const Numbers& entry : entries) {
        const int tag = kFirstTag + static_cast<int>(saved.units.size());
        UnitRecord& row = saved.units.emplace_back(toUnit(entry));
        // A tag must equal kFirstTag plus the position, since other units refer to their commander
        // by tag. The third entry must carry kFirstTag + 2.
        if (row[PROP_TAG] != tag) return false;
        // Gives all units without a commander the same mark, whatever lower number was stored.
        if (row[PROP_CMD] < kFirstTag) row[PROP_CMD] = -1;
        if (isCommanderEntry(entry) && entry.contains(kStageKeyMember)) {
            saved.stageCmdTags[entry.at(kStageKeyMember)] = tag;
        }
    }
    saved.turn = engine::Store::getInstance().getInt(key(slot, kTurn));
    saved.eventsDone = readNumbers(slot, kEvents);
    saved.hollows = readList(slot, kHollows);
    saved.exits = readList(slot, kExits);
    // A battle is suspended in one of its turns, never at the deployment.
    return isBetween(saved.turn, 1, kLargestFigure) && hasOneUnitPerTile(saved.units) &&
           std::ranges::all_of(saved.units,
                               [&saved](const UnitRecord& row) { return hasSoundCommander(row, saved.units); });
}

}  // namespace

std::optional<SavedGame> SavedGame::read(int slot, bool inBattle) {
    const engine::Store& store = engine::Store::getInstance();
    SavedGame saved{.stage = store.getInt(key(slot, kStage)), .gold = store.getInt(key(slot, kGold))};
    // Tested first, before any of the longer texts is parsed. Debts are allowed down to the same
    // limit.
    if (!isBetween(saved.stage, kFirstStage, kLastStage) || !isBetween(saved.gold, -kLargestTotal, kLargestTotal)) {
        return std::nullopt;
    }

    const auto entries = readEntries(slot);
    // Must come before the building below, so that units are created only from numbers that the
    // catalogues know.
    if (!entries || !std::ranges::all_of(*entries, isSoundEntry) || !readItems(saved, slot)) return std::nullopt;
    // The same entries serve both forms, and the fields of the form that was not asked for stay
    // empty.
    if (!(inBattle ? readBattle(saved, *entries, slot) : readArmy(saved, *entries))) return std::nullopt;
    return saved;
}

// Tiles count from 1, so on a map of 80 tiles 80 fits and 81 does not. Units and commanders may
// also have -1 or 0, for no tile. Hollows and exits may not, so a list with a gap, which
// `readList` fills with 0, is refused here.
bool SavedGame::fitsBoard(int tileCount) const {
    const auto isTile = [tileCount](int tile) { return isBetween(tile, 1, tileCount); };
    const auto isTileOrNone = [tileCount](int tile) { return isBetween(tile, -1, tileCount); };
    const auto unitFits = [&](const UnitRecord& row) {
        return isTileOrNone(row[PROP_GID]) && isTileOrNone(row[PROP_TARGET]);
    };
    const auto commanderFits = [&](const auto& entry) { return isTileOrNone(entry.second["gid"]); };
    return std::ranges::all_of(hollows, isTile) && std::ranges::all_of(exits, isTile) &&
           std::ranges::all_of(units, unitFits) && std::ranges::all_of(roster, commanderFits);
}

// Reports the figures as they are stored; a slot that has a summary can still be refused by
// `SavedGame::read`.
std::optional<SlotSummary> GameLogic::getSlotSummary(int slot) {
    if (!haveGame(slot)) return std::nullopt;
    const engine::Store& store = engine::Store::getInstance();
    return SlotSummary{.stage = store.getInt(key(slot, kStage)),
                       .turn = store.getInt(key(slot, kTurn)),
                       .date = store.getString(key(slot, kDate))};
}

// Looks at the rank alone, and gives 0 both for an empty slot and for units that cannot be read.
int GameLogic::countSavedCommanders(int slot) {
    const auto entries = haveGame(slot) ? readEntries(slot) : std::nullopt;
    return entries ? static_cast<int>(std::ranges::count_if(*entries, isCommanderEntry)) : 0;
}
