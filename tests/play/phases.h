#pragma once

#include <ostream>
#include <vector>

#include "play/driver.h"

namespace play {

/// Times the computer's phases in game seconds: that of the player's troops and the allies, and the enemy's, each
/// with the banner that ends it. It also counts the part of each in which the computer was free to act but fallen
/// units were still on the map, and the part in which one of them still owed a commander a new class; and the same
/// two over the player's own phases, in which the map takes taps.
class PhaseClock {
public:
    void watch(const Driver& driver, float seconds);
    /// One line a phase, then the shortest, the mean and the longest of each side.
    void report(std::ostream& out) const;

private:
    enum class Side { None, Allies, Enemies };
    struct Phase {
        int stage = 0;
        int turn = 0;
        Side side = Side::None;
        float seconds = 0;
        float fallenOnMap = 0;
        float classChangeOwed = 0;
    };

    struct Hold {
        float fallenOnMap = 0;
        float longestFallenOnMap = 0;
        float classChangeOwed = 0;
        float sinceFallen = 0;
    };

    static Side sideNow(const Driver& driver, Side current);
    void watchPlayersPhase(const Driver& driver, float seconds);

    std::vector<Phase> phases_;
    Side current_ = Side::None;
    Hold players_;
};

}  // namespace play
