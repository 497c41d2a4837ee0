/*
 * Decides what a troop does on its turn: where it goes, whom it hits or shoots, and whether it
 * casts instead. TroopTurn finds the tiles the troop may act from, called posts, and then tries a
 * shot, or a spell weighed against close combat; failing those it may move towards its anchor.
 * Strike rolls the blows behind each option, and isWorthIt drops close fights that are a poor
 * bargain. Planning a spell also rewrites the shared castArea.
 */
#include <ranges>

#include "logic/game_logic.h"
#include "logic/tactics.h"

namespace {

/// The least that an unhurt unit wants to deal for each point it takes.
constexpr float kUnhurtBargain = 0.33f;
/// A troop that could cast fights only for a net gain of so many times the spell's rating.
constexpr int kSpellPreference = 2;

/// A blow as the dice fell. Decisions go by the plain damage: nobody counts on a critical hit.
struct Blow {
    int plain = 0;
    int dealt = 0;
    bool critical = false;
};

/// One unit striking another. The two ways to roll differ only in the order of their draws.
struct Strike {
    int attacker, from, defender, to, width;
    // Held by reference, so a Strike must not outlive the terrain list it was built with.
    const TerrainList& terrain;

    int damage(bool critical) const {
        return GameLogic::getDamage(attacker, from, defender, to, width, terrain, critical);
    }
    // A critical hit works out the damage a second time; otherwise the dealt damage is the plain
    // one.
    Blow finish(int plain, bool critical) const { return {plain, critical ? damage(true) : plain, critical}; }

    Blow rollDamageFirst() const {
        const int plain = damage(false);
        return finish(plain, GameLogic::isSuperAttack(attacker));
    }

    Blow rollCriticalFirst() const {
        const bool critical = GameLogic::isSuperAttack(attacker);
        return finish(damage(false), critical);
    }

    // Swaps the tiles along with the units, so the counter falls on the tile the attacker would
    // strike from, not the one it stands on now.
    Strike reversed() const { return {defender, to, attacker, from, width, terrain}; }
};

bool wouldAttack(int tag, int side, int victim) {
    if (!GameLogic::isHostile(side, GameLogic::pty(victim, PROP_FAC)) || !GameLogic::isAlive(victim)) return false;
    const int commander = GameLogic::getCMD(tag);
    // A tag below kFirstTag means there is no commander, so this test must come before the role is
    // read.
    const bool chivalrous = commander >= kFirstTag && sparesCivilians(GameLogic::pty(commander, PROP_ROLE));
    return !(chivalrous && GameLogic::isCivilian(victim));
}

bool strikesBack(int tag) {
    return !isRangedKind(GameLogic::pty(tag, PROP_WP)) && !GameLogic::hasStatus(tag, PROP_SLEEP);
}

/// A first wound makes a unit rash; after that, the worse it is hurt, the better the bargain it asks for.
bool isWorthIt(int tag, int dealt, int taken) {
    // A blow that does nothing is refused before the order is looked at, so even an assaulting
    // troop will not make it.
    if (dealt <= 0) return false;
    const bool commander = GameLogic::isCommander(tag);
    // A troop on assault skips both tests below: it neither has to survive the counter nor asks
    // for a bargain.
    if (!commander && GameLogic::pty(tag, PROP_ORDER) == OBJECTIVE_ASSAULT) return true;
    const int wounds = GameLogic::getHurtLevel(tag) - (commander ? kUnhurtCommander : 0);
    // With 9 points to take, an unhurt unit wants at least 2.97, so 3. At one wound the factor is
    // 0 and any damage will do; at two wounds it wants 9, at three 18.
    const float bargain = wounds > 0 ? static_cast<float>(wounds - 1) : kUnhurtBargain;
    // The unit must outlive the plain counter: with hit points equal to the damage taken it
    // declines.
    return GameLogic::pty(tag, PROP_HP) > taken && static_cast<float>(dealt) >= static_cast<float>(taken) * bargain;
}

TroopAction toAction(const AttackOption& attack) {
    return {.moveto = attack.gid,
            .target = attack.ogid,
            .dam1 = attack.dam1,
            .dam2 = attack.dam2,
            .supera = attack.supera,
            .superc = attack.superc};
}

// One troop's turn, built as an aggregate: the first seven members must keep the order in which
// getTroopAction lists them. The rest are read from the unit through tag, which therefore has to
// be declared before them.
struct TroopTurn {
    int tag, anchor, radius;
    const TerrainList& terrain;
    const StepCosts& costs;
    int width, height;
    int tile = GameLogic::pty(tag, PROP_GID);
    int side = GameLogic::pty(tag, PROP_FAC);
    bool restrained = GameLogic::pty(tag, PROP_RESTRAINT) != 0;

    TroopAction decide() const {
        const TileSet reach = GameLogic::getReachableRange(tag, tile, terrain, costs, width, height);
        const TileRanking posts = findPosts(reach);
        if (posts.empty()) return walkToAnchor(reach);
        // A troop ordered to move takes the post nearest the anchor and never looks for a foe.
        if (GameLogic::pty(tag, PROP_ORDER) == OBJECTIVE_MOVE) return moveTo(posts.begin()->second);

        const auto action = isRangedKind(GameLogic::pty(tag, PROP_WP)) ? shoot(posts) : castOrFight(posts);
        if (action) return *action;
        // With nothing to attack, a troop within one step of its anchor stays where it is, so it
        // does not shuffle about.
        return GameLogic::getManhattan2(width, anchor, tile) > 1 ? moveTo(posts.begin()->second) : TroopAction{};
    }

    /// The tiles it may act from, nearest to the anchor first.
    TileRanking findPosts(const TileSet& reach) const {
        // A troop without a commander searches around its own tile, though its posts are still
        // ranked by distance to the anchor.
        const int centre = GameLogic::getCMD(tag) < kFirstTag ? tile : anchor;
        const TileList inRange = GameLogic::getRangeTile(width, height, centre, radius, GameLogic::kEmptyTiles);
        if (inRange.empty()) return {};
        TileRanking posts = GameLogic::crossComparison(inRange, reach, anchor, tile, width);
        // The search for empty tiles misses the tile the unit itself occupies, so it is added by
        // hand. No tie-break is needed, as its distance to itself is 0.
        const int squaredDistance = GameLogic::getManhattan(width, tile, anchor);
        if (squaredDistance <= radius) posts.emplace(static_cast<float>(squaredDistance), tile);
        return posts;
    }

    // A restrained unit gets -1 in place of a destination.
    TroopAction moveTo(int destination) const { return {.moveto = restrained ? -1 : destination}; }

    TroopAction walkToAnchor(const TileSet& reach) const {
        return moveTo(GameLogic::getNextStep(tile, anchor, terrain, costs, tag, reach, width, height, false));
    }

    std::optional<TroopAction> shoot(const TileRanking& posts) const {
        const Reach range = GameLogic::getATRange(tag);
        // Looks as far as the move points and the longest shot together: 5 and 4 make 9.
        const TileList foes =
            GameLogic::searchEnemy(tile, side, GameLogic::pty(tag, PROP_MV) + range.max, width, height);
        const auto shot = GameLogic::getShootAction(tag, posts, foes, range, width, terrain);
        return shot ? std::optional(toAction(*shot)) : std::nullopt;
    }

    std::optional<TroopAction> castOrFight(const TileRanking& posts) const {
        const auto plan = planSpell();
        OptionList options;
        // Every post adds to the same list, so the last entry is the best attack over all of them.
        for (const auto& [rank, post] : posts) GameLogic::detectWeakEnemy(options, tag, post, side, terrain, width);
        if (!plan && options.empty()) return std::nullopt;

        const AttackOption best = options.empty() ? AttackOption{} : options.rbegin()->second;
        // A blow that deals 9 and costs 2 nets 7. That beats a spell rated 3, which asks for 6,
        // but not one rated 4, which asks for 8.
        if (!plan || best.dam1 - best.dam2 >= kSpellPreference * plan->dam) return toAction(best);
        return TroopAction{
            .magic = spell(), .moveto = plan->moveto, .target = plan->target, .dam1 = best.dam1, .dam2 = best.dam2};
    }

    // at() throws for a troop number without an entry, so callers read the spell only after
    // canTroopCast has agreed.
    int spell() const { return GameLogic::getInstance()->troopMagic.at(GameLogic::pty(tag, PROP_NUM)); }

    std::optional<CastPlan> planSpell() const {
        if (!GameLogic::canTroopCast(tag)) return std::nullopt;
        const bool hitsArea = isOneOf(spell(), SPELL_RESTRAINT, SPELL_MUTE, SPELL_BLIND);
        const auto plan = hitsArea ? GameLogic::getCastPoint(tag, spell(), width, height, terrain, costs)
                                   : GameLogic::getCastTarget(tag, anchor, spell(), width, height, terrain, costs);
        if (!plan || plan->dam <= 0) return std::nullopt;

        TileSet& castArea = GameLogic::getInstance()->castArea;
        // Cleared for every accepted plan, so a spell on a single target leaves the area empty
        // instead of keeping the last one.
        castArea.clear();
        if (hitsArea) {
            const TileList area = spellArea(width, height, plan->target, GameLogic::getCastRange(tag));
            castArea.insert(area.begin(), area.end());
        }
        return plan;
    }
};

}  // namespace

TroopAction GameLogic::getTroopAction(int tag, int anchor, int radius, const TerrainList& terrain,
                                      const StepCosts& costs, int width, int height) {
    return TroopTurn{tag, anchor, radius, terrain, costs, width, height}.decide();
}

std::optional<AttackOption> GameLogic::getShootAction(int tag, const TileRanking& standTiles,
                                                      const TileList& enemyTiles, Reach range, int width,
                                                      const TerrainList& terrain) {
    // Weapons that can hit an adjacent tile are not handled here.
    if (range.min <= 1) return std::nullopt;
    std::optional<AttackOption> best;
    int bestScore = 0;
    // Goes from the last post to the first. As an equal score replaces the best so far, a tie ends
    // at the post nearest the anchor.
    for (const auto& [rank, from] : standTiles | std::views::reverse) {
        if (!canStandOn(from, pty(tag, PROP_GID))) continue;
        for (int to : enemyTiles) {
            const int distance = getManhattan2(width, from, to);
            if (distance < range.min || distance > range.max) continue;
            const int victim = getTag(to);
            const Blow shot = Strike{tag, from, victim, to, width, terrain}.rollDamageFirst();
            // The hurt level draws fire to the wounded: 6 damage on a foe at level 2 scores 8 and
            // beats 7 on one at level 0.
            const int score = shot.plain + getHurtLevel(victim);
            if (score < bestScore) continue;
            bestScore = score;
            best = {.gid = from, .ogid = to, .dam1 = shot.dealt, .supera = shot.critical};
        }
    }
    return best;
}

std::optional<AttackOption> GameLogic::getShootAction(int tag, const TileSet& standTiles, const TileList& enemyTiles,
                                                      Reach range, int width, const TerrainList& terrain) {
    TileRanking ranking;
    // Equal ranks, so no tile is preferred for its distance.
    for (int tile : standTiles) ranking.emplace(0.0f, tile);
    return getShootAction(tag, ranking, enemyTiles, range, width, terrain);
}

// Appends without clearing, which lets the caller collect options from several tiles.
void GameLogic::detectWeakEnemy(OptionList& options, int tag, int standTile, int side, const TerrainList& terrain,
                                int width) {
    if (!canStandOn(standTile, pty(tag, PROP_GID))) return;
    // Slot 0 of the terrain list belongs to no tile: 81 entries at width 10 make 8 rows.
    const int height = static_cast<int>(terrain.size() - 1) / width;
    for (int tile : getNearestTiles(standTile, width, height).all()) {
        const int victim = getTag(tile);
        if (victim == -1 || !wouldAttack(tag, side, victim)) continue;
        const Strike strike{tag, standTile, victim, tile, width, terrain};
        const Blow blow = strike.rollCriticalFirst();
        const Blow counter = strikesBack(victim) ? strike.reversed().rollDamageFirst() : Blow{};
        // Judged by plain damage, while the option below stores what the dice really dealt.
        if (!isWorthIt(tag, blow.plain, counter.plain)) continue;
        options.emplace(blow.plain - counter.plain + getHurtLevel(victim),
                        AttackOption{standTile, tile, blow.dealt, counter.dealt, blow.critical, counter.critical});
    }
}
