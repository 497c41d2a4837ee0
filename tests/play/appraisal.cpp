#include "play/appraisal.h"

#include <algorithm>

#include "logic/game_logic.h"

namespace play {
namespace {

constexpr float kMovePoint = 2;
/// A bonus for the troops counts once for each of a few.
constexpr float kCommandPoint = 2.5f;

/// From 0 to 1, the same for the same id and whim.
float fancy(int id, int whim) {
    constexpr int kSteps = 11;
    return static_cast<float>((id + 1) * (whim + 1) % kSteps) / kSteps;
}

/// Swimmers are slow on most fields.
float rateBody(const auto& kind) {
    return static_cast<float>(kind.at + kind.df) + static_cast<float>(kind.hp) / 2 +
           kMovePoint * static_cast<float>(kind.mm == MOVE_SWIM ? kind.mv - 2 : kind.mv);
}

bool isCaster(const UnitRecord& commander) {
    return GameLogic::getClass(commander[PROP_NUM]).mp > GameLogic::getClass(commander[PROP_NUM]).at;
}

}  // namespace

int chooseClass(const std::vector<int>& classes, int whim) {
    return std::ranges::max(classes, {}, [whim](int num) {
        const CmdRecord& offered = GameLogic::getClass(num);
        return rateBody(offered) + static_cast<float>(offered.mp + offered.a + offered.d) + 10 * fancy(num, whim);
    });
}

float rateTroop(int type, const UnitRecord& commander, int whim) {
    const TrpRecord& troop = GameLogic::getTroopType(type);
    const int lag = std::max(commander[PROP_MV] - troop.mv, 0);
    return rateBody(troop) - static_cast<float>(lag) + 4 * fancy(type, whim);
}

float rateItem(UnitRecord commander, int kind, int item) {
    commander[GameLogic::getItemField(kind)] = item;
    const int num = commander[PROP_NUM];
    const int weapon = commander[PROP_WP];
    const int armor = commander[PROP_AR];
    const int ornament = commander[PROP_OM];
    const CommandBonus bonus = GameLogic::getReviseAD(num, weapon, ornament, commander[PROP_LV]);
    const int attack = isRangedItem(weapon) ? 0 : GameLogic::getWeaponPow(weapon);
    const int power = isCaster(commander) ? GameLogic::getMaxMP(num, RANK_CMD, weapon, ornament) / 2 : attack;
    return static_cast<float>(power + GameLogic::getDF(num, RANK_CMD, weapon, armor, ornament).total()) +
           kMovePoint * static_cast<float>(GameLogic::getMaxMV(num, armor, ornament, commander[PROP_MM])) +
           kCommandPoint * static_cast<float>(bonus.a + bonus.d);
}

}  // namespace play
