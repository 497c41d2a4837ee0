#pragma once

#include <map>

#include "play/hand.h"

namespace play {

/// How the player goes about one attempt at a stage.
struct Temper {
    float caution = 1;
    float vigilance = 1.5f;
    float haste = 2;
};

/// Leads the player's side through a battle.
class General {
public:
    General(Session& session, Temper temper);

    /// From the deployment to the first turn. These two return false when the battle is over.
    bool deploy();
    /// From the player's phase to the next.
    bool playTurn();
    /// Those whose fall loses the stage are hale.
    bool standsWell() const;

private:
    bool carryOut(const Command& command);
    bool leadSquad(int commander, Dispatcher& dispatcher);
    bool clearDestination(int commander);
    bool strikeWithTroops(int commander, bool withinCommandRange);
    /// Idle troops bar the enemy's way to the wards who make for an exit.
    bool screenWards();
    Command planCommander(int commander, Dispatcher& dispatcher) const;
    /// In a stage where the wards are escorted, the one farthest from its exit, whom the others keep behind; 0 if none.
    int pacesetter() const;
    float caution() const;
    /// Whether the army waits round the homes of the wards whom the computer leads for the enemy to come to it.
    bool holds() const;
    /// Notes how near the enemies have come to those homes, and gives up waiting once they no longer come.
    void watchApproach();
    /// The stage's goals; the ways of the wards in the player's care, who threatens them there, and where to stand
    /// beside them.
    Goals readGoals() const;
    void shelter(int ward, const TileList& course, const Forecast& forecast, std::set<int>& shelters) const;

    Driver& driver_;
    Hand hand_;
    Temper temper_;
    GameEffect::BoardSize board_;
    Goals goals_;
    int turn_ = 0;
    size_t enemies_ = 0;
    int quietTurns_ = 0;           ///< since the number of enemies last changed
    std::map<int, int> approach_;  ///< enemy -> the fewest steps by which it has been from the homes
    int lastApproach_ = 0;         ///< the turn in which an enemy last came nearer to them
    bool sallied_ = false;
};

}  // namespace play
