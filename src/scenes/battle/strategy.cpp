/*
 * Decides what a computer-controlled commander does in one pass of its strategy. planStrategy
 * picks the pass: carrying out orders, finding a place to cast from, or closing in on a foe. The
 * later two rate tiles into a ScoreList, which runs from low to high, and headForBest walks it
 * from the top until a goal can be approached. An empty Plan means that the pass has nothing for
 * this commander.
 */
#include <ranges>
#include <span>

#include "logic/help.h"
#include "scenes/battle/plans.h"

namespace battle {
namespace {

constexpr int kGoalsTried = 3;
constexpr int kAnyDistance = -1;
constexpr size_t kSquadWorthMatching = 2;
/// The classes above this tier know the spells of those they came from.
constexpr int kLastPlainTier = 2;

constexpr int kHealingSpells[] = {SPELL_HOLY_GRACE, SPELL_GRACE, SPELL_DISPEL};
constexpr int kHarmfulSpells[] = {
    SPELL_EXORCISM,      SPELL_FIRE_RAIN, SPELL_THUNDER_STORM, SPELL_BLIZZARD,  SPELL_STORM,
    SPELL_SPECTRAL_CLAW, SPELL_TEMBLOR,   SPELL_METEOR,        SPELL_RESTRAINT, SPELL_SLEEP,
    SPELL_BLIND,         SPELL_MUTE,      SPELL_SEDUCE,        SPELL_TERROR,    SPELL_HOLY_LIGHT,
    SPELL_INFERNO,       SPELL_ICE_BLAST, SPELL_THUNDER,       SPELL_TORNADO,   SPELL_BLOOD_STAR,
};

/// Towards the first of the goals that there is a way to.
Plan headFor(const Actor& commander, const TileSet& reach, auto&& goals) {
    // Goals must come in order of preference. After three without a way the search gives up, even
    // if a later one could be reached.
    for (int goal : goals | std::views::values | std::views::take(kGoalsTried)) {
        if (const int step = commander.stepTowards(goal, reach, true); step != kNone) return {.moveTo = step};
    }
    return {};
}

Plan headForBest(const Actor& commander, const ScoreList& goals) {
    // The best score is at the end, hence the reversal: of 10, 30, 50 and 70, the goals tried are
    // 70, 50 and 30.
    return goals.empty() ? Plan{} : headFor(commander, commander.reach(), std::views::reverse(goals));
}

/// A marcher keeps out of arm's reach, and waits when that leaves it no step. One that is already as near to its goal
/// as it can get, beside a goal that another holds, only stands down for the pass: it may still be sent to cast or to
/// fight in the later ones.
Plan march(const Actor& commander, int goal) {
    TileSet safe = commander.reach();
    // Trims a copy of the reach, so stepTowards cannot choose a tile next to a foe.
    std::erase_if(safe, [&](int tile) { return isBesideFoe(commander.board, tile, commander.side); });
    const int step = commander.stepTowards(goal, safe, false);
    return {.moveTo = step, .holdsGround = step == kNone};
}

bool isHealer(int tag) {
    return GameLogic::canCast(tag, SPELL_GRACE) || GameLogic::canCast(tag, SPELL_HOLY_GRACE) ||
           GameLogic::canCast(tag, SPELL_CURE);
}

Plan retreat(const Actor& commander) {
    ScoreList healers;
    for (const auto& [tile, tag] : game().tileUnit) {
        if (!GameLogic::isAlive(tag) || GameLogic::isHostile(commander.side, sideOf(tag)) || !isHealer(tag)) continue;
        // Keyed by distance, so the nearest healer comes first and the list is used without
        // reversing it.
        healers.emplace(GameLogic::getManhattan2(commander.board.width, commander.tile, tile), tile);
    }
    const TileSet reach = commander.reach();
    // With no more than one tile in reach there is nowhere to go.
    return reach.size() > 1 ? headFor(commander, reach, healers) : Plan{};
}

Plan followOrders(const Actor& commander) {
    if (GameLogic::hasStatus(commander.tag, PROP_RESTRAINT)) return {};
    // Wounds come before a guard's orders, and also send back a commander with no orders to
    // follow, but a marcher presses on regardless.
    if (!commander.isMarching() && commander.isWounded()) return retreat(commander);
    if (!isOneOf(GameLogic::pty(commander.tag, PROP_ORDER), OBJECTIVE_MARCH, OBJECTIVE_GUARD)) return {};

    const int post = GameLogic::pty(commander.tag, PROP_TARGET);
    if (commander.tile == post) return {.holdsGround = true};
    if (commander.isMarching()) return march(commander, post);
    // Unlike march, this may end beside a foe, and finding no step does not make the commander
    // hold its ground.
    return {.moveTo = commander.stepTowards(post, commander.reach(), false)};
}

ScoreList ratePlaces(const Actor& caster, int spell) {
    const auto [width, height] = caster.board;
    // Area spells are rated by the point they are cast on, the others by their single target. Both
    // give scored tiles, so the results can be merged.
    if (isAreaSpell(spell)) {
        return GameLogic::searchCastPoint(kAnyDistance, spell, caster.power, caster.side,
                                          GameLogic::getCastRange(caster.tag), width, height, caster.tile,
                                          game().terrain);
    }
    return GameLogic::searchCastTarget(caster.tag, kAnyDistance, spell, caster.power, caster.side, width, height,
                                       caster.tile, game().terrain);
}

ScoreList ratePlaces(const Actor& caster, std::span<const int> spells) {
    ScoreList places;
    for (int spell : spells) {
        if (caster.canCast(spell)) Help::mergeMap(places, ratePlaces(caster, spell));
    }
    return places;
}

bool isSpellcaster(const UnitRecord& commander) {
    // One of the three is enough. A PROP_PLV of 3 or more passes without an entry in proMagic.
    return game().proMagic.contains(commander[PROP_NUM]) || commander[PROP_PLV] > kLastPlainTier ||
           commander[PROP_OM] == ORNAMENT_GLEIPNIR;
}

Plan seekCastingPlace(const Actor& caster) {
    if (!caster.hasMagicLeft() || !isSpellcaster(GameLogic::unit(caster.tag))) return {};
    const ScoreList healing = ratePlaces(caster, kHealingSpells);
    // Harmful spells are rated only if healing finds no place at all, so even a poorly rated
    // healing place wins over a good attack.
    return headForBest(caster, healing.empty() ? ratePlaces(caster, kHarmfulSpells) : healing);
}

Plan advance(const Actor& commander) {
    // Rage's rating says how well the squad fares against each hostile one.
    if (GameLogic::troopPosByTag(commander.tag).size() >= kSquadWorthMatching) {
        return headForBest(commander, ratePlaces(commander, SPELL_RAGE));
    }
    ScoreList byWounds;
    for (int tile : GameLogic::searchEnemy(commander.tile, commander.side, kAnyDistance, commander.board.width,
                                           commander.board.height)) {
        // headForBest starts from the highest score, so the foe with the greatest hurt level is
        // the first goal.
        byWounds.emplace(GameLogic::getHurtLevel(GameLogic::getTag(tile)), tile);
    }
    return headForBest(commander, byWounds);
}

}  // namespace

Plan planStrategy(int tag, int pass, GameEffect::BoardSize board) {
    const Actor commander(tag, board);
    if (pass == kOrdersPass) return followOrders(commander);
    // Any pass other than the two named ones leads to advance.
    return pass == kCastingPlacePass ? seekCastingPlace(commander) : advance(commander);
}

}  // namespace battle
