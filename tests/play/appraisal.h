#pragma once

#include <vector>

#include "logic/records.h"

/// What the player thinks of classes, troops and items, in points of attack or defence.
namespace play {

/// A whim from 0 up to this sways a close choice, so that different seeds field different armies.
inline constexpr int kMostWhim = 999;

int chooseClass(const std::vector<int>& classes, int whim);
float rateTroop(int type, const UnitRecord& commander, int whim);

/// What the enemies of the loaded stage deal to one of the player's commanders, as the player remembers them from
/// having played it before: where the stage draws the kind of an army anew, all that it may be.
class Threat {
public:
    static Threat ofStage();

    /// The damage of an average hit on the commander as equipped, each kind of hit weighed by how often it comes.
    float harmTo(const UnitRecord& commander) const;

private:
    struct Striker {
        float weight;  ///< how often it strikes, over all the plays
        int attack;    ///< of a blow, when it does not cast
        int spell;     ///< the harmful spell it casts, or none
        int power;     ///< the magic points it casts with
    };

    /// Counts the unit in that share, with any others who strike alike.
    void addUnit(const UnitRecord& unit, int attackBonus, float share);
    float harmBy(const Striker& striker, const UnitRecord& commander) const;

    std::vector<Striker> strikers_;
};

/// What the player minds about one commander in the coming stage.
struct Concerns {
    float care = 1;       ///< for each point of harm: more for one whose fall loses the stage
    float haste = 1;      ///< for each move point, against the usual: more for one who has somewhere to go
    int pacedTroops = 0;  ///< the troops that Perseus's Boots would speed up
};

/// What the commander is worth with the equipment of its row.
float rateOutfit(const UnitRecord& commander, const Threat& threat, const Concerns& concerns);

}  // namespace play
