#pragma once

#include <algorithm>

#include "logic/game_logic.h"

// What softens blows and spells alike.

/// What an item takes off the damage it guards against.
constexpr int kItemAbsorption = 6;

/// Nobody is wholly immune.
constexpr int kGreatestResistance = 95;

constexpr int limitResistance(int percent) {
    return std::clamp(percent, 0, kGreatestResistance);
}

constexpr int lessened(int damage, int absorbed) {
    return std::max(damage - absorbed, 0);
}

/// Gramr absorbs a share of any damage to its bearer.
inline int afterGramr(int damage, int tag) {
    return GameLogic::pty(tag, PROP_WP) == WEAPON_GRAMR ? lessened(damage, kItemAbsorption) : damage;
}
