#include <algorithm>
#include <ranges>

#include "logic/game_logic.h"
#include "logic/tactics.h"

namespace {

/// One caster looking for a tile to cast from.
struct Caster {
    int tag, spell, width, height;
    const TerrainList& terrain;
    const StepCosts& costs;
    int tile = GameLogic::pty(tag, PROP_GID);
    int side = GameLogic::pty(tag, PROP_FAC);
    int power = GameLogic::pty(tag, PROP_MP);
    int pace = GameLogic::pty(tag, PROP_MV);
    bool marching = GameLogic::pty(tag, PROP_ORDER) == OBJECTIVE_MARCH;

    int steps(int a, int b) const { return GameLogic::getManhattan2(width, a, b); }

    TileSet freeTilesInReach() const {
        return tilesWhere(GameLogic::getReachableRange(tag, tile, terrain, costs, width, height),
                          [this](int stand) { return canStandOn(stand, tile); });
    }

    ScoreList rateTargets(int maxDistance) const {
        return GameLogic::searchCastTarget(tag, maxDistance, spell, power, side, width, height, tile, terrain);
    }

    int foesBeside(int stand) const {
        const auto neighbours = GameLogic::getNearestTiles(stand, width, height).all();
        return static_cast<int>(
            std::ranges::count_if(neighbours, [this](int beside) { return holdsFoeOf(side, beside); }));
    }

    /// The best-rated target that can be aimed at from more than `aim.min` and at most `aim.max` steps away.
    /// `choose` picks one of several tiles to do it from, or gives -1 to pass the target over.
    template <class Choose>
    std::optional<CastPlan> plan(const ScoreList& ratings, Reach aim, Choose choose) const {
        if (ratings.empty()) return std::nullopt;
        const TileSet free = freeTilesInReach();
        for (const auto& rated : ratings | std::views::reverse) {
            const TileSet stands = tilesWhere(free, [&](int stand) {
                const int distance = steps(stand, rated.second);
                return distance > aim.min && distance <= aim.max;
            });
            if (stands.empty()) continue;
            const int stand = stands.size() == 1 ? *stands.begin() : choose(stands);
            if (stand != -1) return CastPlan{.moveto = stand, .target = rated.second, .dam = rated.first};
        }
        return std::nullopt;
    }

    int standForArea(const TileSet& stands) const {
        if (marching) return GameLogic::getNearestPoint(stands, GameLogic::pty(tag, PROP_TARGET), width);
        // A wounded healer keeps its place, so that it is still in the area it rated.
        if (spell == SPELL_HOLY_GRACE && GameLogic::getHurtLevel(tag) > kUnhurtCommander && stands.contains(tile)) {
            return tile;
        }
        return GameLogic::getEvacuatePoint(GameLogic::getMaxMV(tag), side, tile, width, height, stands);
    }

    int standNearAnchor(const TileSet& stands, int anchor) const {
        const TileList commanded =
            GameLogic::getRangeTile(width, height, anchor, GameLogic::prop(anchor, PROP_RNG), GameLogic::kEmptyTiles);
        const TileRanking ranking = GameLogic::crossComparison(commanded, stands, anchor, tile, width);
        return ranking.empty() ? GameLogic::getNearestPoint(stands, anchor, width) : ranking.begin()->second;
    }

    /// A marching commander casts only where that takes it safely on its way.
    int standInSafety(const TileSet& stands) const {
        const int safest = GameLogic::getEvacuatePoint(pace, side, tile, width, height, stands);
        if (!marching) return safest;
        const int goal = GameLogic::pty(tag, PROP_TARGET);
        const auto isProgress = [&](int stand) {
            return steps(stand, goal) < steps(tile, goal) && foesBeside(stand) == 0;
        };
        return GameLogic::getBestPoint(width, goal, safest, tilesWhere(stands, isProgress));
    }

    /// For Rage and Wrath: close to the squad it outmatches most, but not next to that squad's commander.
    std::optional<CastPlan> planRally() const {
        const int range = std::max(GameLogic::pty(tag, PROP_RNG), GameLogic::getATRange(tag).max);
        const ScoreList ratings = rateTargets(pace + range);
        if (ratings.empty()) return std::nullopt;
        const int rival = ratings.rbegin()->second;
        const TileSet stands = tilesWhere(freeTilesInReach(), [&](int stand) { return steps(stand, rival) > 1; });
        if (stands.empty()) return std::nullopt;
        const auto score = [&](int stand) { return steps(stand, rival) + foesBeside(stand); };
        return CastPlan{.moveto = lowestScoring(stands, score)};
    }
};

}  // namespace

std::optional<CastPlan> GameLogic::getCastTarget(int casterTag, int anchor, int spell, int width, int height,
                                                 const TerrainList& terrain, const StepCosts& costs) {
    const Caster caster{casterTag, spell, width, height, terrain, costs};
    if (isOneOf(spell, SPELL_RAGE, SPELL_WRATH)) return caster.planRally();
    if (hasStatus(casterTag, PROP_MUTE)) return std::nullopt;

    const Reach aim = getCastDistance(casterTag, spell);
    auto plan = caster.plan(caster.rateTargets(caster.pace + aim.max), aim, [&](const TileSet& stands) {
        return anchor == -1 ? caster.standInSafety(stands) : caster.standNearAnchor(stands, anchor);
    });
    // A caster who heals itself does so where it has walked to.
    if (plan && isOneOf(spell, SPELL_CURE, SPELL_GRACE) && plan->target == caster.tile) plan->target = plan->moveto;
    return plan;
}

std::optional<CastPlan> GameLogic::getCastPoint(int casterTag, int spell, int width, int height,
                                                const TerrainList& terrain, const StepCosts& costs) {
    if (hasStatus(casterTag, PROP_MUTE)) return std::nullopt;
    const Caster caster{casterTag, spell, width, height, terrain, costs};
    // The centre of an area may be the very tile that the caster stands on.
    const Reach aim{-1, getCastDistance(casterTag, spell).max};
    const int radius = getCastRange(casterTag);
    const ScoreList ratings = searchCastPoint(getMaxMV(casterTag) + aim.max + radius, spell, caster.power, caster.side,
                                              radius, width, height, caster.tile, terrain);
    return caster.plan(ratings, aim, [&](const TileSet& stands) { return caster.standForArea(stands); });
}
