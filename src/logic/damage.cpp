/*
 * Works out what one blow costs the defender, and what goes into it: command bonuses, resistances
 * and the chance of a critical hit. getDamage turns both units into a Fighter, takes the attack
 * against the defence in blowDamage, adds the elemental and god-slaying extras and passes the sum
 * through afterGramr. Edges and cover are drawn at random within their rules, so the same blow can
 * give different damage. evaluateEnemy and evaluateEnemyTroop rate a match-up from the same
 * restraint table without drawing.
 */
#include <algorithm>
#include <cstdlib>

#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "logic/tactics.h"
#include "logic/wards.h"

namespace {

// By category: how many levels it takes a commander to give its troops one more point.
// clang-format off
constexpr std::array kLevelsPerAttack  {20, 9, 10,  7, 10,  8,  7, 11, 12, 8,  7, 20, 8, 10, 6,  6};
// Like the table above, it is indexed by a class's ctg, so a new category needs an entry in both.
// A smaller number means faster growth: with 7, a seniority of 15 gives 2 points.
constexpr std::array kLevelsPerDefence {20, 7, 10, 10, 10, 12, 13, 11,  8, 8, 15, 20, 8, 11, 7, 12};
// clang-format on

constexpr int kRageAttack = 3;
// Adds to kRageAttack when a commander has both states, for 8 in all.
constexpr int kWrathAttack = 5;
// Taken off the four elements, but not off the holy resistance.
constexpr int kRestraintWeakness = 30;

/// How far an ornament's ward reaches, by its wearer's magic points, and how much of it is lost on the way.
constexpr Scaled kAuraRadius{.base = 1, .divisor = 8};
// A ward of 20 on the commander's ornament reaches its troops as 15.
constexpr int kAuraFading = 5;

struct Roll {
    int lower, upper;
};

/// What a critical hit adds to the attack.
constexpr Roll kCriticalAttack{3, 5};

/// Below this share of its hit points, a unit deals only that share of its damage and `kWeakenedMargin` more.
constexpr float kWeakenedBelow = 0.5f;
// At 0.3 of its hit points a unit deals 0.7 of its damage; just below one half it deals 0.9, so
// crossing the threshold costs a tenth at once.
constexpr float kWeakenedMargin = 0.4f;

/// What an elemental weapon adds, before resistance.
constexpr int kElementDamage = 10;
/// What a weapon adds against dragons or gods.
constexpr int kLesserBane = 7;
// Against a dragon the bane joins the weapon's power and is cut with it by the defender's weapon
// edge. Against a god it is added after the defence, and so counts in full.
constexpr int kGreaterBane = 10;

/// An edge is worth more over a commander than over a troop.
constexpr float kEdgeOverCommander = 2;
constexpr float kEdgeOverTroop = 1;
/// Outnumbering a squad by so many troops is as good as an edge over it.
constexpr float kTroopsPerEdge = 10;

// Fills only the raw sums, whose names end in 2. The values without the 2 stay 0 until withLimits
// sets them. Serves classes and troop types alike, as both have the same five fields.
template <class Kind>
Resistances ownResistances(const Kind& kind) {
    return {.hr2 = kind.hr, .fr2 = kind.fr, .cr2 = kind.cr, .lr2 = kind.lr, .wr2 = kind.wr};
}

void addToElements(Resistances& resistances, int amount) {
    for (int* element : {&resistances.fr2, &resistances.cr2, &resistances.lr2, &resistances.wr2}) *element += amount;
}

/// `fading` is taken off each resistance that the item gives.
void addWard(Resistances& resistances, const ItemEffects& item, int fading = 0) {
    // Only a gain fades. A penalty, being below 0, passes on in full.
    const auto faded = [fading](int ward) { return ward > 0 ? ward - fading : ward; };
    resistances.hr2 += faded(item.holy);
    resistances.fr2 += faded(item.fire);
    resistances.cr2 += faded(item.ice);
    resistances.lr2 += faded(item.lightning);
    resistances.wr2 += faded(item.wind);
}

void addEquipment(Resistances& resistances, int weapon, int armor, int ornament) {
    addWard(resistances, weaponEffects(weapon));
    addWard(resistances, armorEffects(armor));
    addWard(resistances, ornamentEffects(ornament));
}

// Has to come last, after every ward and state is in the raw sums: limiting earlier would throw
// away a surplus that could still make up for a penalty.
Resistances withLimits(Resistances resistances) {
    resistances.hr = limitResistance(resistances.hr2);
    resistances.fr = limitResistance(resistances.fr2);
    resistances.cr = limitResistance(resistances.cr2);
    resistances.lr = limitResistance(resistances.lr2);
    resistances.wr = limitResistance(resistances.wr2);
    return resistances;
}

/// One side of a blow, as it counts in this exchange.
struct Fighter {
    // A troop takes the bonus of its commander, while a commander takes none for itself. A
    // commander with a ranged weapon drops it next to its foe and fights with the weapon kind of
    // its class; at a distance it keeps the weapon but counts as CTG_BOW, which changes the edges
    // it has and suffers.
    Fighter(int unitTag, int tile, bool adjacent, int width)
        : tag(unitTag),
          num(GameLogic::pty(tag, PROP_NUM)),
          category(GameLogic::pty(tag, PROP_CTG)),
          weapon(GameLogic::pty(tag, PROP_WP)),
          isCommander(GameLogic::isCommander(tag)) {
        if (!isCommander) {
            command = GameLogic::getReviseAD(tag, tile, width);
        } else if (isRangedItem(weapon) && adjacent) {
            weapon = GameLogic::getClass(num).wp;
        } else if (isRangedItem(weapon)) {
            category = CTG_BOW;
        }
    }

    bool isDragon() const {
        if (category == CTG_DRAGON) return true;
        // num is a troop type for a troop and a class for a commander, so isCommander must be
        // settled before num is compared.
        if (!isCommander) return num == TROOP_WYVERN;
        return isOneOf(num, CLASS_DRAGON_RIDER, CLASS_DRAGON_KNIGHT, CLASS_DRAGON_MASTER_SCOTT,
                       CLASS_DRAGON_MASTER_SHERRY, CLASS_DRAGON_MASTER_KEITH);
    }

    // tag must stay first: members are initialised in the order of their declaration, and the
    // others are looked up by tag.
    int tag, num, category, weapon;
    bool isCommander;
    CommandBonus command;
};

// Takes any rule with a lower and an upper bound, so that Roll and the records of the restraint
// and terrain tables can share it.
template <class Rule>
float draw(const Rule& rule) {
    return static_cast<float>(Help::getRand(rule.lower, rule.upper));
}

/// The edge, in percent, that `holder` has over `other` when it attacks or when it defends.
float drawCategoryEdge(const Fighter& holder, const Fighter& other, bool attacking) {
    for (const auto& [category, rule] : Help::entriesOf(GameLogic::getInstance()->restraint, holder.category)) {
        // CTG_ANY leaves out the god categories, which need a rule of their own.
        const bool covers = rule.ctg == other.category || (rule.ctg == CTG_ANY && !isGodCategory(other.category));
        // prep tells rules for attacking, where it is not 0, from rules for defending. The first
        // rule that fits decides, and a random number is used up only then.
        if (covers && (rule.prep != 0) == attacking) return draw(rule);
    }
    return 0;
}

// Works for the defender only: its weapon kind may blunt the attacker's, but the attacker gets
// nothing from a better kind.
float drawWeaponEdge(const Fighter& defender, const Fighter& attacker) {
    const auto& rules = GameLogic::getInstance()->restraintWP;
    const auto rule = rules.find(GameLogic::getWeaponType(defender.weapon));
    return rule != rules.end() && rule->second.wp == GameLogic::getWeaponType(attacker.weapon) ? draw(rule->second) : 0;
}

float drawCover(const Fighter& defender, int terrainType) {
    for (const auto& [type, rule] : Help::entriesOf(GameLogic::getInstance()->terrainData, terrainType)) {
        // Cover depends on the terrain together with the defender's way of moving, so the same
        // tile can shelter one unit and not another.
        if (rule.mm == GameLogic::pty(defender.tag, PROP_MM)) return draw(rule);
    }
    return 0;
}

// The banes do not add up: a dragon slayer gives 10, even in hands that would give 7 without it.
int dragonBane(const Fighter& attacker, const Fighter& defender) {
    if (!defender.isDragon()) return 0;
    if (attacker.weapon == WEAPON_DRAGON_SLAYER) return kGreaterBane;
    const bool scuteCavalry = !attacker.isCommander && attacker.num == TROOP_SCUTE_CAVALRY;
    return scuteCavalry || attacker.weapon == WEAPON_ARBALEST ? kLesserBane : 0;
}

int godBane(const Fighter& attacker, const Fighter& defender) {
    const bool holySword = isOneOf(attacker.weapon, WEAPON_DRAVENHOLT, WEAPON_GRAMR);
    if (defender.category == CTG_EVIL_GOD && holySword) return kGreaterBane;
    return defender.category == CTG_DEMI_GOD && attacker.weapon == WEAPON_ALHAZARD ? kLesserBane : 0;
}

/// Attack against defence. The order of the draws and of the sums is part of the rule.
int blowDamage(const Fighter& attacker, const Fighter& defender, int terrainType, bool critical) {
    const float strength = GameLogic::pty(attacker.tag, PROP_AT) + (critical ? draw(kCriticalAttack) : 0);
    // The defender's edge weakens the attack, and the attacker's edge, drawn next, weakens the
    // armor. The two are looked up with the roles swapped.
    const float attackCut = drawCategoryEdge(defender, attacker, false);
    const float defenceCut = drawCategoryEdge(attacker, defender, true);
    const float weaponCut = drawWeaponEdge(defender, attacker);
    const float cover = drawCover(defender, terrainType);

    const int weaponPower = GameLogic::getWeaponPow(attacker.weapon) + dragonBane(attacker, defender);
    const Defence armor = GameLogic::getDF(defender.tag);
    // Strength 20 with cuts of 10 and 10, weapon power 5 and a command bonus of 3 give 20 * 0.8 +
    // 5 * 0.9 + 3 = 23.5. The category edge does not touch the weapon's power, and neither cut
    // touches the command bonus.
    const float attack =
        strength * (1 - (attackCut + weaponCut) / 100) + weaponPower * (1 - weaponCut / 100) + attacker.command.a;
    // Only the base is cut. Armor of 10 with a cut of 20, a bonus of 2, cover of 1 and a command
    // bonus of 2 gives 13, which leaves 10.5 of the attack above.
    const float defence = armor.base * (1 - defenceCut / 100) + armor.bonus + cover + defender.command.d;
    const float damage = attack - defence;
    // Armor that holds brings the blow to 0 and not below, so the extras that getDamage adds are
    // not eaten up by what is left of the defence.
    if (damage < 0) return 0;

    const float health = healthOf(attacker.tag);
    // The attacker's own health counts: the 10.5 above at 0.3 health becomes 7.35 before rounding.
    return Help::roundNumber(health < kWeakenedBelow ? damage * (health + kWeakenedMargin) : damage);
}

int elementDamage(const Fighter& attacker, const Fighter& defender, int width) {
    // Each weapon is paired with the limited resistance that answers it. A resistance of 40 leaves
    // 6 of the 10 points, and a defender holding the same weapon then absorbs kItemAbsorption
    // more.
    constexpr std::pair<int, int Resistances::*> kElementalWeapons[] = {
        {WEAPON_BALROG_SPEAR, &Resistances::fr},
        {WEAPON_CALADBOLG, &Resistances::lr},
        {WEAPON_DEVIL_AXE, &Resistances::cr},
    };
    for (const auto& [weapon, element] : kElementalWeapons) {
        if (attacker.weapon != weapon) continue;
        const auto resistance = static_cast<float>(GameLogic::getResis(defender.tag, width).*element);
        const int absorbed = defender.weapon == weapon ? kItemAbsorption : 0;
        return lessened(Help::roundNumber((1 - resistance / 100) * kElementDamage), absorbed);
    }
    return 0;
}

// In percent, as for the classes below. The two need separate functions because a troop type and a
// class may share a number.
int troopCriticalChance(int type) {
    if (type == TROOP_MUSCULAR) return 20;
    if (isOneOf(type, TROOP_BERSERKER, TROOP_GLADIATOR)) return 15;
    const bool nimble =
        isOneOf(type, TROOP_HASTATUS, TROOP_VELITES, TROOP_HUSSAR, TROOP_ARCHER, TROOP_MERMAN, TROOP_HETAIROI_FOOT,
                TROOP_RORARII, TROOP_HETAIROI_HORSE, TROOP_LEGION_ARCHER, TROOP_GARGOYLE, TROOP_WOLFMAN);
    return nimble ? 10 : 5;
}

int classCriticalChance(int num) {
    if (num == CLASS_EVIL_GOD) return 30;
    if (num == CLASS_ANIKI) return 20;
    if (isOneOf(num, CLASS_BRAVE_WARRIOR_ELWIN, CLASS_BRAVE_WARRIOR_SCOTT, CLASS_BRAVE_WARRIOR_AARON)) return 15;
    const bool exalted = isOneOf(num, CLASS_VAMPIRE_LORD, CLASS_DARK_PRINCE, CLASS_EMPEROR, CLASS_HERO, CLASS_PRINCESS,
                                 CLASS_DARK_PRINCESS);
    return exalted ? 10 : 5;
}

// Uses the bow rule of Fighter without its test for adjacency, as no distance is known here.
int categoryOn(int tile) {
    return isRangedItem(GameLogic::prop(tile, PROP_WP)) ? CTG_BOW : GameLogic::prop(tile, PROP_CTG);
}

/// What it is worth that the unit on `tile` has an edge over the one on `otherTile`; 0 when it has none.
float edgeWorth(int tile, int otherTile) {
    const int other = categoryOn(otherTile);
    // Any rule that fits is enough: neither prep nor the bounds are looked at, and no random
    // number is used up.
    for (const auto& [category, rule] : Help::entriesOf(GameLogic::getInstance()->restraint, categoryOn(tile))) {
        if (!isOneOf(rule.ctg, other, CTG_ANY)) continue;
        return GameLogic::prop(otherTile, PROP_RANK) == RANK_CMD ? kEdgeOverCommander : kEdgeOverTroop;
    }
    return 0;
}

}  // namespace

CommandBonus GameLogic::getReviseAD(int num, int weapon, int ornament, int level) {
    const CmdRecord& leader = getClass(num);
    const CommandBonus ofWeapon = weaponEffects(weapon).command;
    const CommandBonus ofOrnament = ornamentEffects(ornament).command;
    // Earlier ranks count as full runs of levels, so a commander does not lose its bonus when its
    // level starts again in a higher class.
    const int seniority = leader.plv * kMaxLevel + level;
    // The divisions drop the remainder. A weapon's penalty can bring the class's defence bonus
    // down to 0 but no further, and the ornament and seniority are added after that: 2 with a
    // penalty of 5 and an ornament of 3 gives 3, not 0.
    return {.a = leader.a + ofWeapon.a + ofOrnament.a + seniority / kLevelsPerAttack[leader.ctg],
            .d = std::max(leader.d + ofWeapon.d, 0) + ofOrnament.d + seniority / kLevelsPerDefence[leader.ctg]};
}

// Measures from the given tile and not from the unit's own, so a bonus can be judged for a tile
// the unit is not on. Without a commander, with a confused one or beyond its range, both bonuses
// are 0.
CommandBonus GameLogic::getReviseAD(int tag, int tile, int width) {
    const int commander = getCMD(tag);
    if (commander < kFirstTag || hasStatus(commander, PROP_CONFUSE)) return {};
    const UnitRecord& row = unit(commander);
    if (getManhattan2(width, tile, row[PROP_GID]) > getMaxRNG(commander)) return {};

    CommandBonus bonus = getReviseAD(row[PROP_NUM], row[PROP_WP], row[PROP_OM], row[PROP_LV]);
    if (hasStatus(commander, PROP_ENCOURAGE)) bonus.a += kRageAttack;
    if (hasStatus(commander, PROP_INCITE)) bonus.a += kWrathAttack;
    return bonus;
}

// For a unit on the board. A commander has the full wards of its three items; a troop has only the
// ornament of its commander, faded, and only within the aura.
Resistances GameLogic::getResis(int tag, int width) {
    const UnitRecord& row = unit(tag);
    Resistances resistances{
        .hr2 = row[PROP_HR], .fr2 = row[PROP_FR], .cr2 = row[PROP_CR], .lr2 = row[PROP_LR], .wr2 = row[PROP_WR]};
    if (isCommander(tag)) {
        addEquipment(resistances, row[PROP_WP], row[PROP_AR], row[PROP_OM]);
    } else if (row[PROP_CMD] >= kFirstTag) {
        const UnitRecord& commander = unit(row[PROP_CMD]);
        if (getManhattan2(width, row[PROP_GID], commander[PROP_GID]) <= kAuraRadius.at(commander[PROP_MP])) {
            addWard(resistances, ornamentEffects(commander[PROP_OM]), kAuraFading);
        }
    }
    if (hasStatus(tag, PROP_RESTRAINT)) addToElements(resistances, -kRestraintWeakness);
    return withLimits(resistances);
}

// For a class or troop type without a unit on the board, so no aura or state counts. The items are
// ignored unless the rank is RANK_CMD.
Resistances GameLogic::getResis(int num, int rank, int weapon, int armor, int ornament) {
    if (rank != RANK_CMD) return withLimits(ownResistances(getTroopType(num)));
    Resistances resistances = ownResistances(getClass(num));
    addEquipment(resistances, weapon, armor, ornament);
    return withLimits(resistances);
}

int GameLogic::getDamage(int attacker, int attackerTile, int defender, int defenderTile, int width,
                         const TerrainList& terrain, bool critical) {
    const bool adjacent = isOneOf(std::abs(attackerTile - defenderTile), 1, width);
    const Fighter striker(attacker, attackerTile, adjacent, width);
    const Fighter target(defender, defenderTile, adjacent, width);
    const int damage = blowDamage(striker, target, terrain[defenderTile], critical) +
                       elementDamage(striker, target, width) + godBane(striker, target);
    return afterGramr(damage, defender);
}

bool GameLogic::isSuperAttack(int tag) {
    // Decided before the draw, so a passive unit uses up no random number.
    if (getAttackStyle(tag) == STYLE_PASSIVE) return false;
    const int num = pty(tag, PROP_NUM);
    return Help::getRand100() < (isCommander(tag) ? classCriticalChance(num) : troopCriticalChance(num));
}

int GameLogic::getAttackStyle(int tag) {
    return Help::lookUp(instance_.animationData, getNXN(pty(tag, PROP_NUM), pty(tag, PROP_RANK)).key).way;
}

// The edge of a comes first: if each has an edge over the other, only that of a counts. The result
// is above 0 when a is better off and below 0 when b is.
float GameLogic::evaluateEnemy(int a, int b) {
    const float edge = edgeWorth(a, b);
    return edge > 0 ? edge : 0 - edgeWorth(b, a);
}

float GameLogic::evaluateEnemyTroop(int a, int b) {
    if (sparesCivilians(prop(a, PROP_ROLE)) && prop(b, PROP_NUM) == CLASS_CIVILIAN) return -kEdgeOverCommander;
    const TileSet ours = troopPos(a);
    const TileSet theirs = troopPos(b);
    // Also keeps the average below from dividing by 0.
    if (ours.empty() || theirs.empty()) return 0;

    float edges = 0;
    for (int our : ours) {
        for (int their : theirs) edges += evaluateEnemy(our, their);
    }
    const auto ourCount = static_cast<float>(ours.size());
    const auto theirCount = static_cast<float>(theirs.size());
    // The average edge over all pairs, plus the difference in numbers: 5 against 3, with an edge
    // of 1 in each pair, gives 15 / 15 + 2 / 10 = 1.2.
    return edges / (ourCount * theirCount) + (ourCount - theirCount) / kTroopsPerEdge;
}
