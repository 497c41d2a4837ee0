#pragma once

#include <optional>

#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

/// The computer's decisions. They touch no node and change no unit, but the fights they weigh draw random numbers.
namespace battle {

/// What a unit does with its turn: a walk, then an attack or a spell. Each may be missing.
struct Plan {
    int moveTo = kNone;
    std::optional<AttackOption> attack;
    std::optional<SpellCast> cast;
    bool holdsGround = false;  ///< it uses up its turn by staying where it is

    bool strikes() const { return attack || cast; }
};

/// The four passes in which commanders act. The first in which one does something uses up its turn.
enum TacticPass : int { kSpellPass = 1, kBoostPass, kAttackPass, kCarePass };
/// The three passes in which the others walk.
enum StrategyPass : int { kOrdersPass = 1, kCastingPlacePass, kAdvancePass };

Plan planTroopAction(int tag, GameEffect::BoardSize board);
Plan planTactic(int tag, int pass, GameEffect::BoardSize board);
Plan planStrategy(int tag, int pass, GameEffect::BoardSize board);

/// A unit as the planners see it.
struct Actor {
    Actor(int tag, GameEffect::BoardSize board);

    bool canCast(int spell) const;
    bool isMarching() const { return GameLogic::pty(tag, PROP_ORDER) == OBJECTIVE_MARCH; }
    /// Below 60 % of its hit points.
    bool isWounded() const;
    /// Below 30 %.
    bool isNearlyDead() const;
    /// It has a voice, and magic points to speak of.
    bool hasMagicLeft() const { return power > 1 && !GameLogic::hasStatus(tag, PROP_MUTE); }
    TileSet reach() const;
    /// Where it stops on its way to the goal, or kNone.
    int stepTowards(int goal, const TileSet& allowed, bool passHostile) const;

    int tag;
    int tile;
    int side;
    int power;
    GameEffect::BoardSize board;
    const StepCosts& costs;
};

}  // namespace battle
