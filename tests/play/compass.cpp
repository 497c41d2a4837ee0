#include "play/compass.h"

#include <algorithm>
#include <queue>
#include <ranges>

#include "logic/help.h"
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
constexpr float kAmbushLead = 10;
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

int Dispatcher::leewayAt(int tile, const Goals& goals) const {
    if (goals.menaces.contains(GameLogic::getTag(tile))) return 0;
    int leeway = kThreatRadius;
    // An enemy who can get at a later stop of its march in as many phases is as near.
    const int enemy = GameLogic::getTag(tile);
    const int pace = enemy == kNone ? Help::lookUp(goals.ambushes, tile) : GameLogic::getMaxMV(enemy);
    for (const auto& [step, marches] : goals.courses) {
        leeway = std::min(leeway, std::max(GameLogic::getManhattan2(board_.width, tile, step) - marches * pace, 0));
    }
    return leeway;
}

float Dispatcher::claimsAt(int tile) const {
    return static_cast<float>(std::ranges::count_if(
        claims_, [&](int claim) { return GameLogic::getManhattan2(board_.width, tile, claim) <= kClaimRadius; }));
}

bool Dispatcher::isPressing(int tile, const Goals& goals) const {
    return goals.quarry.contains(GameLogic::getTag(tile)) || leewayAt(tile, goals) <= kThreatRadius / 2;
}

Compass::Places Dispatcher::enemies(const Goals& goals) const {
    const auto handicap = [&](int tile) {
        return kQuarryLead + vigilance_ * static_cast<float>(leewayAt(tile, goals)) + kClaimCost * claimsAt(tile);
    };
    Compass::Places places;
    for (const auto& [tile, tag] : game().tileUnit) {
        if (sideOf(tag) != FACTION_ENEMY) continue;
        places[tile] =
            goals.quarry.contains(tag) ? std::min(kQuarryLead * claimsAt(tile), handicap(tile)) : handicap(tile);
    }
    for (int tile : std::views::keys(goals.ambushes)) {
        if (leewayAt(tile, goals) < kThreatRadius)
            places.emplace(tile, handicap(tile) + kAmbushLead * (claimsAt(tile) - 1));
    }
    return places;
}

}  // namespace play
