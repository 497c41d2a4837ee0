/*
 * Decides who may cast which spell, what it costs and how likely a hex is to take hold. haveMagic
 * joins what a class or troop type has learnt with what the equipment grants; canCast adds the
 * price in MP, and getMagicList asks haveMagic about each spell in turn. For hexes, rawChance
 * computes a figure from the target's condition, and getMagicSuccessChance applies the lower
 * limits and the immunities to Seduce.
 */
#include <algorithm>

#include "logic/game_logic.h"
#include "logic/help.h"

namespace {

/// No status spell but Seduce is ever less likely than this to take hold.
constexpr int kLeastChance = 6;
/// Seduce has no chance at all, or at least this.
constexpr int kLeastSeductionChance = 10;

constexpr int kPowerPerHealedPoint = 5;

/// A class remembers all the spells of so many classes before it.
constexpr int kRememberedClasses = 2;

// Walks from the class itself back through prevClass, up to two steps.
bool classKnows(int num, int level, int spell) {
    const GameLogic* game = GameLogic::getInstance();
    for (int back = 0; back <= kRememberedClasses; ++back) {
        const auto& spells = Help::lookUp(game->proMagic, num);
        // Only the present class, at step 0, asks for the level; a spell listed for an earlier
        // class counts whatever level it was listed at.
        if (spells.contains(spell) && (back > 0 || level >= spells.at(spell))) return true;
        // A class with no entry in prevClass leads to number 0, and the walk goes on from there.
        num = Help::lookUp(game->prevClass, num);
    }
    return false;
}

// A troop type has at most one spell, and level plays no part.
bool troopKnows(int type, int spell) {
    const auto& spells = GameLogic::getInstance()->troopMagic;
    return spells.contains(type) && spells.at(type) == spell;
}

// Holding the item is enough: class, level and rank are not asked.
bool itemsGrant(int weapon, int ornament, int spell) {
    switch (spell) {
        case SPELL_HOLY_GRACE: return weapon == WEAPON_IKREUZ_ROD;
        case SPELL_MAGIC_SHIELD: return ornament == ORNAMENT_ORB_OF_TERRARIA;
        case SPELL_RAGE: return ornament == ORNAMENT_CROWN_OF_KARTHUS;
        case SPELL_TELEPORT: return isOneOf(weapon, WEAPON_CADUCEUS, WEAPON_CHAOS_ROD);
        case SPELL_RESTRAINT: return ornament == ORNAMENT_GLEIPNIR;
        case SPELL_BLIND: return ornament == ORNAMENT_WEDJATS_EYE;
        case SPELL_SEDUCE: return ornament == ORNAMENT_FREYJAS_WING;
        case SPELL_FIRE_RAIN: return weapon == WEAPON_LAEVATAIN;
        case SPELL_BLIZZARD: return ornament == ORNAMENT_AURORA;
        case SPELL_DIVE: return ornament == ORNAMENT_GIALLARS_HORN;
        case SPELL_SUMMON:
            return isOneOf(ornament, ORNAMENT_AURORA, ORNAMENT_CARBUNCLES_RING, ORNAMENT_CROSS_OF_COPTIC,
                           ORNAMENT_DUMBBELL, ORNAMENT_FREYJAS_WING, ORNAMENT_GIALLARS_HORN, ORNAMENT_ODINS_SHIELD,
                           ORNAMENT_GLEIPNIR);
        case SPELL_WYRD: return ornament == ORNAMENT_RUNE_STONE;
        default: return false;
    }
}

/// Whether Terror and Seduce find a mind to work on.
bool isImpressionable(const UnitRecord& target) {
    // The Kraken is ruled out by its class number, whatever its category.
    return isOneOf(target[PROP_CTG], CTG_INFANTRY, CTG_HORSE, CTG_AIRFORCE, CTG_NAVY, CTG_TAOIST) &&
           target[PROP_NUM] != CLASS_KRAKEN;
}

// Consulted for Seduce alone; Terror can still work on these targets.
bool isBeyondSeduction(const UnitRecord& target) {
    return isOneOf(target[PROP_NUM], CLASS_CONJURATOR, CLASS_WITCH, CLASS_SCYLLA, CLASS_LILITH) ||
           isOneOf(target[PROP_ROLE], ROLE_RIANA, ROLE_SHERRY, ROLE_JESSICA, ROLE_IMELDA, ROLE_REYNA, ROLE_EGGBERT,
                   ROLE_BERNHARDT, ROLE_BOZEL, ROLE_SONYA, ROLE_CAMILLA, ROLE_FAIAS, ROLE_CHAOS, ROLE_MEDEA);
}

// The result may be 0 or negative, and the caller sets the limits. It uses the target's present HP
// and MP, so a worn-down unit is easier to hex. Each division drops its fraction: Restraint
// against 15 MP and 9 HP gives 40 - 7 - 4 = 29.
int rawChance(int spell, const UnitRecord& target) {
    const int mp = target[PROP_MP];
    const int hp = target[PROP_HP];
    switch (spell) {
        case SPELL_RESTRAINT: return 40 - mp / 2 - hp / 2;
        case SPELL_SLEEP: return 40 - mp / 4 - hp / 5;
        case SPELL_MUTE: return 50 - mp;
        // Tier 3 gives 15 and tier 5 gives 5, which the caller raises to 6. The 0 for other minds
        // becomes 6 too.
        case SPELL_TERROR: return isImpressionable(target) ? 30 - 5 * target[PROP_PLV] : 0;
        case SPELL_BLIND: return 40 - hp;
        case SPELL_SEDUCE: return isImpressionable(target) ? 40 - mp / 3 - 5 * target[PROP_PLV] : 0;
        default: return 0;
    }
}

}  // namespace

int GameLogic::getMagicCost(int spell) {
    return Help::lookUp(instance_.magicData, spell).mp;
}

int GameLogic::getMagicPow(int power, int spell) {
    // The power's share is a whole number: a spell with pow 10 cast at power 23 gives 10 + 4 = 14.
    return Help::lookUp(instance_.magicData, spell).pow + power / kPowerPerHealedPoint;
}

int GameLogic::getMagicRound(int spell) {
    return Help::lookUp(instance_.magicData, spell).round;
}

bool GameLogic::haveMagic(int num, int level, int weapon, int ornament, int rank, int spell) {
    const bool learnt = rank == RANK_CMD ? classKnows(num, level, spell) : troopKnows(num, spell);
    return learnt || itemsGrant(weapon, ornament, spell);
}

bool GameLogic::haveMagic(int tag, int spell) {
    const UnitRecord& row = unit(tag);
    return haveMagic(row[PROP_NUM], row[PROP_LV], row[PROP_WP], row[PROP_OM], row[PROP_RANK], spell);
}

bool GameLogic::canCast(int tag, int spell) {
    return pty(tag, PROP_MP) >= getMagicCost(spell) && haveMagic(tag, spell);
}

bool GameLogic::canTroopCast(int tag) {
    const auto spell = instance_.troopMagic.find(pty(tag, PROP_NUM));
    // Looks only at the spell of the troop's type; unlike canCast, it leaves out spells granted by
    // items.
    return !isCommander(tag) && spell != instance_.troopMagic.end() && pty(tag, PROP_MP) >= getMagicCost(spell->second);
}

std::vector<int> GameLogic::getMagicList(int num, int level, int weapon, int ornament) {
    std::vector<int> spells;
    for (int spell = 0; spell < kSpellCount; ++spell) {
        // The rank is fixed, so num is read as a commander's class and never as a troop type.
        if (haveMagic(num, level, weapon, ornament, RANK_CMD, spell)) spells.push_back(spell);
    }
    return spells;
}

int GameLogic::getMagicSuccessChance(int spell, int tile) {
    // The tile must hold a unit, since its tag is used without a check.
    const UnitRecord& target = unit(getTag(tile));
    const int chance = rawChance(spell, target);
    if (spell != SPELL_SEDUCE) return std::max(chance, kLeastChance);
    // Immunity and a chance of 0 or less come before the lower limit: a raw 4 becomes 10, but a
    // raw 0 stays 0.
    return chance <= 0 || isBeyondSeduction(target) ? 0 : std::max(chance, kLeastSeductionChance);
}
