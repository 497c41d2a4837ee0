/*
 * Scores classes, troops and equipment in one currency, points of attack or defence, so that a
 * player can compare unlike things. Classes and troops are rated by their own figures plus a small
 * repeatable whim. Outfits are rated against a threat: the enemies of the remembered plays are
 * first gathered into weighted kinds of striker, and the average harm they do to a commander is
 * then taken off the worth of its equipment. The threat has to be built while the stage is loaded,
 * since it reads the stage number and the enemy rows from the game.
 */
#include "play/appraisal.h"

#include <algorithm>

#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "play/goals.h"

namespace play {
namespace {

// One move point is worth two points of attack or defence, before a commander's haste scales it.
constexpr float kMovePoint = 2;
/// A bonus for the troops counts once for each of a few.
constexpr float kCommandPoint = 2.5f;
/// Perseus's Boots give each troop one move point, which counts for less than the commander's own.
constexpr float kTroopPace = 0.25f;

/// How often each strikes a commander, against a troop's blow: commanders seek out commanders, and casters strike
/// from afar.
constexpr float kTroopBlowWeight = 1;
constexpr float kCommanderBlowWeight = 3;
constexpr float kTroopSpellWeight = 2;
constexpr float kCommanderSpellWeight = 4;
/// A spell deals about so much before resistance, and its caster's magic points add to it.
constexpr int kSpellBase = 5;
// Integer division: 14 magic points add 2 to the base of 5, just as 10 do.
constexpr int kPowerPerSpellPoint = 5;
constexpr int kNoSpell = -1;

/// From 0 to 1, the same for the same id and whim.
float fancy(int id, int whim) {
    constexpr int kSteps = 11;
    // The remainder runs from 0 to 10, so the result stays below 1: id 3 and whim 4 give 4 * 5 %
    // 11 = 9, about 0.82. Adding 1 keeps id 0 from always scoring 0. A whim such as 10 gives 0 for
    // every id and so sways nothing.
    return static_cast<float>((id + 1) * (whim + 1) % kSteps) / kSteps;
}

/// Swimmers are slow on most fields.
float rateBody(const auto& kind) {
    // With attack 10, defence 8, 10 HP and 5 move points a walker rates 18 + 5 + 10 = 33, and a
    // swimmer with the same figures 29. The parameter is generic because class and troop records
    // both have these fields.
    return static_cast<float>(kind.at + kind.df) + static_cast<float>(kind.hp) / 2 +
           kMovePoint * static_cast<float>(kind.mm == MOVE_SWIM ? kind.mv - 2 : kind.mv);
}

// Judged by the class's basic figures, so neither level nor equipment turns a fighter into a
// caster.
bool isCaster(const UnitRecord& commander) {
    return GameLogic::getClass(commander[PROP_NUM]).mp > GameLogic::getClass(commander[PROP_NUM]).at;
}

/// The resistance that counts against the spell; the darker spells and the mixed ones are not resisted here.
int resistanceTo(int spell, const Resistances& resistances) {
    switch (spell) {
        case SPELL_HOLY_LIGHT:
        case SPELL_EXORCISM: return resistances.hr;
        case SPELL_INFERNO:
        case SPELL_FIRE_RAIN:
        case SPELL_METEOR: return resistances.fr;
        case SPELL_THUNDER:
        case SPELL_THUNDER_STORM: return resistances.lr;
        case SPELL_ICE_BLAST:
        case SPELL_BLIZZARD: return resistances.cr;
        case SPELL_TORNADO:
        case SPELL_STORM:
        case SPELL_TEMBLOR: return resistances.wr;
        // A spell not named above keeps its full damage, as 0 takes nothing off in harmBy.
        default: return 0;
    }
}

/// The strongest harmful spell that the unit knows, or none.
int harmfulSpell(const UnitRecord& unit) {
    // A troop has at most one spell, fixed by its type, whereas a commander's list depends on
    // class, level, weapon and ornament.
    if (unit[PROP_RANK] != RANK_CMD) {
        const auto& troopMagic = GameLogic::getInstance()->troopMagic;
        const auto spell = troopMagic.find(unit[PROP_NUM]);
        return spell != troopMagic.end() && isAttackSpell(spell->second) ? spell->second : kNoSpell;
    }
    int strongest = kNoSpell;
    for (int spell : GameLogic::getMagicList(unit[PROP_NUM], unit[PROP_LV], unit[PROP_WP], unit[PROP_OM])) {
        // The last harmful spell in the list wins, so this relies on the list running from weak to
        // strong.
        if (isAttackSpell(spell)) strongest = spell;
    }
    return strongest;
}

}  // namespace

int chooseClass(const std::vector<int>& classes, int whim) {
    // The list must not be empty, since the maximum of nothing is undefined. On a tie the earlier
    // class wins. The whim is worth at most 10 * 10 / 11, about 9 points.
    return std::ranges::max(classes, {}, [whim](int num) {
        const CmdRecord& offered = GameLogic::getClass(num);
        return rateBody(offered) + static_cast<float>(offered.mp + offered.a + offered.d) + 10 * fancy(num, whim);
    });
}

float rateTroop(int type, const UnitRecord& commander, int whim) {
    const TrpRecord& troop = GameLogic::getTroopType(type);
    // Only a troop slower than its commander loses points: 5 against 7 costs 2. A faster one gains
    // nothing here, as its pace already counts in its body.
    const int lag = std::max(commander[PROP_MV] - troop.mv, 0);
    return rateBody(troop) - static_cast<float>(lag) + 4 * fancy(type, whim);
}

Threat Threat::ofStage() {
    Threat threat;
    const GameLogic& game = *GameLogic::getInstance();
    // Each play counts as much as the others.
    constexpr float kShare = 1.0f / kPlaysRemembered;
    // The callback reads the stage rows through the reference, so it sees the armies of whichever
    // play is being recalled.
    recallPlays(GameLogic::get_SN(), [&] {
        for (const auto& [key, record] : game.stageCmds) {
            if (record["fac"] != FACTION_ENEMY) continue;
            const UnitRecord commander = GameLogic::createCMD(record);
            // A commander's blow includes its weapon's power; its troops get the attack bonus that
            // it commands instead.
            threat.addUnit(commander, GameLogic::getWeaponPow(commander[PROP_WP]), kShare);
            const CommandBonus bonus =
                GameLogic::getReviseAD(commander[PROP_NUM], commander[PROP_WP], commander[PROP_OM], commander[PROP_LV]);
            for (const auto& [commanderKey, troop] : Help::entriesOf(game.stageTroops, key)) {
                threat.addUnit(GameLogic::createTRP(troop), bonus.a, kShare);
            }
        }
    });
    return threat;
}

void Threat::addUnit(const UnitRecord& unit, int attackBonus, float share) {
    const int spell = harmfulSpell(unit);
    const bool isCommander = unit[PROP_RANK] == RANK_CMD;
    const float weight = spell == kNoSpell ? (isCommander ? kCommanderBlowWeight : kTroopBlowWeight)
                                           : (isCommander ? kCommanderSpellWeight : kTroopSpellWeight);
    const Striker striker{share * weight, unit[PROP_AT] + attackBonus, spell,
                          GameLogic::getMaxMP(unit[PROP_NUM], unit[PROP_RANK], unit[PROP_WP], unit[PROP_OM])};
    // Units alike in all three values share one entry and add up their weights. Casters that
    // differ only in attack stay apart, which lengthens the list but leaves the average unchanged.
    const auto same = std::ranges::find_if(strikers_, [&](const Striker& each) {
        return each.attack == striker.attack && each.spell == striker.spell && each.power == striker.power;
    });
    if (same == strikers_.end()) {
        strikers_.push_back(striker);
    } else {
        same->weight += striker.weight;
    }
}

// A blow is cut by total defence. A spell is cut by resistance in percent and then by the armour's
// ward: 30 magic points against a resistance of 40 and a ward of 2 make (6 + 5) * 0.6 - 2 = 4.6.
// Neither falls below 0, so strong protection cannot offset the harm done by other strikers.
float Threat::harmBy(const Striker& striker, const UnitRecord& commander) const {
    const int num = commander[PROP_NUM];
    const int weapon = commander[PROP_WP];
    const int armor = commander[PROP_AR];
    const int ornament = commander[PROP_OM];
    if (striker.spell == kNoSpell) {
        return static_cast<float>(
            std::max(striker.attack - GameLogic::getDF(num, RANK_CMD, weapon, armor, ornament).total(), 0));
    }
    const int resistance = resistanceTo(striker.spell, GameLogic::getResis(num, RANK_CMD, weapon, armor, ornament));
    const float damage = static_cast<float>(striker.power / kPowerPerSpellPoint + kSpellBase) *
                         (1 - static_cast<float>(resistance) / 100);
    return std::max(damage - static_cast<float>(armorEffects(armor).spellWard), 0.0f);
}

float Threat::harmTo(const UnitRecord& commander) const {
    float harm = 0;
    float weights = 0;
    for (const Striker& striker : strikers_) {
        harm += striker.weight * harmBy(striker, commander);
        weights += striker.weight;
    }
    // Dividing by the weights gives a mean: harm 6 at weight 3 and harm 2 at weight 1 make 20 / 4
    // = 5. Without any striker the answer is 0, which avoids dividing by zero.
    return weights > 0 ? harm / weights : 0;
}

float rateOutfit(const UnitRecord& commander, const Threat& threat, const Concerns& concerns) {
    const int num = commander[PROP_NUM];
    const int weapon = commander[PROP_WP];
    const int armor = commander[PROP_AR];
    const int ornament = commander[PROP_OM];
    const CommandBonus bonus = GameLogic::getReviseAD(num, weapon, ornament, commander[PROP_LV]);
    // A ranged weapon adds no attack here, so for a commander who is no caster it counts only
    // through its other effects.
    const int attack = isRangedItem(weapon) ? 0 : GameLogic::getWeaponPow(weapon);
    // A caster is rated by half its magic points in place of weapon power.
    const int power = isCaster(commander) ? GameLogic::getMaxMP(num, RANK_CMD, weapon, ornament) / 2 : attack;
    const float troopPace =
        ornament == ORNAMENT_PERSEUSS_BOOTS ? kTroopPace * static_cast<float>(concerns.pacedTroops) : 0;
    const float pace = static_cast<float>(GameLogic::getMaxMV(num, armor, ornament, commander[PROP_MM])) + troopPace;
    // Power 8, bonuses of 5 in all, pace 6 and harm 5, with care and haste at 1, make 8 + 12.5 +
    // 12 - 5 = 27.5.
    return static_cast<float>(power) + kCommandPoint * static_cast<float>(bonus.a + bonus.d) +
           kMovePoint * concerns.haste * pace - concerns.care * threat.harmTo(commander);
}

}  // namespace play
