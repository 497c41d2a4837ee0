/*
 * Works out what a unit can do at the moment: defence, magic and hit points, movement, reach,
 * recovery and wounds. Several figures come in pairs: one overload takes plain class and equipment
 * numbers, and the other takes a tag, reads that unit's row and, where the figure depends on it,
 * adds the effect of its statuses. Commanders draw on their class and items, troops on their troop
 * type and sometimes on the items of their commander. Nothing is stored, so a change of equipment,
 * status or magic points shows at the next call.
 */
#include <algorithm>

#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/tactics.h"

namespace {

constexpr int kBlessDefence = 4;
constexpr int kEvilGodRecovery = 10;
/// The move points that Perseus's Boots give to their wearer and to the wearer's troops.
constexpr int kBootsPace = 2;
constexpr int kBootsTroopPace = 1;
/// A commander leads so many more troops than its command range.
constexpr int kTroopsBeyondRange = 2;

// The least and the greatest distance of an attack, in steps.
constexpr Reach kMeleeReach{1, 1};
constexpr Reach kBowReach{2, 5};
constexpr Reach kSiegeReach{3, 7};

// These three are evaluated at the magic points that a unit has left, not at its maximum, so
// spending them can change its defence and its casting.
constexpr Scaled kStoneSkinDefence{.base = 6, .divisor = 6};
constexpr Scaled kCastDistance{.base = 4, .divisor = 16};
constexpr Scaled kCastRadius{.base = 2, .divisor = 18};

/// Each of these shares of its hit points that a unit falls below is a wound. They are doubles and the share is a
/// float, so 3 of 10 is not below 0.3 while 9 of 10 is below 0.9.
constexpr std::array kWoundLimits{0.9, 0.6, 0.3};

/// The robed classes, whom heavy armour and large shields slow down.
bool isFrail(int num) {
    // A robed class that is missing from this list escapes the deductions for frail wearers in
    // `getMaxMV`.
    return isOneOf(num, CLASS_MAGICIAN, CLASS_PRIEST, CLASS_VOODOO, CLASS_ARCH_MAGE, CLASS_CONJURATOR,
                   CLASS_UNDEAD_WARLOCK, CLASS_WITCH, CLASS_BISHOP, CLASS_DARK_BISHOP, CLASS_PRESBYTER, CLASS_WARLOCK,
                   CLASS_SHAMAN, CLASS_WIZARD, CLASS_CLERIC, CLASS_SAGE_RIANA, CLASS_SAINTESS_RIANA, CLASS_MAGE,
                   CLASS_SAINTESS_JESSICA, CLASS_ZAUBERER, CLASS_DARK_CLERIC, CLASS_DARK_SAGE, CLASS_DARK_GODDESS);
}

// The move mode is that of the unit that would gain, so a flying commander gets nothing from the
// boots while its walking troops do.
bool gainsFromBoots(int ornament, int moveMode) {
    return ornament == ORNAMENT_PERSEUSS_BOOTS && isOneOf(moveMode, MOVE_WALK, MOVE_RIDE);
}

int troopMovePoints(const UnitRecord& troop) {
    const int commander = troop[PROP_CMD];
    // The tag is tested first, because a troop without a commander has no row to look the ornament
    // up in.
    const bool hastened = commander >= kFirstTag && gainsFromBoots(GameLogic::pty(commander, PROP_OM), troop[PROP_MM]);
    return troop[PROP_MV] + (hastened ? kBootsTroopPace : 0);
}

// Hit points come from the weapon alone and magic points from the ornament alone.
Recovery itemRecovery(const UnitRecord& commander) {
    return {.hp = weaponEffects(commander[PROP_WP]).recovery.hp, .mp = ornamentEffects(commander[PROP_OM]).recovery.mp};
}

/// Such a spell cannot be aimed at the tile beside the caster.
bool needsRoom(int spell) {
    return isOneOf(spell, SPELL_SEDUCE, SPELL_HOLY_LIGHT, SPELL_INFERNO, SPELL_THUNDER, SPELL_ICE_BLAST, SPELL_TORNADO);
}

}  // namespace

// Penalties can use up the bonus of other items but never cut into the class's own defence: -3
// from a weapon and 2 from armour give a bonus of 0, not -1.
Defence GameLogic::getDF(int num, int rank, int weapon, int armor, int ornament) {
    if (rank != RANK_CMD) return {getTroopType(num).df, 0};
    const int bonus = weaponEffects(weapon).defence + armorEffects(armor).defence + ornamentEffects(ornament).defence;
    return {getClass(num).df, std::max(bonus, 0)};
}

// Statuses are added after the items have been cut off at 0, so they count in full: where the
// items come to -1, Bless still gives 4, not 3. Troops gain from them too.
Defence GameLogic::getDF(int tag) {
    const UnitRecord& row = unit(tag);
    Defence defence = getDF(row[PROP_NUM], row[PROP_RANK], row[PROP_WP], row[PROP_AR], row[PROP_OM]);
    if (hasStatus(tag, PROP_BLESS)) defence.bonus += kBlessDefence;
    defence.bonus += getStoneSkinPow(tag);
    return defence;
}

int GameLogic::getStoneSkinPow(int tag) {
    return hasStatus(tag, PROP_STONESKIN) ? kStoneSkinDefence.at(pty(tag, PROP_MP)) : 0;
}

int GameLogic::getMaxMP(int num, int rank, int weapon, int ornament) {
    if (rank != RANK_CMD) return getTroopType(num).mp;
    return getClass(num).mp + weaponEffects(weapon).mp + ornamentEffects(ornament).mp;
}

int GameLogic::getMaxMP(int tag) {
    const UnitRecord& row = unit(tag);
    return getMaxMP(row[PROP_NUM], row[PROP_RANK], row[PROP_WP], row[PROP_OM]);
}

int GameLogic::getMaxHP(int tag) {
    const int num = pty(tag, PROP_NUM);
    return isCommander(tag) ? getClass(num).hp : getTroopType(num).hp;
}

// The number is looked up as a class whatever the unit's rank is, so it must be a commander's.
int GameLogic::getMaxRNG(int num, int ornament) {
    return getClass(num).rng + ornamentEffects(ornament).commandRange;
}

int GameLogic::getMaxRNG(int tag) {
    return hasStatus(tag, PROP_CONFUSE) ? 0 : getMaxRNG(pty(tag, PROP_NUM), pty(tag, PROP_OM));
}

// Deductions add up: a frail class with 5 points, in plate armour and with a pavise, is left with
// 3. The boots cannot offset a shield, since both take the ornament's place.
int GameLogic::getMaxMV(int num, int armor, int ornament, int moveMode) {
    const bool heavyArmor = isOneOf(armor, ARMOR_DRAGON_SCALE, ARMOR_GOTHIC_CORSELET, ARMOR_PLATE_ARMOR);
    const bool largeShield = isOneOf(ornament, ORNAMENT_ODINS_SHIELD, ORNAMENT_PAVISE);
    int points = getClass(num).mv;
    if (gainsFromBoots(ornament, moveMode)) points += kBootsPace;
    if (heavyArmor && isFrail(num)) --points;
    if (largeShield && isFrail(num)) --points;
    if (heavyArmor && getClass(num).ctg == CTG_AIRFORCE) --points;
    return std::max(points, 0);
}

int GameLogic::getMaxMV(int tag) {
    const UnitRecord& row = unit(tag);
    const int points =
        isCommander(tag) ? getMaxMV(row[PROP_NUM], row[PROP_AR], row[PROP_OM], row[PROP_MM]) : troopMovePoints(row);
    // Blindness is tested before the others, so a unit that is both blind and restrained has half
    // its points, 5 giving 2, and not 0.
    if (hasStatus(tag, PROP_BLIND)) return points / 2;
    return hasStatus(tag, PROP_RESTRAINT) || hasStatus(tag, PROP_SLEEP) ? 0 : points;
}

int GameLogic::getMM(int num, int rank, int ornament) {
    if (rank == RANK_TRP) return getTroopType(num).mm;
    // The wing overrides the class's own way of moving.
    return ornament == ORNAMENT_FREYJAS_WING ? MOVE_FLY : getClass(num).mm;
}

int GameLogic::getMM(int tag) {
    return getMM(pty(tag, PROP_NUM), pty(tag, PROP_RANK), pty(tag, PROP_OM));
}

Reach GameLogic::getATRange(int tag) {
    const int weapon = pty(tag, PROP_WP);
    if (hasStatus(tag, PROP_BLIND) || !isRangedWeapon(weapon)) return kMeleeReach;
    // Any ranged weapon other than these two gets the siege reach, so a new kind of bow has to be
    // named here.
    return isOneOf(weapon, WEAPON_KIND_BOW, WEAPON_LONG_BOW) ? kBowReach : kSiegeReach;
}

// `Caster::plan` wants a distance above the first number and up to the second. So {1, 5} starts at
// two steps, and {-1, -1} fits no distance at all.
Reach GameLogic::getCastDistance(int tag, int spell) {
    if (hasStatus(tag, PROP_MUTE)) return {-1, -1};
    if (isOneOf(spell, SPELL_CURE, SPELL_RAGE, SPELL_STONE_SKIN)) return {0, 0};
    const int least = needsRoom(spell) ? 1 : 0;
    const int greatest = kCastDistance.at(pty(tag, PROP_MP));
    // Halving stops at the lower bound. With a least of 1, a greatest of 5 becomes 2, which leaves
    // only tiles two steps away, and a greatest of 3 becomes 1, which leaves none.
    return {least, hasStatus(tag, PROP_BLIND) ? std::max(greatest / 2, least) : greatest};
}

// The radius of an area spell. For troops it is 1, whatever their magic points or statuses.
int GameLogic::getCastRange(int tag) {
    if (!isCommander(tag)) return 1;
    return hasStatus(tag, PROP_MUTE) ? 0 : kCastRadius.at(pty(tag, PROP_MP));
}

Recovery GameLogic::getRCP(int tag, int width) {
    if (isCommander(tag)) {
        Recovery recovery = itemRecovery(unit(tag));
        if (pty(tag, PROP_NUM) == CLASS_EVIL_GOD) recovery.hp += kEvilGodRecovery;
        return recovery;
    }
    const int commander = getCMD(tag);
    // A troop shares its commander's items only while exactly one step away from it. The extra
    // recovery of CLASS_EVIL_GOD is not passed on.
    if (commander < kFirstTag || getManhattan2(width, pty(tag, PROP_GID), pty(commander, PROP_GID)) != 1) return {};
    return itemRecovery(unit(commander));
}

// Counts the limits that the unit's health is below: at half health those are 0.9 and 0.6, so a
// troop has level 2 and a commander kUnhurtCommander + 2. Compare a commander with
// kUnhurtCommander, not with 0, to see whether it is hurt.
int GameLogic::getHurtLevel(int tag) {
    const double health = healthOf(tag);
    const auto wounds = std::ranges::count_if(kWoundLimits, [health](double limit) { return health < limit; });
    return (isCommander(tag) ? kUnhurtCommander : 0) + static_cast<int>(wounds);
}

int GameLogic::getSquadHurtLevel(int tag, const TileSet& troopTiles) {
    int level = getHurtLevel(tag);
    for (int tile : troopTiles) {
        // Empty tiles are passed over before a tag is asked for, so the caller may hand in tiles
        // where nobody stands.
        if (!isTileEpt(tile)) level += getHurtLevel(getTag(tile));
    }
    return level;
}

// Troop types and classes are numbered apart, so the rank decides which list the number belongs
// to.
bool GameLogic::isKnight(int rank, int num) {
    if (rank != RANK_CMD) {
        return isOneOf(num, TROOP_HUSSAR, TROOP_CATAPHRACT, TROOP_SCUTE_CAVALRY, TROOP_HETAIROI_HORSE, TROOP_STRATIOTAI,
                       TROOP_ROYAL_CAVALRY, TROOP_CRUSADE_KNIGHT);
    }
    return isOneOf(num, CLASS_HOLY_KNIGHT, CLASS_PALADIN, CLASS_SERPENT_RIDER, CLASS_SERGEANT_KNIGHT,
                   CLASS_CAPTAIN_KNIGHT, CLASS_SERPENT_KNIGHT, CLASS_SCYLLA, CLASS_GENERAL_KNIGHT,
                   CLASS_IMPERIAL_KNIGHT, CLASS_SILVER_KNIGHT, CLASS_MAGE_KNIGHT, CLASS_KNIGHT_LORD_ELWIN,
                   CLASS_KNIGHT_MASTER_ELWIN, CLASS_AMMUT_MASTER_ELWIN, CLASS_MAGIC_KNIGHT, CLASS_TEMPLAR_KNIGHT_RIANA,
                   CLASS_KNIGHT_LORD_SCOTT, CLASS_KNIGHT_MASTER_SCOTT, CLASS_AMMUT_MASTER_SCOTT, CLASS_LADY_KNIGHT,
                   CLASS_AMMUT_MASTER_AARON, CLASS_PALADIN_AARON, CLASS_CROCODILE_KNIGHT, CLASS_SERPENT_MASTER,
                   CLASS_AMMUT_MASTER_LESTER, CLASS_ZAUBERER_KNIGHT, CLASS_DARK_KNIGHT, CLASS_KNIGHT_LORD,
                   CLASS_SERPENT_LORD);
}

// A command range of 3 allows 5 troops, unless kMaxTroops is lower.
int GameLogic::getMaxMercCount(int commandRange) {
    return std::min(commandRange + kTroopsBeyondRange, kMaxTroops);
}
