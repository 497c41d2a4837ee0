/*
 * Carries out each of the player's decisions as a series of taps on tiles, lists and menus, then
 * reads the game's state to see that it was taken. While no unit is under command, the map is
 * dragged until the wanted tile is in sight. Once one is, the view is led there by tapping the
 * untried tile in sight that lies nearest the goal.
 */
#include "play/hand.h"

#include <algorithm>

#include "effects/settings.h"
#include "play/appraisal.h"
#include "scenes/battle/battlefield.h"

using namespace battle;

namespace play {
namespace {

/// Between the panels and the menus.
constexpr engine::Rect kField{kFieldLeft + 4, kFieldBottom + 4, kFieldRight - kFieldLeft - 8, 424};
// The tap on the goal counts as a hop too, so at most eleven other tiles can be tapped on the way.
constexpr int kMostHops = 12;

}  // namespace

// On the battle screen, a wait that ends without the player's turn is taken for an open choice of
// class; once that is made, the waiting starts over.
bool Hand::settle() {
    while (!driver_.waitForPlayer()) {
        if (driver_.screen() != Screen::Battle) return false;
        pickClass();
    }
    return true;
}

void Hand::pickClass() {
    std::vector<int> classes;
    for (const engine::Ref<Node>& tab : driver_.find(kClassList)->children()) {
        if (tab->userObject()) classes.push_back(tab->tag());
    }
    driver_.tap(kClassList, chooseClass(classes, session_.roll(0, kMostWhim)));
    driver_.tap("menu/confirm");
}

bool Hand::isInSight(int tile) const {
    return kField.contains(driver_.tileOnScreen(tile));
}

void Hand::tapWhileIdle(int tile) {
    require(driver_.dragIntoSight(tile), "tile " + std::to_string(tile) + " cannot be dragged into sight");
    support::tap(driver_.tileOnScreen(tile));
}

/// The map cannot be dragged now. But the view follows a walk and a pick, so a far tile is reached in hops.
void Hand::tapWhileCommanding(int tile) {
    const int state = game().opState;
    const int width = driver_.map().columns();
    TileSet tried;
    for (int hops = 0; hops < kMostHops; ++hops) {
        driver_.waitForMap();
        int best = kNone;
        for (int hop = 1; GameLogic::isGidValid(hop); ++hop) {
            // This binds the goal as well: with a unit selected, a goal that fails the test is
            // never tapped, and the method ends in the throw.
            const bool movesView =
                state != OP_UNIT_SELECTED || game().moveRange.contains(hop) || !GameLogic::isTileEpt(hop);
            if (!movesView || tried.contains(hop) || !isInSight(hop)) continue;
            if (best == kNone || distance(width, hop, tile) < distance(width, best, tile)) best = hop;
        }
        if (best == kNone) break;
        support::tap(driver_.tileOnScreen(best));
        support::waitUntil([&] { return game().opState == state; });
        if (best == tile) return;
        // Without this the same tile would be picked again whenever a tap on it left the view as
        // it was, until the hops ran out.
        tried.insert(best);
    }
    require(false, "tile " + std::to_string(tile) + " cannot be brought into sight");
}

void Hand::deploy(int rosterKey, int tile) {
    driver_.tap(kRosterStrip, rosterKey);
    tapWhileIdle(tile);
    require(game().roster.at(rosterKey)["gid"] == tile, "nobody was deployed on tile " + std::to_string(tile));
}

void Hand::perform(const Command& command) {
    const auto [tag, stand, target, spell, worth] = command;
    tapWhileIdle(tileOf(tag));
    if (stand != tileOf(tag)) tapWhileCommanding(stand);
    require(tileOf(tag) == stand, "unit " + std::to_string(tag) + " did not walk to tile " + std::to_string(stand));

    if (spell != kNone) {
        driver_.tap("menu/magic");
        driver_.tap(kSpellList, spell);
    } else if (target != kNone) {
        driver_.tap("menu/fight");
    } else if (GameLogic::hasStatus(tag, PROP_RESTRAINT)) {
        // A unit under this status with neither spell nor target is done after its walk: nothing
        // is confirmed, and the check below is skipped.
        return;
    }
    if (target != kNone) tapWhileCommanding(target);
    // Only a spell without a target goes unconfirmed. A blow, a spell on a target and a plain wait
    // all end with this tap.
    if (spell == kNone || target != kNone) driver_.tap("menu/confirm");
    // When it was the last to act, the phase has gone on to the others, and a new turn may wake it again.
    const bool hasActed = !canAct(tag) || game().opState > OP_IDLE;
    require(hasActed, "unit " + std::to_string(tag) + " did not carry out its command on tile " +
                          std::to_string(stand) + " at " + std::to_string(target) + " with spell " +
                          std::to_string(spell) + ", in state " + std::to_string(game().opState));
}

void Hand::giveOrder(int commander, OBJECTIVE order) {
    constexpr int kOrders = 3;
    tapWhileIdle(tileOf(commander));
    // The order is read before each tap, so a commander who already has it gets none.
    for (int taps = 0; taps < kOrders && GameLogic::pty(commander, PROP_ORDER) != order; ++taps) {
        driver_.tap("menu/order");
    }
    require(GameLogic::pty(commander, PROP_ORDER) == order, "the order was not taken");
    if (game().opState == OP_UNIT_SELECTED) driver_.tap("menu/undo");
    support::wait(1);
}

void Hand::pressSystemButton(const std::string& button) {
    driver_.waitForMap();
    if (!driver_.shows(kSystemMenu)) {
        const std::optional<Point> ground = driver_.findBareGround(kField.center());
        require(ground.has_value(), "there is no free tile in sight to bring the system menu back");
        support::tap(*ground);
    }
    driver_.tap("sysMenu/" + button);
}

void Hand::showCloseUps(bool show) {
    // The button below toggles, so tapping it when the setting is already right would undo it.
    if (GameEffect::settings::playBattle() == show) return;
    pressSystemButton(kSetting);
    driver_.tap("configration/showBattle");
    pressSystemButton(kSetting);
    require(GameEffect::settings::playBattle() == show, "the close-ups were not switched");
}

void Hand::suspend() {
    pressSystemButton(kSave);
    driver_.answer(true);
    require(GameLogic::haveContinue(), "the battle was not saved");
}

void Hand::endTurn() {
    pressSystemButton(kTurn);
    driver_.answer(true);
    require(game().opState > OP_IDLE, "the turn did not end");
}

}  // namespace play
