#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "play/compass.h"
#include "play/forecast.h"
#include "play/goals.h"

namespace play {

/// What one of the player's units does with its turn. With no target and no spell it only walks.
struct Command {
    int tag = 0;
    int stand = 0;
    int target = -1;
    int spell = -1;
    float worth = 0;  ///< in hit points, roughly
};

/// Weighs what the units of one squad can do on the board as it stands.
class Tactician {
public:
    /// At a `caution` of 0 nobody minds what the enemy may do next.
    Tactician(GameEffect::BoardSize board, int commander, const Goals& goals, float caution);

    /// The best mix of getting on, striking and staying safe. `haste` is what one step along the way is worth.
    /// Tiles nearer than `nearest` count as no nearer than that.
    Command planCommander(const Compass& way, float haste, float nearest = 0) const;
    /// The best blow that any troop has left, if one is worth striking.
    std::optional<Command> planTroops(bool withinCommandRange) const;
    /// A walk that frees the unit's tile, if it has anywhere to go.
    std::optional<Command> planStepAside(int tag) const;
    /// Walks by idle troops onto tiles that keep the enemy off the commander, a ward. Empty when no screen is worth
    /// its own peril.
    std::vector<Command> planScreen() const;
    /// The walk, with the best blow from its end if one is worth striking.
    Command planBlowFrom(Command walk) const;

private:
    /// Tile -> what it is worth to stand there.
    using Stands = std::map<int, float>;

    float peril(int tag, int tile, float wounds = 0) const;
    /// The same for the hit points that the unit stands to lose before its next turn.
    float perilOf(int tag, float danger, float wounds = 0) const;
    /// What the ward's tile costs it, as the board stands.
    float exposure(int ward) const;
    std::optional<std::pair<Command, float>> nextScreeningWalk(const std::vector<int>& troops, const TileSet& claimed,
                                                               float exposed) const;
    float harm(int victim, float damage) const;
    float spellWorth(int caster, int spell, int target) const;
    void considerBlows(Command& best, const Stands& stands) const;
    void considerSpell(Command& best, const Stands& stands, int spell) const;
    void considerSelfSpell(Command& best, const Stands& stands, int spell) const;

    Forecast forecast_;
    int commander_;
    const Goals& goals_;
    float caution_;
};

}  // namespace play
