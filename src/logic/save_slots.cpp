/*
 * Writes a game into the numbered slots of the key-value store and follows whether each write
 * succeeded. putGame clears the slot, sets its values and flushes; the number that flush returns
 * is kept in slotWrites until slotWritten learns the outcome. Lists and units are stored as JSON
 * objects with numbers for names, and the units text has one form in battle and another between
 * battles.
 */
#include <ctime>
#include <map>
#include <ranges>

#include <json/json.h>

#include "engine/io/store.h"
#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/roster_fields.h"
#include "logic/slot_format.h"

using namespace slot_format;

namespace {

Json::Value& member(Json::Value& object, int name) {
    return object[std::to_string(name)];
}

// The size serves as the next free name, so a list with members "0" and "1" grows by "2". This
// holds only while nothing else adds or removes members.
Json::Value& nextMember(Json::Value& list) {
    return member(list, static_cast<int>(list.size()));
}

std::string battleText(const GameLogic& game) {
    Json::Value rows;
    for (const UnitRecord& unit : game.units) {
        Json::Value& row = nextMember(rows);
        for (int field : savedFields(unit[PROP_RANK] == RANK_CMD)) member(row, field) = unit[field];
        for (const auto& [stageKey, tag] : game.stageCmdTags) {
            // If several stage keys lead to the same tag, the first in iteration order is kept.
            if (tag == unit[PROP_TAG] && !row.isMember(std::to_string(kStageKeyMember))) {
                member(row, kStageKeyMember) = stageKey;
            }
        }
    }
    return rows.toStyledString();
}

Json::Value& addArmyEntry(Json::Value& entries, int rank, int rosterKey, const Record& record) {
    Json::Value& entry = nextMember(entries);
    member(entry, PROP_RANK) = rank;
    member(entry, kRosterKeyMember) = rosterKey;
    member(entry, PROP_NUM) = record["num"];
    // Records give 0 for an absent key, so a hired troop, which carryOver files without "gid", is
    // stored with 0.
    member(entry, PROP_GID) = record["gid"];
    return entry;
}

std::string armyText(const GameLogic& game) {
    Json::Value entries;
    for (const auto& [rosterKey, commander] : game.roster) {
        Json::Value& entry = addArmyEntry(entries, RANK_CMD, rosterKey, commander);
        for (const auto& [name, field] : kRosterFields) member(entry, field) = commander[name];
    }
    for (const auto& [rosterKey, troop] : game.mercs) addArmyEntry(entries, RANK_TRP, rosterKey, troop);
    return entries.toStyledString();
}

std::string eventsText(const GameLogic& game) {
    Json::Value events;
    for (const auto& [id, event] : game.stageEvents) {
        // Only events of the current stage are stored, each as its id and its "done" value.
        if (isEventOf(game.stageNo, id)) member(events, id) = event["done"];
    }
    return events.toStyledString();
}

template <class Numbers>
std::string listText(const Numbers& numbers) {
    Json::Value list;
    for (int number : numbers) nextMember(list) = number;
    return list.empty() ? "" : list.toStyledString();
}

/// The copy of the store that carries each slot's last change, until it is known how its write went.
std::map<int, long>& slotWrites() {
    static std::map<int, long> writes;
    return writes;
}

std::string now() {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return text.data();
}

}  // namespace

void GameLogic::putGame(int slot, bool inBattle) {
    engine::Store& store = engine::Store::getInstance();
    const GameLogic& game = instance_;
    // Clearing first keeps the events, turn and tile lists of an earlier battle save from
    // lingering, since a save outside battle doesn't write those keys.
    deleteGame(slot);
    store.setString(key(slot, kUnits), inBattle ? battleText(game) : armyText(game));
    store.setInt(key(slot, kStage), game.stageNo);
    store.setInt(key(slot, kGold), game.gold);
    store.setString(key(slot, kDate), now());
    for (int kind : kItemKinds) {
        store.setString(key(slot, kInventories[kind]), listText(getInventory(kind) | std::views::values));
    }
    if (inBattle) {
        store.setString(key(slot, kEvents), eventsText(game));
        store.setInt(key(slot, kTurn), game.turnNo);
        store.setString(key(slot, kHollows), listText(game.hollowTiles));
        store.setString(key(slot, kExits), listText(game.evaTiles));
    }
    // Has to come last, so that the flush takes in all the values set above.
    flushSlot(slot);
}

bool GameLogic::saveGame(int slot, bool inBattle) {
    putGame(slot, inBattle);
    engine::Store::getInstance().finish();
    // The dereference counts on finish() having settled the write, so that slotWritten has an
    // outcome to give.
    return *slotWritten(slot);
}

void GameLogic::flushSlot(int slot) {
    // A later flush of the same slot replaces the earlier number, so slotWritten answers for the
    // latest change alone.
    slotWrites()[slot] = engine::Store::getInstance().flush();
}

// Gives nullopt while the write is still under way. An outcome is told once: its entry is then
// erased, and the next call returns true, even after a failure.
std::optional<bool> GameLogic::slotWritten(int slot) {
    const auto write = slotWrites().find(slot);
    if (write == slotWrites().end()) return true;
    engine::Store& store = engine::Store::getInstance();
    const std::optional<bool> written = store.written(write->second);
    if (!written) return std::nullopt;
    slotWrites().erase(write);
    if (!*written) {
        // After a failed write all the slot's keys are reverted, numbers and texts alike, so that
        // they stay in step with each other.
        for (const char* suffix : kNumberKeys) store.revert(key(slot, suffix));
        for (const char* suffix : kTextKeys) store.revert(key(slot, suffix));
    }
    return written;
}

// Changes the values without flushing; a caller that wants the outcome tracked has to call
// flushSlot afterwards, as putGame does.
void GameLogic::deleteGame(int slot) {
    engine::Store& store = engine::Store::getInstance();
    for (const char* suffix : kNumberKeys) store.setInt(key(slot, suffix), 0);
    for (const char* suffix : kTextKeys) store.setString(key(slot, suffix), "");
}

bool GameLogic::haveGame(int slot) {
    // The units text marks a slot as taken: putGame writes it for both kinds of save, and
    // deleteGame blanks it.
    return !engine::Store::getInstance().getString(key(slot, kUnits)).empty();
}

bool GameLogic::haveContinue() {
    return haveGame(kContinueSlot);
}
