/*
 * Prepares the computer's decisions and makes the one for a single troop. An Actor gathers what
 * the planner needs to know about a unit, and planTroopAction turns the answer of
 * GameLogic::getTroopAction into a Plan of a walk, an attack or a spell.
 */
#include "scenes/battle/plans.h"

namespace battle {
namespace {

/// How far a troop without a commander strays from where it stands.
constexpr int kLeaderlessRadius = 6;

/// A commander's `getHurtLevel`.
constexpr int kWounded = 5;
// The level rises with the damage, so a unit that is nearly dead also counts as wounded.
constexpr int kNearlyDead = 6;

}  // namespace

// Tile, side and power are read once and do not follow later changes of the unit, so an Actor
// should be made afresh for each decision. The costs are only referred to and must outlive it.
Actor::Actor(int tag, GameEffect::BoardSize board)
    : tag(tag),
      tile(tileOf(tag)),
      side(sideOf(tag)),
      power(GameLogic::pty(tag, PROP_MP)),
      board(board),
      costs(GameLogic::getStepCosts(tag)) {}

bool Actor::canCast(int spell) const {
    // The ornament lends the spell to units that do not know it, so only the magic points are
    // checked.
    const bool isLent = spell == SPELL_RESTRAINT && GameLogic::pty(tag, PROP_OM) == ORNAMENT_GLEIPNIR;
    return isLent ? power >= GameLogic::getMagicCost(spell) : GameLogic::canCast(tag, spell);
}

bool Actor::isWounded() const {
    return GameLogic::getHurtLevel(tag) >= kWounded;
}

bool Actor::isNearlyDead() const {
    return GameLogic::getHurtLevel(tag) >= kNearlyDead;
}

TileSet Actor::reach() const {
    return GameLogic::getReachableRange(tag, tile, game().terrain, costs, board.width, board.height);
}

int Actor::stepTowards(int goal, const TileSet& allowed, bool passHostile) const {
    return GameLogic::getNextStep(tile, goal, game().terrain, costs, tag, allowed, board.width, board.height,
                                  passHostile);
}

Plan planTroopAction(int tag, GameEffect::BoardSize board) {
    if (!isStanding(tag) || GameLogic::pty(tag, PROP_ORDER) == OBJECTIVE_STAY) return {};
    const Actor troop(tag, board);
    const int commander = GameLogic::pty(tag, PROP_CMD);
    // A led troop is bound to its commander's tile and range, a leaderless one to the tile it
    // stands on.
    const int anchor = isUnit(commander) ? tileOf(commander) : troop.tile;
    const int radius = isUnit(commander) ? GameLogic::getMaxRNG(commander) : kLeaderlessRadius;
    const TroopAction action =
        GameLogic::getTroopAction(tag, anchor, radius, game().terrain, troop.costs, board.width, board.height);

    Plan plan{.moveTo = action.moveto};
    // A walk without a blow is a complete plan, and so is no walk at all.
    if (action.target == kNone) return plan;
    // The blow falls from where the walk ends.
    const int stand = action.moveto == kNone ? troop.tile : action.moveto;
    if (action.magic == kNone) {
        plan.attack = {stand, action.target, action.dam1, action.dam2, action.supera, action.superc};
    } else {
        // An empty cast area means that the spell hits its target alone.
        const TileSet area = game().castArea.empty() ? TileSet{action.target} : game().castArea;
        plan.cast = {action.magic, stand, troop.power, action.target, area};
    }
    return plan;
}

}  // namespace battle
