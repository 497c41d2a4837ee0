#pragma once

#include <map>
#include <vector>

#include "effects/stage_map.h"
#include "logic/records.h"
#include "play/goals.h"

namespace play {

/// How far one unit has to walk from each tile to the best of some places.
class Compass {
public:
    /// Tile -> the steps by which it counts as farther off than it is.
    using Places = std::map<int, float>;

    Compass(GameEffect::BoardSize board, const UnitRecord& unit, const Places& places);

    float distanceFrom(int tile) const { return distances_[tile]; }
    /// The place that the way from the tile leads to; 0 when there is none.
    int placeFrom(int tile) const { return places_[tile]; }

private:
    std::vector<float> distances_;
    std::vector<int> places_;
};

/// Shares the enemies out among the player's commanders, the most pressing first.
class Dispatcher {
public:
    /// The higher the `vigilance`, the farther a commander goes to get at those who threaten an ally in its care.
    Dispatcher(GameEffect::BoardSize board, float vigilance) : board_(board), vigilance_(vigilance) {}

    Compass::Places enemies(const Goals& goals) const;
    /// Whether the enemy there is the quarry, or about to fall on an ally.
    bool isPressing(int tile, const Goals& goals) const;
    /// A commander is on its way there, so the others need not be.
    void claim(int tile) { claims_.push_back(tile); }

private:
    int leewayAt(int tile, const Goals& goals) const;
    float claimsAt(int tile) const;

    GameEffect::BoardSize board_;
    float vigilance_;
    TileList claims_;
};

}  // namespace play
