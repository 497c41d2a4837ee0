/*
 * Turns kills and healing into experience, experience into levels, and a loser's equipment into
 * worn gear, stock or gold. calculateEXP must run once the damage is applied, because it files an
 * award in the shared game object only for a victim no longer alive. Levels change when upGrade is
 * given an amount.
 */
#include <algorithm>
#include <cmath>

#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace {

constexpr int kExpPerLevel = 100;
/// Only the player's commanders get past this level.
constexpr int kLastComputerLevel = kMaxLevel - 1;
constexpr int kTopTier = 5;

/// For a foe as strong as the victor, before their tiers count.
constexpr float kKillExp = 5;
constexpr float kLeastKillExp = 5;

/// Just below the top tier. Each tier lower halves it.
constexpr float kHealedPointsPerExp = 10;
constexpr int kMostHealExp = 10;
constexpr int kMostRuneStoneHealExp = 15;

// Counts maximum hit points, not current ones, so a fallen unit still has its full weight in
// getExpKO.
float strengthOf(int tag) {
    const int attack = GameLogic::pty(tag, PROP_AT) + GameLogic::getWeaponPow(GameLogic::pty(tag, PROP_WP));
    return static_cast<float>(attack + GameLogic::getMaxMP(tag) + GameLogic::getMaxHP(tag) +
                              GameLogic::getDF(tag).total());
}

/// base^exponent + extra, in double precision.
float growth(float base, int exponent, float extra) {
    return static_cast<float>(std::pow(double{base}, exponent) + double{extra});
}

/// What any shop has is not worth carrying home.
bool isCommonItem(int kind, int item) {
    switch (kind) {
        case KIND_WEAPON: return isOneOf(item, WEAPON_GREAT_SWORD, WEAPON_WAR_AXE, WEAPON_LANCE);
        case KIND_ARMOR: return isOneOf(item, ARMOR_CHAIN_MAIL, ARMOR_PLATE_ARMOR, ARMOR_ROBE);
        default: return isOneOf(item, ORNAMENT_PAVISE, ORNAMENT_BUCKLER);
    }
}

// Both outcomes queue a message, joined at the front because the queue is shown from the back.
void stowOrSell(int kind, int item) {
    GameLogic* game = GameLogic::getInstance();
    if (isCommonItem(kind, item)) {
        const int price = GameLogic::getSalePrice(kind, item);
        game->gold += price;
        game->msgQueue.push_front({TipMessage::kGold, price});
    } else {
        GameLogic::set_mis_data(GameLogic::getInventory(kind), item);
        game->msgQueue.push_front({TipMessage::kItems[kind], item});
    }
}

}  // namespace

int GameLogic::getExpKO(int commander, int fallen) {
    const int tier = pty(commander, PROP_PLV);
    const int fallenTier = pty(fallen, PROP_PLV);
    const float ratio = strengthOf(fallen) / strengthOf(commander) * kKillExp;
    // A lower tier earns more, as does a foe of higher tier. Between equally strong units of tier
    // 1, feat is 4 + 1 + 0 = 5 and factor 1.1, giving 5 * 5 * 1.1 = 27.5 before rounding.
    const int feat = kTopTier - tier + (fallenTier > 0 ? 1 : 0) + std::max(fallenTier - tier, 0);
    const int standing = std::max(tier, 1);
    const float factor = growth(static_cast<float>(standing - 1) * 0.1f + 1, standing, 0.1f);
    return Help::roundNumber(std::max(ratio * static_cast<float>(feat) * factor, kLeastKillExp));
}

int GameLogic::getExpHeal(int healer, int healed) {
    // This is -1 for a healer of the top tier, which halves the gain; the rune stone's exponent is
    // held at 0 instead. At tier 2, healing 30 points gives 3 * 4 = 12, capped at 10.
    const int tiersBelow = kTopTier - 1 - pty(healer, PROP_PLV);
    const bool hasRuneStone = pty(healer, PROP_OM) == ORNAMENT_RUNE_STONE;
    const double exp = double{static_cast<float>(healed) / kHealedPointsPerExp} * std::pow(2.0, tiersBelow);
    const float factor = hasRuneStone ? growth(1.2f, std::max(tiersBelow, 0), 0.05f) : 1;
    return std::min(Help::roundNumber(static_cast<float>(exp * factor)),
                    hasRuneStone ? kMostRuneStoneHealExp : kMostHealExp);
}

void GameLogic::calculateEXP(int victim, int attacker) {
    const int commander = getCMD(attacker);
    // The last test also drops an attacker without a commander, for whom getCMD returns -1.
    if (isAlive(victim) || pty(victim, PROP_FAC) != FACTION_ENEMY || commander < kFirstTag) return;
    instance_.expAwards[victim] = {commander, getExpKO(commander, victim)};
}

LevelUp GameLogic::upGrade(int tag, int gain) {
    UnitRecord& row = unit(tag);
    const int before = row[PROP_LV];
    if (before < 1 || before >= kMaxLevel) return {};

    // With 80 points, a gain of 50 makes 130: one level up and 30 points kept.
    const int total = row[PROP_EXP] + gain;
    row[PROP_LV] += std::min(total / kExpPerLevel, kMaxLevel);
    row[PROP_EXP] = total % kExpPerLevel;
    if (row[PROP_LV] < kMaxLevel) return {.levelled = row[PROP_LV] > before};

    if (row[PROP_FAC] != FACTION_PLAYER) {
        // Parked one point short of the next level, the unit comes back here on later gains
        // without reporting a level again.
        row[PROP_LV] = kLastComputerLevel;
        row[PROP_EXP] = kExpPerLevel - 1;
        return {.levelled = before < kLastComputerLevel};
    }
    if (instance_.promoteTo.contains(row[PROP_NUM])) {
        // The last level of one class is the first of the next.
        row[PROP_LV] -= kMaxLevel - 1;
        return {.levelled = true, .classChange = true};
    }
    row[PROP_LV] = kMaxLevel;
    row[PROP_EXP] = 0;
    return {.levelled = true};
}

void GameLogic::acquireItem(int victor, int loser) {
    if (victor == -1) return;
    for (int kind : kItemKinds) {
        const int item = pty(loser, getItemField(kind));
        // Stock and sale are reached only when tryEquip declines.
        if (isItem(kind, item) && !tryEquip(victor, kind, item)) stowOrSell(kind, item);
    }
}
