#include "logic/game_logic.h"
#include "logic/help.h"
#include "logic/tactics.h"

namespace {

/// Foes within so many steps of a commander count as a threat to it.
constexpr int kThreatRadius = 7;
/// Bless is kept for commanders who face at least so many.
constexpr int kFoesWorthBlessing = 4;
/// How much more a badly hurt caster cares for the spot where it stands itself.
constexpr int kSelfPreservation = 10;
/// Harm to a friend counts double.
constexpr int kFriendlyHarm = -2;
/// For each unit that changes sides, and for each troop that loses its commander's bonus.
constexpr int kSeductionValue = 4;
constexpr int kTerrorValue = 3;

// The magic points that make a unit worth silencing, and that make a commander worth a shield.
constexpr int kCastingTroopMp = 2;
constexpr int kCastingCommanderMp = 6;
constexpr int kThreateningMp = 9;
constexpr int kCommanderThreat = 6;

int troopCount(int tag) {
    return static_cast<int>(GameLogic::troopPosByTag(tag).size());
}

bool isCastingTroop(int tag, int leastMp) {
    return GameLogic::pty(tag, PROP_MP) >= leastMp &&
           GameLogic::getInstance()->troopMagic.contains(GameLogic::pty(tag, PROP_NUM));
}

bool isCaster(int tag) {
    return GameLogic::isCommander(tag) ? GameLogic::pty(tag, PROP_MP) >= kCastingCommanderMp
                                       : isCastingTroop(tag, kCastingTroopMp);
}

/// Terror counts whenever its counter is not at rest, the others while they run.
bool isAfflicted(int tag) {
    for (int status : {PROP_RESTRAINT, PROP_SLEEP, PROP_MUTE, PROP_BLIND}) {
        if (GameLogic::hasStatus(tag, status)) return true;
    }
    return GameLogic::pty(tag, PROP_CONFUSE) != 0;
}

int blindValue(int tag) {
    const int weapon = GameLogic::pty(tag, PROP_WP);
    if (isRangedItem(weapon)) return 4;
    return isRangedKind(weapon) || GameLogic::isCommander(tag) || isCastingTroop(tag, 1) ? 3 : 2;
}

int muteValue(int tag) {
    if (!isCaster(tag)) return 0;
    return GameLogic::isCommander(tag) ? GameLogic::pty(tag, PROP_PLV) + 2 : 3;
}

int restraintValue(int tag) {
    return isRangedWeapon(GameLogic::pty(tag, PROP_WP)) || isCaster(tag) ? 3 : 2;
}

int spellThreat(int tag) {
    const int mp = GameLogic::pty(tag, PROP_MP);
    if (GameLogic::isCommander(tag)) return mp >= kThreateningMp ? kCommanderThreat : 0;
    return mp >= kCastingTroopMp ? 1 : 0;
}

/// One caster weighing one spell.
struct Appraisal {
    int spell, power, side, casterTile, width;
    const TerrainList& terrain;

    bool isFoe(int tag) const { return GameLogic::isHostile(side, GameLogic::pty(tag, PROP_FAC)); }
    int damageOn(int tile) const { return GameLogic::getMagicDamage(spell, terrain[tile], power, tile, width); }

    /// Healing works through the holy resistance, so the unholy gain little from it.
    int healValue(int tag) const {
        const int level = GameLogic::getHurtLevel(tag);
        if (GameLogic::isCommander(tag) && level == kUnhurtCommander) return 0;
        const auto holiness = static_cast<float>(GameLogic::getResis(tag, width).hr);
        return Help::roundNumber(static_cast<float>(level) * (holiness / 100));
    }

    template <class Weigh>
    int threatTo(int tile, Weigh weigh) const {
        int threat = 0;
        for (const auto& [foeTile, tag] : GameLogic::getInstance()->tileUnit) {
            if (isFoe(tag) && isWithin(kThreatRadius, width, tile, foeTile)) threat += weigh(tag);
        }
        return threat;
    }

    std::optional<int> rateFoe(int tile, int tag) const {
        if (isOneOf(spell, SPELL_HOLY_LIGHT, SPELL_INFERNO, SPELL_THUNDER, SPELL_ICE_BLAST, SPELL_TORNADO,
                    SPELL_BLOOD_STAR)) {
            const int damage = damageOn(tile);
            return damage > 0 ? std::optional(damage + GameLogic::getHurtLevel(tag)) : std::nullopt;
        }
        if (!GameLogic::isCommander(tag)) return std::nullopt;
        if (isOneOf(spell, SPELL_RAGE, SPELL_WRATH)) {
            return static_cast<int>(GameLogic::evaluateEnemyTroop(casterTile, tile) * 100);
        }

        const bool hasWits = !GameLogic::hasStatus(tag, PROP_SLEEP) && !GameLogic::hasStatus(tag, PROP_CONFUSE);
        if (!hasWits || GameLogic::getMagicSuccessChance(spell, tile) <= 0) return std::nullopt;
        if (spell == SPELL_SEDUCE) return (troopCount(tag) + 1) * kSeductionValue;
        if (spell == SPELL_TERROR) return troopCount(tag) * kTerrorValue;
        return std::nullopt;
    }

    std::optional<int> rateFriend(int tile, int tag, int casterTag) const {
        if (spell == SPELL_GRACE) {
            if (!GameLogic::isCommander(tag) && GameLogic::pty(casterTag, PROP_ORDER) == OBJECTIVE_MARCH) {
                return std::nullopt;
            }
            const int value = healValue(tag);
            return value > 0 ? std::optional(value) : std::nullopt;
        }
        if (!GameLogic::isCommander(tag)) return std::nullopt;
        if (spell == SPELL_BLESS && !GameLogic::hasStatus(tag, PROP_BLESS)) {
            const int foes = threatTo(tile, [](int) { return 1; });
            if (foes >= kFoesWorthBlessing) return foes + troopCount(tag);
        }
        if (spell == SPELL_MAGIC_SHIELD && !GameLogic::hasStatus(tag, PROP_BEATITUDE)) {
            return threatTo(tile, spellThreat) + troopCount(tag);
        }
        return std::nullopt;
    }

    /// Of a spell that heals or cleanses a friend.
    int benefit(int tag) const {
        if (spell == SPELL_HOLY_GRACE) return healValue(tag);
        if (!isAfflicted(tag)) return 0;
        return GameLogic::isCommander(tag) ? 2 : 1;
    }

    /// Of any other spell, to friend or foe. Restraint, Mute and Blind always have some chance.
    int harm(int tile, int tag) const {
        const bool sighted = !GameLogic::hasStatus(tag, PROP_BLIND);
        const bool free = sighted && !GameLogic::hasStatus(tag, PROP_RESTRAINT);
        if (spell == SPELL_BLIND && free) return blindValue(tag);
        if (spell == SPELL_RESTRAINT && free) return restraintValue(tag);
        if (spell == SPELL_MUTE && sighted && !GameLogic::hasStatus(tag, PROP_MUTE)) return muteValue(tag);
        return damageOn(tile) + GameLogic::getHurtLevel(tag);
    }

    bool isKindly() const { return isOneOf(spell, SPELL_HOLY_GRACE, SPELL_DISPEL); }

    /// What it is worth to have the unit inside the area.
    int areaValue(int tile, int tag) const {
        if (isKindly()) return isFoe(tag) ? 0 : benefit(tag);
        return harm(tile, tag) * (isFoe(tag) ? 1 : kFriendlyHarm);
    }
};

}  // namespace

ScoreList GameLogic::searchCastTarget(int casterTag, int maxDistance, int spell, int power, int side, int width,
                                      int /*height*/, int casterTile, const TerrainList& terrain) {
    const Appraisal appraisal{spell, power, side, casterTile, width, terrain};
    ScoreList ratings;
    for (const auto& [tile, tag] : instance_.tileUnit) {
        if (!isAlive(tag) || !isWithin(maxDistance, width, casterTile, tile)) continue;
        const auto rating =
            appraisal.isFoe(tag) ? appraisal.rateFoe(tile, tag) : appraisal.rateFriend(tile, tag, casterTag);
        if (rating) ratings.emplace(*rating, tile);
    }
    return ratings;
}

ScoreList GameLogic::searchCastPoint(int maxDistance, int spell, int power, int side, int areaRadius, int width,
                                     int height, int casterTile, const TerrainList& terrain) {
    const Appraisal appraisal{spell, power, side, casterTile, width, terrain};
    const bool selfish =
        appraisal.isKindly() && !isTileEpt(casterTile) && getHurtLevel(getTag(casterTile)) > kUnhurtCommander + 1;
    std::vector<int> scores(width * height + 1);
    for (const auto& [tile, tag] : instance_.tileUnit) {
        if (!isAlive(tag) || !isWithin(maxDistance, width, casterTile, tile)) continue;
        const int value = appraisal.areaValue(tile, tag);
        for (int centre : spellArea(width, height, tile, areaRadius)) {
            scores[centre] += selfish && centre == casterTile ? kSelfPreservation * value : value;
        }
    }

    ScoreList ratings;
    for (int tile = 1; tile <= width * height; ++tile) {
        if (scores[tile] > 0) ratings.emplace(scores[tile], tile);
    }
    return ratings;
}
