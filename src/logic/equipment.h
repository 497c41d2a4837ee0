#pragma once

#include <array>

#include "logic/records.h"

inline constexpr std::array kItemKinds{KIND_WEAPON, KIND_ARMOR, KIND_ORNAMENT};

/// What an item adds to its bearer's figures.
struct ItemEffects {
    int attack = 0, defence = 0, mp = 0;
    CommandBonus command;
    int commandRange = 0;
    Recovery recovery;                                         ///< shared with the troops beside the bearer
    int holy = 0, fire = 0, ice = 0, lightning = 0, wind = 0;  ///< resistances
    int spellWard = 0;                                         ///< taken off a spell's damage
};

// Anything that is not an item has no effects.

const ItemEffects& weaponEffects(int weapon);
const ItemEffects& armorEffects(int armor);
const ItemEffects& ornamentEffects(int ornament);
