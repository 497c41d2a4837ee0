/*
 * Compares the game's movement rules with a slow, direct version of them and then checks special
 * cases on boards laid out by hand. PlainMover recomputes reach and routes from step costs,
 * neighbours and hostility, and Movement::scatter() builds the random boards on which both must
 * agree. A board follows from its seed alone, so the seed in a failure message is enough to bring
 * it back. The later tests ask getNextStep() where a unit ends its move, with -1 for no answer.
 */
#include <algorithm>
#include <numeric>

#include "field.h"

namespace {

/// The movement rules in their plainest form, for the fast ones to be compared with.
struct PlainMover {
    int tag, width, height;
    bool passHostile;

    float cost(int tile) const { return Game::getStepCosts(tag)[Game::getTerrainByGid(tile)]; }
    bool blocks(int tile) const { return Game::isHostile(Game::pty(tag, PROP_FAC), Game::prop(tile, PROP_FAC)); }

    // The position of the letter in "udlr" is the index into the neighbour list, so the two orders
    // must match. A result of 0 means the edge of the board.
    int neighbour(int tile, char direction) const {
        return Game::getNearestTiles(tile, width, height).all()[std::string_view("udlr").find(direction)];
    }

    // Marks all affordable neighbours first and then follows them one by one. A tile once marked
    // is not opened again, even if another path would reach it with more points left, so a single
    // run can miss tiles that range() finds by trying other orders. Landing on exactly 0 points is
    // allowed.
    void explore(int tile, float points, std::string_view order, TileSet& visited) const {
        TileList next;
        for (char direction : order) {
            const int step = neighbour(tile, direction);
            if (step && points - cost(step) >= 0 && !blocks(step) && visited.insert(step).second) next.push_back(step);
        }
        // Cheap tiles go first when all four directions are tried; the sort is stable, so equal
        // costs keep the order of the letters. Two-letter orders are left as they are.
        if (order.size() == 4) std::ranges::stable_sort(next, {}, [this](int step) { return cost(step); });
        for (int step : next) explore(step, points - cost(step), order, visited);
    }

    TileSet range(int start) const {
        TileSet all;
        // Four clockwise and four anticlockwise orders, then each quarter of the board in both
        // orders. Every run starts with fresh marks, and the union is the answer.
        for (const char* order : {"urdl", "rdlu", "dlur", "lurd", "ldru", "drul", "ruld", "uldr", "ur", "rd", "dl",
                                  "lu", "ld", "dr", "ru", "ul"}) {
            TileSet visited{start};
            explore(start, Game::getMaxMV(tag), order, visited);
            all.merge(visited);
        }
        return all;
    }

    float total(const TileList& route) const {
        return std::accumulate(route.begin(), route.end(), 0.0f,
                               [this](float sum, int tile) { return sum + cost(tile); });
    }

    // Lower is better. An occupied tile is charged its cost plus 0.24, and a clear straight run
    // towards the goal earns a discount. For a free tile 3 columns and 4 rows off with a run of 2,
    // the squared form gives 9 + 16 - 4 = 21 and the other 7 - 0.2 = 6.8.
    float score(int tile, char direction, int goal, bool squared) const {
        const bool across = direction == 'l' || direction == 'r';
        int run = 0;
        for (int here = tile, ahead; (ahead = neighbour(here, direction)); here = ahead, ++run) {
            const bool nearer = Game::getManhattan2(width, ahead, goal) < Game::getManhattan2(width, here, goal);
            // The run ends at the first tile that is no nearer, costs other than 1 or is occupied.
            // Sideways it also ends before the outer columns, where the tile number modulo the
            // width is 1 or 0.
            if (!nearer || cost(ahead) != 1 || !Game::isTileEpt(ahead) || (across && ahead % width <= 1)) break;
        }
        const auto [dx, dy] = Game::getManhattan3(width, tile, goal);
        const float crowd = Game::isTileEpt(tile) ? 0 : cost(tile) + 0.24f;
        return squared ? crowd * crowd + dx * dx + dy * dy - run * run : crowd + (dx + dy) - run / 10.0f;
    }

    void search(TileList route, int goal, bool squared, TileSet& visited, TileList& best) const {
        TileRanking candidates;
        for (char direction : std::string_view("lurd")) {
            const int step = neighbour(route.back(), direction);
            // The goal is tested before cost and hostility, so the tile aimed at may be one the
            // unit could not otherwise enter. The search of this branch ends here, leaving its
            // other neighbours unexplored.
            if (step == goal) {
                route.push_back(goal);
                if (best.empty() || total(route) < total(best)) best = route;
                return;
            }
            if (!step || cost(step) > Game::pty(tag, PROP_MV) || (!passHostile && blocks(step))) continue;
            if (visited.insert(step).second) candidates.emplace(score(step, direction, goal, squared), step);
        }
        // A placeholder that each candidate overwrites in turn; the route is passed by value, so
        // branches do not disturb one another.
        route.push_back(0);
        for (const auto& [rank, step] : candidates) {
            route.back() = step;
            search(route, goal, squared, visited, best);
        }
    }

    TileList route(int from, int goal) const {
        TileList first, second;
        TileSet visited{from};
        search({from}, goal, true, visited, first);
        search({from}, goal, false, visited = {from}, second);
        // The second route is taken only when strictly cheaper. An empty route totals 0, so
        // without the first test a failed search would look like the cheapest.
        return total(second) > 0 && total(first) > total(second) ? second : first;
    }
};

class Movement : public Field {
protected:
    int nextStep(int tag, int goal, bool passHostile = false) const {
        return Game::getNextStep(tileOf(tag), goal, game.terrain, Game::getStepCosts(tag), tag, reachOf(tag), kWidth,
                                 kHeight, passHostile);
    }

    static int anyTile() { return Help::getRand(1, kWidth * kHeight); }

    /// Broken ground with a crowd on it. Returns one of the crowd.
    int scatter(int seed) {
        reset();
        // Must follow reset(), which seeds with 1 and would make every board alike.
        Help::setRand(seed);
        // Seeds divisible by 4 leave plain grass; the others redraw 100, 200 or 300 tiles, some
        // perhaps more than once.
        for (int i = seed % 4 * 100; i > 0; --i) game.terrain[anyTile()] = Help::getRand(0, kTerrainCount - 1);
        int tag = 0;
        for (int i = 0; i < 30; ++i) {
            const int tile = anyTile();
            // The first try always finds an empty board, so a unit is sure to be returned. The
            // sides take turns through i % 3.
            if (Game::isTileEpt(tile)) tag = troop(Help::getRand(0, TROOP_BLUE_WALKER), tile, -1, {{PROP_FAC, i % 3}});
        }
        return tag;
    }
};

}  // namespace

TEST_F(Movement, RangeAgreesWithThePlainRuleOnRandomBoards) {
    for (int seed = 0; seed < 200; ++seed) {
        const int tag = scatter(seed);
        ASSERT_EQ(reachOf(tag), (PlainMover{tag, kWidth, kHeight}.range(tileOf(tag)))) << "seed " << seed;
    }
}

TEST_F(Movement, RoutesAgreeWithThePlainRuleOnRandomBoards) {
    for (int seed = 0; seed < 200; ++seed) {
        const int tag = scatter(seed);
        const int from = tileOf(tag), goal = anyTile();
        const bool passHostile = seed % 3 == 0;
        // Goals on or next to the unit follow rules of their own, tested further down.
        if (Game::getManhattan2(kWidth, from, goal) < 2) continue;
        const TileList route = PlainMover{tag, kWidth, kHeight, passHostile}.route(from, goal);
        // Offering one tile at a time shows whether the route leads over it.
        for (int tile : route.empty() ? TileList{goal} : route) {
            if (!Game::isTileEpt(tile)) continue;
            const int step = Game::getNextStep(from, goal, game.terrain, Game::getStepCosts(tag), tag, {tile}, kWidth,
                                               kHeight, passHostile);
            ASSERT_EQ(step, route.empty() ? -1 : tile) << "seed " << seed;
        }
    }
}

TEST_F(Movement, StatusesShrinkTheRange) {
    const int tag = troop(TROOP_MONK, at(10, 7));
    // A reach of 5 steps on open ground is a diamond of 2 * 5 * 6 + 1 = 61 tiles; on roofs it is 4
    // steps, 2 * 4 * 5 + 1 = 41. Blindness leaves the unit's own tile and its four neighbours.
    EXPECT_EQ(reachOf(tag).size(), 61u);
    fill(TERRAIN_ROOF);
    EXPECT_EQ(reachOf(tag).size(), 41u);
    fill(TERRAIN_GRASS);
    set(tag, {{PROP_BLIND, 1}});
    EXPECT_EQ(reachOf(tag).size(), 5u);
    set(tag, {{PROP_RESTRAINT, 1}});
    EXPECT_THAT(reachOf(tag), ElementsAre(at(10, 7)));
}

TEST_F(Movement, AFoeBlocksACorridorAndAFriendDoesNot) {
    fill(TERRAIN_WALL);
    for (int tile = 1; tile <= 10; ++tile) game.terrain[tile] = TERRAIN_ROAD;
    const int tag = commander(CLASS_ROGUE, 1);
    const int other = troop(TROOP_MONK, 4);
    EXPECT_EQ(nextStep(tag, 10), -1);
    // The route may now lead through the foe on tile 4, but the reach still ends before it, so the
    // unit stops on 3. Once the monk is an ally, it walks past to 6.
    EXPECT_EQ(nextStep(tag, 10, true), 3);
    set(other, {{PROP_FAC, FACTION_ALLY}});
    EXPECT_EQ(nextStep(tag, 10), 6);
}

TEST_F(Movement, StopsBesideATakenTileAsFarOnAsItCan) {
    const int tag = commander(CLASS_ROGUE, at(1, 5));
    game.terrain[at(5, 4)] = game.terrain[at(5, 6)] = TERRAIN_WALL;
    for (int row = 0; row < kHeight; ++row) {
        if (row != 5) game.terrain[at(6, row)] = TERRAIN_WALL;
    }
    troop(TROOP_MONK, at(6, 5), tag);
    // The friend holds the one gap in the wall. The answer lies 3 columns and 2 rows from the
    // start, 5 steps, and is not at(5, 5), which is 4 steps away and next to the gap.
    EXPECT_EQ(nextStep(tag, at(15, 5)), at(4, 3));
}

TEST_F(Movement, TheLastStepIsFreeButNotThroughWallsOrRestraint) {
    const int tag = commander(CLASS_ROGUE, 2);
    game.terrain[3] = TERRAIN_WATER;
    game.terrain[1] = TERRAIN_WALL;
    troop(TROOP_MONK, at(1, 1));
    EXPECT_EQ(nextStep(tag, 3), 3);
    // The unit's own tile as an answer means that it stays put, here before a wall and then before
    // an occupied tile. Aiming at its own tile or at 0 gives -1 instead.
    EXPECT_EQ(nextStep(tag, 1), 2);
    EXPECT_EQ(nextStep(tag, at(1, 1)), 2);
    EXPECT_EQ(nextStep(tag, 2), -1);
    EXPECT_EQ(nextStep(tag, 0), -1);
    set(tag, {{PROP_RESTRAINT, 1}});
    EXPECT_EQ(nextStep(tag, 3), 2);
}
