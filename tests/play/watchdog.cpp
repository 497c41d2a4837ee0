/*
 * Checks a running battle for contradictions between its tables and sprites, and for standstill,
 * and throws at the first it finds. watch() is called with every frame but looks only once enough
 * time has gathered. In battle it then checks the tables, the sprites if the player is awaited,
 * and last the progress, where the gathered time is added to the time without change.
 */
#include "play/watchdog.h"

#include <stdexcept>
#include <utility>

#include "effects/ending.h"
#include "effects/settings.h"
#include "engine/io/assets.h"
#include "scenes/battle/battlefield.h"

using namespace battle;

namespace play {
namespace {

/// Shorter than any move, so that no state of the board goes unseen.
constexpr float kLookInterval = 0.25f;
/// Longer than any line of dialogue or any spell.
constexpr float kPatience = 90;

void expect(bool condition, int tag, const char* complaint) {
    if (condition) return;
    throw std::runtime_error("unit " + std::to_string(tag) + " (tile " + std::to_string(tileOf(tag)) + ") " +
                             complaint);
}

// Goes both ways, from each tile to its unit and from each standing unit to its tile, because the
// first way alone cannot notice a unit that the board has lost.
void checkTables() {
    for (const auto& [tile, tag] : game().tileUnit) {
        if (!isUnit(tag))
            throw std::runtime_error("tile " + std::to_string(tile) + " holds a unit that does not exist");
        expect(tileOf(tag) == tile, tag, "is filed under another tile");
    }
    // Tags are taken to be consecutive: the first that is no unit ends the walk.
    for (int tag = kFirstTag; isUnit(tag); ++tag) {
        if (!isStanding(tag)) continue;
        expect(!GameLogic::isTileEpt(tileOf(tag)), tag, "is missing from the board");
        expect(GameLogic::getTag(tileOf(tag)) == tag, tag, "shares its tile with another");
    }
}

/// The fallen are left out, because their sprites explode for a while.
void checkSprites(const engine::TileMap& map) {
    std::set<int> shown;
    for (const engine::Ref<Node>& sprite : map.children()) {
        const int tag = sprite->tag();
        if (!isUnit(tag) || !GameLogic::isAlive(tag)) continue;
        expect(shown.insert(tag).second, tag, "has two sprites");
        expect(isStanding(tag), tag, "has left its sprite behind");
        expect(GameEffect::convertPostionToTile(map, sprite->position()) == tileOf(tag), tag, "is shown elsewhere");
    }
    // The loop above only meets sprites that exist; this one finds units on the board without any.
    for (const auto& [tile, tag] : game().tileUnit) expect(shown.contains(tag), tag, "has no sprite");
}

/// Changes whenever the battle moves on.
size_t fingerprint() {
    size_t hash = 0;
    // Order counts: 1 and then 2 gives 33, 2 and then 1 gives 63. Overflow merely wraps, as size_t
    // is unsigned.
    const auto add = [&hash](size_t value) { hash = hash * 31 + value; };
    for (int value : {game().turnNo, game().opState, game().aiPass}) add(value);
    for (size_t count : {game().procQueue.size(), game().troopQueue.size(), game().actedCmds.size()}) add(count);
    for (const UnitRecord& unit : game().units) {
        for (int field : {PROP_GID, PROP_HP, PROP_ACT}) add(unit[field]);
    }
    return hash;
}

bool isPlayersMove(const Driver& driver) {
    if (driver.shows("questionDialog") || driver.shows(GameEffect::kSettingsPanelName)) return true;
    return game().opState <= OP_IDLE && game().opState != OP_UNIT_MOVING && !isScriptRunning();
}

}  // namespace

void Watchdog::watch(const Driver& driver, float seconds) {
    missed_.insert(engine::assets::missed().begin(), engine::assets::missed().end());
    // Frames of 0.1 seconds add up to 0.1, 0.2 and 0.3, so every third one gets a look.
    if ((sinceLook_ += seconds) < kLookInterval) return;
    if (driver.screen() == Screen::Battle) {
        checkTables();
        // Undo lets a unit walk home while the battle already waits again.
        if (driver.awaitsPlayer() && !driver.shows(kUnitMenu)) checkSprites(driver.map());
        checkProgress(driver);
    }
    // Reset only now, because checkProgress still needs the time that has passed.
    sinceLook_ = 0;
}

void Watchdog::checkProgress(const Driver& driver) {
    const size_t now = fingerprint();
    const bool hasChanged = std::exchange(fingerprint_, now) != now;
    // While the player is to move the clock is held at 0, however long the choice takes.
    sinceChange_ = hasChanged || isPlayersMove(driver) ? 0 : sinceChange_ + sinceLook_;
    if (sinceChange_ > kPatience + (driver.showsEnding() ? GameEffect::kEndingSeconds : 0)) {
        throw std::runtime_error("the battle has stopped advancing in state " + std::to_string(game().opState));
    }
}

}  // namespace play
