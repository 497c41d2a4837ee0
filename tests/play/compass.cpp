#include "play/compass.h"

#include <algorithm>
#include <queue>

#include "scenes/battle/battlefield.h"

using namespace battle;

namespace play {
namespace {

constexpr float kFarAway = 10'000;
/// Ground that the unit cannot enter still leads towards an enemy on it, so that it waits at the nearest bank.
constexpr float kImpassableCost = 40;
/// What it takes to cut a way through an enemy.
constexpr float kEnemyCost = 3;

/// An enemy farther than this from every ally in the player's care is no threat to them.
constexpr int kThreatRadius = 14;
constexpr float kQuarryLead = 30;
constexpr int kClaimRadius = 4;
constexpr float kClaimCost = 5;

}  // namespace

Compass::Compass(GameEffect::BoardSize board, const UnitRecord& unit, const Places& places)
    : distances_(game().terrain.size(), kFarAway), places_(game().terrain.size()) {
    const StepCosts& costs = game().terrainCost.at(GameLogic::getMM(unit[PROP_NUM], unit[PROP_RANK], unit[PROP_OM]));
    const auto costOf = [&](int tile) {
        const float cost = costs[game().terrain[tile]];
        if (cost > static_cast<float>(unit[PROP_MV])) return kImpassableCost;
        return cost + (GameLogic::prop(tile, PROP_FAC) == FACTION_ENEMY ? kEnemyCost : 0);
    };

    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto offer = [&](int tile, float distance, int place) {
        if (tile == 0 || distance >= distances_[tile]) return;
        distances_[tile] = distance;
        places_[tile] = place;
        open.emplace(distance, tile);
    };
    for (const auto& [tile, handicap] : places) offer(tile, handicap, tile);
    while (!open.empty()) {
        const auto [distance, tile] = open.top();
        open.pop();
        if (distance > distances_[tile]) continue;
        const float step = places_[tile] == tile ? 1 : costOf(tile);
        for (int next : GameLogic::getNearestTiles(tile, board.width, board.height).all()) {
            offer(next, distance + step, places_[tile]);
        }
    }
}

Compass::Places Dispatcher::enemies(const Goals& goals) const {
    Compass::Places places;
    for (const auto& entry : game().tileUnit) {
        const auto [tile, tag] = entry;
        if (sideOf(tag) != FACTION_ENEMY) continue;
        const auto stepsTo = [&](int other) { return GameLogic::getManhattan2(board_.width, entry.first, other); };
        int leeway = kThreatRadius;
        for (int ward : goals.wards) {
            if (sideOf(ward) == FACTION_ALLY) leeway = std::min(leeway, stepsTo(tileOf(ward)));
        }
        const auto claims = std::ranges::count_if(claims_, [&](int claim) { return stepsTo(claim) <= kClaimRadius; });
        const float rank = goals.quarry.contains(tag) ? 0 : kQuarryLead + vigilance_ * static_cast<float>(leeway);
        places[tile] = rank + static_cast<float>(claims) * (goals.quarry.contains(tag) ? kQuarryLead : kClaimCost);
    }
    return places;
}

}  // namespace play
