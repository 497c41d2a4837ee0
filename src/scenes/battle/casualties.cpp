/*
 * Clears fallen units off the map, pays out the experience for them and keeps the counters of the
 * living up to date. A sweep goes over the occupied tiles and takes a unit away once its displayed
 * counter has reached zero. Named characters need two visits, one to queue their last words and
 * one to leave. The two queries at the end tell whether fallen units still stand on the map and
 * whether their awards will bring a class change.
 */
#include <algorithm>
#include <map>

#include "effects/animations.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

// A counter at 5 is red, one at 6 is not.
constexpr int kCriticalHP = 5;
constexpr engine::Color kReadyColor{109, 233, 75};
/// What PROP_COST holds once a character's last words are queued.
constexpr int kHasSpoken = 99;
constexpr GameEffect::Clip kExplosion{"Explosion", 7, 0.1f};

bool maySweep() {
    // Compares by position in the enumeration, so a state added or moved between these two changes
    // when sweeps may run.
    return game().opState >= OP_MAGIC_TARGET && game().opState <= OP_BLOCKED && !isScriptRunning();
}

engine::Color counterColor(int tag, int shown) {
    // Low strength comes before side and order, so a weak enemy's counter turns red too.
    if (shown <= kCriticalHP) return GameEffect::kRed;
    if (sideOf(tag) != FACTION_PLAYER) return engine::kWhite;
    switch (GameLogic::pty(tag, PROP_ORDER)) {
        case OBJECTIVE_MOVE: return GameEffect::kOrange;
        case OBJECTIVE_STAY: return engine::kWhite;
        default: return kReadyColor;
    }
}

/// A unit that has acted stands still.
void updateIdling(Node& sprite, int tag) {
    if (GameLogic::hasStatus(tag, PROP_ACT)) {
        sprite.stopAction(GameEffect::kIdleAction);
    } else if (!sprite.hasAction(GameEffect::kIdleAction)) {
        // Started only if it is not running already; a restart at every sweep would keep throwing
        // it back to its first frame.
        sprite.run(GameEffect::createAnimate(tag, GameLogic::unitFrameDelay), GameEffect::kIdleAction);
    }
}

bool isCharacter(int tag) {
    return GameLogic::isCommander(tag) && isNamedRole(GameLogic::pty(tag, PROP_ROLE));
}

void handOverItems(int tag) {
    // The original side counts here, so an enemy who was won over still gives up its items.
    if (!GameLogic::isCommander(tag) || GameLogic::pty(tag, PROP_OFAC) != FACTION_ENEMY) return;
    const auto award = game().expAwards.find(tag);
    if (award == game().expAwards.end() || sideOf(award->second.commander) == FACTION_ENEMY) return;
    GameLogic::acquireItem(award->second.commander, tag);
}

void payAward(Node& layer, int tag) {
    const auto entry = game().expAwards.find(tag);
    if (entry == game().expAwards.end()) return;
    // Copied because the entry is erased before the award is paid, which also keeps it from being
    // paid twice. Awards to enemies or to fallen commanders stay in the table.
    const ExpAward award = entry->second;
    if (sideOf(award.commander) == FACTION_ENEMY || !GameLogic::isAlive(award.commander)) return;
    game().expAwards.erase(entry);
    StageScene::awardExperience(layer, award.commander, award.exp);
}

void explode(engine::Sprite& sprite) {
    sprite.stopAction(GameEffect::kIdleAction);
    // This takes the hit point counter with it, so the unit must leave tileUnit before the next
    // sweep asks for that counter.
    sprite.removeAllChildren();
    sprite.setScale(0.64f);
    GameEffect::playAnimation(sprite, kExplosion);
    GameEffect::playSound(SOUND_EXPLOSION);
}

/// A character first gets its last words, and stays on the map for them.
void fall(Node& layer, engine::Sprite& sprite, int tile, int tag) {
    GameLogic::resetCMD(tag, mapOf(layer).columns(), false);
    if (!isCharacter(tag)) {
        // Has to come before payAward, which erases the entry that names the receiver.
        handOverItems(tag);
        explode(sprite);
    } else if (GameLogic::pty(tag, PROP_COST) == kHasSpoken) {
        sprite.removeFromParent();
    } else {
        handOverItems(tag);
        // The mark sends the next visit to the branch above, so items and last words are dealt
        // with once.
        GameLogic::setPty(tag, PROP_COST, kHasSpoken);
        // Goes to the front so that the last words play before steps already waiting. The filled
        // queue also stops the current sweep.
        game().procQueue.push_front({{"action", PROC_LAST_WORDS}, {"num", tag}});
        return;
    }
    game().tileUnit.erase(tile);
    GameLogic::setPty(tag, PROP_GID, kNone);
    if (!GameLogic::isCommander(tag)) GameLogic::setPty(tag, PROP_CMD, kNone);
    // Comes last because it may open a class change; by then the unit is already off the board.
    payAward(layer, tag);
}

bool isStillOnMap(const Node& layer, int tag) {
    // The record can say dead while the sprite still waits for its counter or its last words.
    return !GameLogic::isAlive(tag) && GameEffect::getSPbyTag(layer, tag);
}

/// Tries the experience on the commander's record, and puts the record back.
bool bringsClassChange(int commander, int experience) {
    // upGrade writes to the record, so a full copy is kept and put back after the trial.
    const UnitRecord before = GameLogic::unit(commander);
    const bool changes = GameLogic::upGrade(commander, experience).classChange;
    GameLogic::unit(commander) = before;
    return changes;
}

}  // namespace

void StageScene::sweepCasualties(Node& layer) {
    // A copy, because fall erases entries from tileUnit during the loop.
    const std::vector<std::pair<int, int>> board(game().tileUnit.begin(), game().tileUnit.end());
    for (const auto& [tile, tag] : board) {
        // Last words and a class change each hold up the rest of the sweep.
        if (!maySweep()) return;
        engine::Sprite* sprite = GameEffect::getSPbyTag(layer, tag);
        if (!sprite) continue;

        // The counter, not the record, decides: a unit stays until its counter has run down.
        if (const int shown = shownHP(*sprite); shown > 0) {
            counterOf(*sprite).setColor(counterColor(tag, shown));
            updateIdling(*sprite, tag);
        } else {
            fall(layer, *sprite, tile, tag);
        }
    }
}

bool StageScene::isCasualtyPending(const Node& layer) {
    // Before the first turn nothing is reported as pending.
    return GameLogic::get_TN() > 0 &&
           std::ranges::any_of(game().tileUnit, [&](const auto& entry) { return isStillOnMap(layer, entry.second); });
}

bool StageScene::isClassChangeOwed(const Node& layer) {
    std::map<int, int> owed;
    for (const auto& [tile, tag] : game().tileUnit) {
        const auto award = game().expAwards.find(tag);
        if (award == game().expAwards.end() || !isStillOnMap(layer, tag)) continue;
        if (sideOf(award->second.commander) == FACTION_PLAYER && GameLogic::isAlive(award->second.commander)) {
            // Awards are added up per commander, since two of 40 and 50 may fall short singly and
            // still bring a class change together at 90. Allies are left out, though payAward pays
            // them too.
            owed[award->second.commander] += award->second.exp;
        }
    }
    return GameLogic::get_TN() > 0 &&
           std::ranges::any_of(owed, [](const auto& entry) { return bringsClassChange(entry.first, entry.second); });
}
