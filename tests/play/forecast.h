#pragma once

#include <array>
#include <vector>

#include "effects/stage_map.h"
#include "logic/records.h"

namespace play {

/// What blows and spells are likely to do. While it exists the rules throw dice of its own, so that thinking neither
/// uses up nor gives away the game's.
class Forecast {
public:
    /// Takes in the enemies who may get at the surroundings of the tile in their next phase.
    Forecast(GameEffect::BoardSize board, int around);
    ~Forecast();
    Forecast(const Forecast&) = delete;
    Forecast& operator=(const Forecast&) = delete;

    GameEffect::BoardSize board() const { return board_; }
    int steps(int from, int to) const;
    /// The tiles on which the unit can end its walk, its own included.
    TileList standsOf(int tag) const;

    float blow(int attacker, int from, int defender, int to) const;
    float spell(int caster, int spell, int victim) const;
    /// The hit points that the unit stands to lose on the tile before its next turn.
    float danger(int tag, int tile) const;
    /// The enemies who may strike the tile in their next phase.
    std::vector<int> threatsTo(int tile) const;

private:
    struct Threat {
        int tag;
        int spell;  ///< -1 for its weapon
    };

    void addThreats(int enemy);
    void cover(const TileList& stands, Reach reach, Threat threat);

    GameEffect::BoardSize board_;
    std::array<unsigned short, 3> gameDice_{};
    std::vector<std::vector<Threat>> threats_;  ///< by tile
};

/// While it exists the unit stands on another tile, so that the enemy's reach can be reckoned as if it had walked
/// there.
class Supposition {
public:
    Supposition(int tag, int tile);
    ~Supposition();
    Supposition(const Supposition&) = delete;
    Supposition& operator=(const Supposition&) = delete;

private:
    int tag_;
    int home_;
};

}  // namespace play
