/*
 * Works out the damage an attack spell does to the unit on a tile. getMagicDamage builds a
 * SpellHit for that target, damageOf combines its parts according to the spell, and afterGramr has
 * the last word on the sum. An elemental part starts from the caster's power, is cut by resistance
 * and may be absorbed by an item; an impact is set against defence instead. Robes and Magic Shield
 * come after that, and only for the parts that damageOf passes through them.
 */
#include <algorithm>

#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "logic/wards.h"

namespace {

constexpr int kShieldAbsorption = 4;
/// What an element deals before power and resistance count.
constexpr int kElementBase = 5;

/// The parts that attack spells are made of, for one caster and one target. The greater a part's `divisor`, the less
/// the caster's power adds to it.
class SpellHit {
public:
    // The resistances are fetched once here, while other fields are read through the tag whenever
    // a part needs them.
    SpellHit(int power, int tag, int terrainType, int width)
        : power_(power), tag_(tag), terrainType_(terrainType), resistances_(GameLogic::getResis(tag, width)) {}

    int holy(int divisor) const {
        // Covers categories 10 to 14, so dragons, at 15, are left out. Only for these does the
        // ground's holy bonus count against holy damage.
        const bool unholy = field(PROP_CTG) >= CTG_MONSTER && field(PROP_CTG) <= CTG_EVIL_GOD;
        return Help::roundNumber(element(divisor, resistance(resistances_.hr2, game_.terrainHR, unholy)));
    }

    /// The holier the target, the more it suffers.
    int dark(int divisor) const {
        // Holy resistance is turned round: at 30 the target resists 70 percent, so a base of 10
        // deals 3.
        const float damage = element(divisor, 100 - resistance(resistances_.hr2, game_.terrainHR, true));
        return absorbedBy(PROP_OM, ORNAMENT_CROSS_OF_COPTIC, Help::roundNumber(damage));
    }

    // Rounds to the nearest, where embers drops the fraction: a heat of 7.6 is 8 here and 7 there.
    int fire(int divisor) const { return absorbedBy(PROP_WP, WEAPON_BALROG_SPEAR, Help::roundNumber(heat(divisor))); }

    /// The fire of a mixed spell, which is rounded down.
    int embers(int divisor) const { return absorbedBy(PROP_WP, WEAPON_BALROG_SPEAR, static_cast<int>(heat(divisor))); }

    int ice(int divisor) const {
        const float damage = element(divisor, resistance(resistances_.cr2, game_.terrainCR, isGrounded()));
        return absorbedBy(PROP_WP, WEAPON_DEVIL_AXE, Help::roundNumber(damage));
    }

    int lightning(int divisor) const { return absorbedBy(PROP_WP, WEAPON_CALADBOLG, shock(divisor, isGrounded())); }

    /// Lightning that no weapon absorbs.
    int shock(int divisor, bool terrainCounts) const {
        return Help::roundNumber(element(divisor, resistance(resistances_.lr2, game_.terrainLR, terrainCounts)));
    }

    int wind(int divisor) const {
        // The ground's wind bonus counts for flyers too, unlike its fire and ice bonuses.
        return Help::roundNumber(element(divisor, resistance(resistances_.wr2, game_.terrainWR, true)));
    }

    int impact(int base, int divisor) const {
        // No resistance applies here. Power 30 with base 18 and divisor 6 strikes with 23 against
        // the target's total defence.
        return lessened(power_ / divisor + base, GameLogic::getDF(tag_).total());
    }

    int quake(int base, int divisor) const {
        // Over water or sky the shaking does nothing, which leaves Temblor with its wind alone.
        return isOneOf(terrainType_, TERRAIN_WATER, TERRAIN_SKY) ? 0 : impact(base, divisor);
    }

    int afterRobes(int damage) const { return lessened(damage, armorEffects(field(PROP_AR)).spellWard); }

    int afterWards(int damage) const {
        return lessened(afterRobes(damage), GameLogic::hasStatus(tag_, PROP_BEATITUDE) ? kShieldAbsorption : 0);
    }

private:
    int field(int index) const { return GameLogic::pty(tag_, index); }
    // Only MOVE_FLY lifts a unit off the ground; floating spirits still get the terrain's bonuses.
    bool isGrounded() const { return field(PROP_MM) != MOVE_FLY; }
    float heat(int divisor) const {
        return element(divisor, resistance(resistances_.fr2, game_.terrainFR, isGrounded()));
    }

    int resistance(int own, const std::map<int, int>& terrainBonus, bool terrainCounts) const {
        // The bonus goes in before the limit, so the limit holds for the sum. Terrain without an
        // entry adds 0.
        return limitResistance(own + (terrainCounts ? Help::lookUp(terrainBonus, terrainType_) : 0));
    }

    float element(int divisor, int resisted) const {
        // Whole-number division: power 27 with divisor 4 gives 6 + 5 = 11, and a resistance of 25
        // then leaves 8.25. The fraction is kept for the caller to round.
        const int base = power_ / divisor + kElementBase;
        return static_cast<float>(base) * (1 - static_cast<float>(resisted) / 100);
    }

    int absorbedBy(int slot, int item, int damage) const {
        // The item must be in the given slot, since item numbers repeat between slots.
        return field(slot) == item ? lessened(damage, kItemAbsorption) : damage;
    }

    const GameLogic& game_ = *GameLogic::getInstance();
    int power_, tag_, terrainType_;
    Resistances resistances_;
};

int damageOf(int spell, const SpellHit& hit) {
    switch (spell) {
        // The two holy spells stop at afterRobes, so Magic Shield does not lessen them.
        case SPELL_HOLY_LIGHT: return hit.afterRobes(hit.holy(4));
        case SPELL_EXORCISM: return hit.afterRobes(hit.holy(6));
        case SPELL_INFERNO: return hit.afterWards(hit.fire(4));
        case SPELL_FIRE_RAIN: return hit.afterWards(hit.fire(7));
        case SPELL_THUNDER: return hit.afterWards(hit.lightning(4));
        case SPELL_THUNDER_STORM: return hit.afterWards(hit.lightning(7));
        case SPELL_ICE_BLAST: return hit.afterWards(hit.ice(4));
        case SPELL_BLIZZARD: return hit.afterWards(hit.ice(6));
        case SPELL_TORNADO: return hit.afterWards(hit.wind(4));
        case SPELL_STORM: return hit.afterWards(hit.wind(5));
        case SPELL_SPECTRAL_CLAW: return hit.afterWards(hit.dark(6));
        case SPELL_BLOOD_STAR: return hit.afterWards(hit.dark(4));
        // The quake is added outside afterWards, so only defence lessens it, while the wind meets
        // robes and shield. Meteor is split in the same way.
        case SPELL_TEMBLOR: return hit.quake(18, 6) + hit.afterWards(hit.wind(5));
        case SPELL_METEOR: return hit.impact(18, 6) + hit.afterWards(hit.embers(6));
        // Here the whole sum, impact included, goes through robes and shield once. The true makes
        // the ground's lightning bonus count even for flyers.
        case SPELL_BLACK_HOLE: return hit.afterWards(hit.impact(16, 6) + hit.dark(6) + hit.shock(7, true));
        case SPELL_ARMAGEDDON:
            return hit.quake(16, 8) + hit.afterWards(hit.wind(16) + hit.embers(16) + hit.lightning(16));
        // Spells that are not listed deal no damage of their own.
        default: return 0;
    }
}

}  // namespace

int GameLogic::getMagicDamage(int spell, int terrainType, int power, int tile, int width) {
    const int tag = getTag(tile);
    return afterGramr(damageOf(spell, SpellHit(power, tag, terrainType, width)), tag);
}
