#include "play/strength.h"

#include <algorithm>

#include "scenes/battle/battlefield.h"

using namespace battle;

namespace play {
namespace {

constexpr int kExtraAttack = 30;
constexpr int kHitPoints = 99;
/// Enough for a status to outlast one countdown.
constexpr int kRounds = 2;

int plainAttack(const UnitRecord& unit) {
    return unit[PROP_RANK] == RANK_CMD ? GameLogic::getClass(unit[PROP_NUM]).at
                                       : GameLogic::getTroopType(unit[PROP_NUM]).at;
}

}  // namespace

void Strength::apply() {
    const bool isNewTurn = turn_ != GameLogic::get_TN();
    turn_ = GameLogic::get_TN();
    if (turn_ == 0) return hitPoints_.clear();

    for (UnitRecord& unit : game().units) {
        if (unit[PROP_FAC] != FACTION_PLAYER || unit[PROP_HP] <= 0 || unit[PROP_GID] <= 0) continue;
        unit[PROP_AT] = plainAttack(unit) + kExtraAttack;
        // A unit's defence is its class's, which others share. These two statuses add 10 or more for it alone.
        unit[PROP_BLESS] = unit[PROP_STONESKIN] = kRounds;

        // A new turn cuts hit points down to the class's. What is above them is put back, but never grows again.
        const auto [before, isNewcomer] = hitPoints_.try_emplace(unit[PROP_TAG], kHitPoints);
        if (isNewcomer || isNewTurn) unit[PROP_HP] = std::max(unit[PROP_HP], before->second);
        before->second = unit[PROP_HP];
    }
}

}  // namespace play
