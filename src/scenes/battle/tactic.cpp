/*
 * Decides what one computer-run or automatic commander does in one pass of its turn. planTactic
 * wraps the commander in an Actor and lets the pass pick the chooser: spells, boosts or an attack.
 * The spell choosers feed candidates to consider, which keeps the best one so far in a Choice and
 * replaces it only for a strictly higher score. planOf then turns the result into a Plan, and an
 * empty result becomes a default Plan, meaning that this pass found nothing to do.
 */
#include <algorithm>
#include <span>

#include "scenes/battle/plans.h"

namespace battle {
namespace {

/// The scores that a spell has to beat to be worth the turn.
constexpr int kCureThreshold = 4;
// The comparison is strict, so a score of 4 is the lowest that passes here.
constexpr int kHolyGraceThreshold = 3;
constexpr int kGraceThreshold = 1;
constexpr int kDispelThreshold = 2;
constexpr int kProtectionThreshold = 8;

// Counts the troops alone, as troopPosByTag returns them; with a single one the boost pass gives
// up.
constexpr size_t kSquadWorthBoosting = 2;

// Of spells with the same score, the earlier is cast.
constexpr int kSiegeSpells[] = {
    SPELL_EXORCISM, SPELL_FIRE_RAIN, SPELL_THUNDER_STORM, SPELL_BLIZZARD,   SPELL_STORM,     SPELL_SPECTRAL_CLAW,
    SPELL_TEMBLOR,  SPELL_METEOR,    SPELL_BLACK_HOLE,    SPELL_ARMAGEDDON, SPELL_RESTRAINT, SPELL_SLEEP,
    SPELL_BLIND,    SPELL_MUTE,      SPELL_SEDUCE,        SPELL_TERROR,
};
constexpr int kBolts[] = {SPELL_HOLY_LIGHT, SPELL_INFERNO, SPELL_ICE_BLAST,
                          SPELL_THUNDER,    SPELL_TORNADO, SPELL_BLOOD_STAR};
constexpr int kProtections[] = {SPELL_MAGIC_SHIELD, SPELL_BLESS};
constexpr int kBoosts[] = {SPELL_WRATH, SPELL_RAGE};

/// The best spell so far.
struct Choice {
    // Empty together with a score of 0 when nothing has passed a threshold yet.
    std::optional<SpellCast> cast;
    int score = 0;
};

// Gives nothing when the caster cannot cast the spell or no aim is found. An area spell is aimed
// at a point, other spells at a target, but both come back as a tile to cast from and a tile to
// hit.
std::optional<CastPlan> aimSpell(const Actor& caster, int spell) {
    if (!caster.canCast(spell)) return std::nullopt;
    const auto [width, height] = caster.board;
    if (isAreaSpell(spell)) {
        return GameLogic::getCastPoint(caster.tag, spell, width, height, game().terrain, caster.costs);
    }
    return GameLogic::getCastTarget(caster.tag, kNone, spell, width, height, game().terrain, caster.costs);
}

// Turns an aim into a cast with the tiles it covers. If a caster on tile 40 aims at itself and
// casts from tile 52, the target becomes 52.
SpellCast castOf(const Actor& caster, int spell, const CastPlan& aim) {
    if (isAreaSpell(spell)) {
        const TileSet area = diamond(caster.board, aim.target, GameLogic::getCastRange(caster.tag));
        return {spell, aim.moveto, caster.power, aim.target, area};
    }
    // A spell on itself goes with the caster to where it casts from.
    const int target = aim.target == caster.tile ? aim.moveto : aim.target;
    // The squad is looked up by the tile aimed at, not by the corrected target, because the caster
    // has not moved yet.
    TileSet area = isSupportSpell(spell) ? GameLogic::troopPos(aim.target) : TileSet{};
    area.insert(target);
    return {spell, aim.moveto, caster.power, target, area};
}

// The tile is at once the place to cast from, the target and the whole area; chooseCure widens the
// area afterwards.
SpellCast castOnSelf(const Actor& caster, int spell, int tile) {
    return {spell, tile, caster.power, tile, {tile}};
}

/// Makes the spell the choice if its score is above the threshold.
void consider(Choice& choice, const Actor& caster, int spell, int threshold) {
    const auto aim = aimSpell(caster, spell);
    // An equal score leaves the earlier choice in place, which is what gives the spell tables
    // their order of preference.
    if (aim && aim->dam > threshold) choice = {castOf(caster, spell, *aim), aim->dam};
}

// Falls back to the commander's own tile when no valid refuge is found.
int safestTile(const Actor& commander) {
    const int tile = GameLogic::getEvacuatePoint(GameLogic::getMaxMV(commander.tag), commander.side, commander.tile,
                                                 commander.board.width, commander.board.height, commander.reach());
    return GameLogic::isGidValid(tile) ? tile : commander.tile;
}

int nextMarchingTile(const Actor& commander) {
    TileSet free = commander.reach();
    std::erase_if(free, [](int tile) { return !GameLogic::isTileEpt(tile); });
    // The commander's own tile is put back after the filter, so that standing still remains
    // possible and the set is not empty.
    free.insert(commander.tile);
    return GameLogic::getNearestPoint(free, GameLogic::pty(commander.tag, PROP_TARGET), commander.board.width);
}

// The score is the squad's hurt level, which has to be above 4. The cure covers the troops'
// present tiles as well as the caster's new one.
Choice chooseCure(const Actor& caster) {
    const TileSet troops = GameLogic::troopPosByTag(caster.tag);
    const int wounds = GameLogic::getSquadHurtLevel(caster.tag, troops);
    if (!caster.canCast(SPELL_CURE) || wounds <= kCureThreshold) return {};
    SpellCast cure = castOnSelf(caster, SPELL_CURE, safestTile(caster));
    cure.area.insert(troops.begin(), troops.end());
    return {cure, wounds};
}

// Each later spell has to beat the one already chosen. With a cure scored 6, Holy Grace needs more
// than 6, and Dispel needs more than 12 if the cure still stands. Grace is tried only when neither
// of the first two was chosen.
std::optional<SpellCast> chooseHealing(const Actor& caster) {
    Choice choice = chooseCure(caster);
    consider(choice, caster, SPELL_HOLY_GRACE, std::max(choice.score, kHolyGraceThreshold));
    if (!choice.cast) consider(choice, caster, SPELL_GRACE, kGraceThreshold);
    consider(choice, caster, SPELL_DISPEL, std::max(2 * choice.score, kDispelThreshold));
    return choice.cast;
}

// Not repeated while its status lasts. A wounded caster withdraws to cast it, a marching one casts
// it along its way, and others stay where they are.
std::optional<SpellCast> chooseStoneSkin(const Actor& caster) {
    if (!caster.canCast(SPELL_STONE_SKIN) || GameLogic::hasStatus(caster.tag, PROP_STONESKIN)) return std::nullopt;
    if (caster.isWounded()) return castOnSelf(caster, SPELL_STONE_SKIN, safestTile(caster));
    return castOnSelf(caster, SPELL_STONE_SKIN, caster.isMarching() ? nextMarchingTile(caster) : caster.tile);
}

/// The spell with the highest score above the threshold.
std::optional<SpellCast> chooseBest(const Actor& caster, std::span<const int> spells, int threshold) {
    Choice choice;
    // The bar rises with each choice: from a threshold of 0, scores of 5, 5 and 7 select the first
    // spell and then the third.
    for (int spell : spells) consider(choice, caster, spell, std::max(choice.score, threshold));
    return choice.cast;
}

// Healing comes first and protection last; careOnly leaves out what lies between them. A marching
// caster skips the siege spells but may still protect.
std::optional<SpellCast> chooseSpell(const Actor& caster, bool careOnly) {
    if (!caster.hasMagicLeft()) return std::nullopt;
    std::optional<SpellCast> cast = chooseHealing(caster);
    if (!cast && !careOnly) cast = chooseStoneSkin(caster);
    if (!cast && !careOnly && !caster.isMarching()) cast = chooseBest(caster, kSiegeSpells, 0);
    if (!cast) cast = chooseBest(caster, kProtections, kProtectionThreshold);
    return cast;
}

std::optional<SpellCast> chooseBoost(const Actor& caster) {
    if (GameLogic::troopPosByTag(caster.tag).size() < kSquadWorthBoosting) return std::nullopt;
    for (int status : {PROP_MUTE, PROP_SLEEP, PROP_ENCOURAGE, PROP_INCITE}) {
        if (GameLogic::hasStatus(caster.tag, status)) return std::nullopt;
    }
    for (int spell : kBoosts) {
        // The first boost with an aim wins whatever its score. Only the tile to cast from is taken
        // from the aim.
        if (const auto aim = aimSpell(caster, spell)) return castOnSelf(caster, spell, aim->moveto);
    }
    return std::nullopt;
}

Plan planOf(const std::optional<SpellCast>& cast) {
    return cast ? Plan{.moveTo = cast->casterTile, .cast = cast} : Plan{};
}

Plan planOf(const std::optional<AttackOption>& attack) {
    return attack ? Plan{.moveTo = attack->gid, .attack = attack} : Plan{};
}

// Searches as far as the commander can walk and then strike: a movement of 5 and a longest range
// of 2 give 7.
TileList foesInReach(const Actor& commander) {
    const int distance = GameLogic::getMaxMV(commander.tag) + GameLogic::getATRange(commander.tag).max;
    return GameLogic::searchEnemy(commander.tile, commander.side, distance, commander.board.width,
                                  commander.board.height);
}

Plan planShot(const Actor& archer) {
    return planOf(GameLogic::getShootAction(archer.tag, archer.reach(), foesInReach(archer),
                                            GameLogic::getATRange(archer.tag), archer.board.width, game().terrain));
}

/// The best exchange, or failing that a step towards the foe.
Plan planMelee(const Actor& fighter) {
    const TileList foes = foesInReach(fighter);
    if (foes.empty()) return {};
    const TileSet reach = fighter.reach();
    OptionList options;
    for (int tile : reach) {
        GameLogic::detectWeakEnemy(options, fighter.tag, tile, fighter.side, game().terrain, fighter.board.width);
    }
    // The last entry in the list's order is taken as the best exchange.
    if (!options.empty()) return planOf(options.rbegin()->second);
    // With foes near but no exchange to be had, a wounded fighter holds its place instead of
    // closing in.
    return fighter.isWounded() ? Plan{} : Plan{.moveTo = fighter.stepTowards(foes.front(), reach, true)};
}

Plan planAttack(const Actor& commander) {
    if (isRangedItem(GameLogic::pty(commander.tag, PROP_WP))) return planShot(commander);
    const Plan melee = planMelee(commander);
    // A bolt draws no counter, so it needs only half the melee's net damage to be the better choice.
    const int net = melee.attack ? melee.attack->dam1 - melee.attack->dam2 : 0;
    // If the melee deals 30 and costs 10, a bolt has to score above 10. A losing melee gives a
    // negative bar, but chooseBest does not go below 0.
    if (const auto bolt = chooseBest(commander, kBolts, net / 2)) return planOf(bolt);
    // A commander close to death gives up the melee and the step towards the foe alike, though it
    // may still throw a bolt.
    return commander.isNearlyDead() ? Plan{} : melee;
}

}  // namespace

// A marching commander plans in the spell pass alone. A pass that is none of the three named ones
// tries only healing and protection.
Plan planTactic(int tag, int pass, GameEffect::BoardSize board) {
    const Actor commander(tag, board);
    if (pass == kSpellPass) return planOf(chooseSpell(commander, false));
    if (commander.isMarching()) return {};
    if (pass == kBoostPass) return planOf(chooseBoost(commander));
    return pass == kAttackPass ? planAttack(commander) : planOf(chooseSpell(commander, true));
}

}  // namespace battle
