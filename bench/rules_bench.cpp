/*
 * Times the searches that GameLogic's rules make, on one board of 48 by 48 tiles. Each benchmark
 * builds a Melee first, which resets the shared GameLogic state and fills it with ground and
 * armies, and then repeats one query in its timed loop. The units and the ground live in the
 * GameLogic singleton, so a Melee serves mostly to set them up and to remember the commanders'
 * tags.
 */
#include <benchmark/benchmark.h>

#include "logic/game_logic.h"
#include "logic/help.h"

namespace {

constexpr int kSize = 48;
constexpr int kArmies = 25;
constexpr int kTroopsPerArmy = 7;

// Tiles count from 1, row by row: column 1 of row 1 is 1 * 48 + 1 + 1 = 50, and column 47 of row
// 47 is 2304, the last.
constexpr int tileAt(int column, int row) {
    return row * kSize + column + 1;
}

/// Mixed ground with 200 units on it: armies of two camps in a chequer, close enough for all to have work.
struct Melee {
    Melee() {
        GameLogic::resetState();
        // Seeded before the ground is drawn, so that each benchmark meets the same board.
        Help::setRand(1);
        constexpr int kGround[] = {TERRAIN_GRASS,  TERRAIN_GRASS, TERRAIN_GRASS, TERRAIN_GRASS,
                                   TERRAIN_ROAD,   TERRAIN_ROAD,  TERRAIN_TOWN,  TERRAIN_RUIN,
                                   TERRAIN_FOREST, TERRAIN_HILL,  TERRAIN_FORD,  TERRAIN_WALL};
        // Fills index 0, which is no tile, so that tile numbers index the list directly.
        terrain = {-1};
        for (int tile = 1; tile <= kSize * kSize; ++tile)
            terrain.push_back(kGround[Help::getRand(0, std::size(kGround) - 1)]);
        for (int army = 0; army < kArmies; ++army) addArmy(army);
    }

    // Armies stand 8 tiles apart, five to a row, and odd keys are the enemy. Army 12 gets column 8
    // + 2 * 8 = 24 and row 24, which is tile 1177. Tags are stored in key order, so commanders[12]
    // leads army 12.
    void addArmy(int key) {
        constexpr int kTypes[kTroopsPerArmy] = {TROOP_HUSSAR, TROOP_ARCHER, TROOP_SLING,  TROOP_GARGOYLE,
                                                TROOP_ELF,    TROOP_NUN,    TROOP_GRIFFIN};
        Record commander{{"num", key % 2 ? CLASS_ZAUBERER : CLASS_IMPERIAL_KNIGHT},
                         {"lv", 9},
                         {"gid", tileAt(8 + key % 5 * 8, 8 + key / 5 * 8)},
                         {"fac", key % 2 ? FACTION_ENEMY : FACTION_ALLY},
                         {"ar", ITEM_NONE},
                         {"om", ITEM_NONE}};
        TroopTable troops;
        for (int type : kTypes) troops.emplace(key, Record{{"num", type}});
        commanders.push_back(GameLogic::initArmy(kSize, kSize, terrain, key, commander, troops));
    }

    /// In the middle of the board, with 8 move points.
    int knight() const { return commanders[kArmies / 2]; }
    // The knight's neighbour to the right, army 13, and so an enemy.
    int mage() const { return commanders[kArmies / 2 + 1]; }

    // The start is a parameter because nextStep searches from a tile where the unit does not
    // stand.
    TileSet reachOf(int tag, int from) const {
        return GameLogic::getReachableRange(tag, from, terrain, GameLogic::getStepCosts(tag), kSize, kSize);
    }

    // A reference to the game's own list, which is why nextStep can change the ground through a
    // const Melee.
    TerrainList& terrain = GameLogic::getInstance()->terrain;
    std::vector<int> commanders;
};

int tileOf(int tag) {
    return GameLogic::pty(tag, PROP_GID);
}

void reachableRange(benchmark::State& state) {
    const Melee melee;
    for (auto _ : state) benchmark::DoNotOptimize(melee.reachOf(melee.knight(), tileOf(melee.knight())));
}
BENCHMARK(reachableRange)->Unit(benchmark::kMicrosecond);

/// With `walledIn` no route exists, so both searches cover the whole board.
void nextStep(benchmark::State& state, bool walledIn) {
    const Melee melee;
    const int tag = melee.knight(), from = tileAt(1, 1), goal = tileAt(kSize - 2, kSize - 2);
    // Clears the goal's surroundings to road, so that the random ground cannot close them off, or
    // rings the goal with walls.
    for (int tile : GameLogic::getRangeTile(kSize, kSize, goal, 2, GameLogic::kAllTiles)) {
        melee.terrain[tile] =
            walledIn && GameLogic::getManhattan2(kSize, tile, goal) == 2 ? TERRAIN_WALL : TERRAIN_ROAD;
    }
    // Has to follow the changes to the ground, which the search reads.
    const TileSet reach = melee.reachOf(tag, from);
    const auto step = [&] {
        return GameLogic::getNextStep(from, goal, melee.terrain, GameLogic::getStepCosts(tag), tag, reach, kSize, kSize,
                                      true);
    };
    // One untimed call checks that a route is missing exactly when the goal is walled in; -1 means
    // no step. After an error the loop below does not run.
    if ((step() == -1) != walledIn) state.SkipWithError("the board is not what this measures");
    for (auto _ : state) benchmark::DoNotOptimize(step());
}
BENCHMARK_CAPTURE(nextStep, acrossTheBoard, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nextStep, withoutARoute, true)->Unit(benchmark::kMicrosecond);

/// One run for each of the knight's troops.
void troopDecision(benchmark::State& state) {
    const Melee melee;
    // Counts on the troops' tags following their commander's, from 1 to 7.
    const int tag = melee.knight() + static_cast<int>(state.range());
    state.SetLabel(GameLogic::getInstance()->troopNames[GameLogic::pty(tag, PROP_NUM)].en);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameLogic::getTroopAction(tag, tileOf(melee.knight()),
                                                           GameLogic::getMaxRNG(melee.knight()), melee.terrain,
                                                           GameLogic::getStepCosts(tag), kSize, kSize));
    }
}
BENCHMARK(troopDecision)->DenseRange(1, kTroopsPerArmy)->Unit(benchmark::kMicrosecond);

void commanderShot(benchmark::State& state) {
    const Melee melee;
    const int tag = melee.knight();
    // Set first, so that the reach, the foes and the attack range are all worked out with this
    // weapon in hand.
    GameLogic::setPty(tag, PROP_WP, WEAPON_ARBALEST);
    const TileSet reach = melee.reachOf(tag, tileOf(tag));
    const TileList foes = GameLogic::searchEnemy(tileOf(tag), FACTION_ALLY, -1, kSize, kSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GameLogic::getShootAction(tag, reach, foes, GameLogic::getATRange(tag), kSize, melee.terrain));
    }
}
BENCHMARK(commanderShot)->Unit(benchmark::kMicrosecond);

void commanderAreaSpell(benchmark::State& state) {
    const Melee melee;
    const StepCosts& costs = GameLogic::getStepCosts(melee.mage());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GameLogic::getCastPoint(melee.mage(), SPELL_METEOR, kSize, kSize, melee.terrain, costs));
    }
}
BENCHMARK(commanderAreaSpell)->Unit(benchmark::kMicrosecond);

}  // namespace
