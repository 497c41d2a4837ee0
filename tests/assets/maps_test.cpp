/*
 * Loads the maps and scripts of the stages and tests them with the game's own rules for mustering,
 * terrain costs and marching. A Battlefield puts one stage into the GameLogic singleton and clears
 * it again at its end, so only one may be alive at a time. Tiles are numbered from 1, row by row,
 * and 0 stands for a neighbour off the map. Some tests walk the map by plain cost, others let the
 * computer's own path-finding move a commander turn by turn.
 */
#include <algorithm>
#include <limits>
#include <queue>

#include <gmock/gmock.h>

#include "engine/io/assets.h"
#include "engine/io/tile_map_file.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "support/paths.h"

namespace {

// Larger than any sum of finite steps, so the first way found to a tile always replaces it.
constexpr float kUnreachable = std::numeric_limits<float>::infinity();
/// The slowest foot soldiers and riders that the player can hire.
constexpr TROOPS kHeavyFoot = TROOP_PRINCIPES;
constexpr TROOPS kHeavyHorse = TROOP_CATAPHRACT;
/// Some stages draw lots for where their armies enter.
constexpr int kDraws = 12;
// Where a march is given up. A result of 40 means that the goal was not reached within that many
// turns, or that no step was found.
constexpr int kNever = 40;

// Both count from 1, as tileAt expects.
struct Place {
    int column;
    int row;
};

/// One stage's map and script, with an empty board.
class Battlefield {
public:
    // The order matters: the reset comes first so that nothing of an earlier stage remains, and
    // the seed is set before the script is copied, so that the draws from there on repeat for the
    // same seed.
    explicit Battlefield(int stage, int seed = 0) {
        engine::assets::setRoot(support::packDir());
        GameLogic::resetState();
        Help::setRand(seed);
        const auto map = engine::TileMapFile::load(GameLogic::getMapName(stage));
        width = map.width;
        height = map.height;
        GameLogic::genTerrain(map);
        game.stageNo = stage;
        GameLogic::copyStageData(stage);
    }
    // The board is shared by the whole process, so the next test must not find this one's units on
    // it.
    ~Battlefield() { GameLogic::resetState(); }

    // In a map 30 wide, column 7 of row 10 is 9 * 30 + 7 = 277. `describe` goes the other way: 276
    // % 30 + 1 = 7 and 276 / 30 + 1 = 10.
    int tileAt(Place place) const { return (place.row - 1) * width + place.column; }
    std::string describe(int tile) const {
        return "(" + std::to_string((tile - 1) % width + 1) + "," + std::to_string((tile - 1) / width + 1) + ")";
    }

    // Musters the scripted commander with the troops listed under the same key and returns the
    // army's tag. A key that the script lacks throws.
    int enter(int key) {
        return GameLogic::initArmy(width, height, game.terrain, key, game.stageCmds.at(key), game.stageTroops);
    }

    void enterOpeningArmies() {
        for (const auto& [key, commander] : game.stageCmds) {
            if (commander["turn"] == 0) enter(key);
        }
    }

    /// By tile, the least it costs to get there from the start.
    std::vector<float> costsFrom(int start, int moveMode, int movePoints) const {
        // Tiles wait in a queue and return to it whenever a cheaper way to them turns up. A tile
        // first reached for 9 and later for 7 is queued again, so that its neighbours profit from
        // the 7 as well.
        std::vector<float> costs(game.terrain.size(), kUnreachable);
        costs[start] = 0;
        // The front tile is popped only after its neighbours are done, because the body reads it
        // throughout.
        for (std::queue<int> open({start}); !open.empty(); open.pop()) {
            for (const int next : GameLogic::getNearestTiles(open.front(), width, height).all()) {
                const float step = game.terrainCost[moveMode][GameLogic::getTerrainByGid(next)];
                // A step dearer than a whole turn's movement can never be taken, so it counts as a
                // wall; the sum over many turns has no such limit. Skipping equal costs as well
                // keeps free steps from circling for ever.
                if (step > static_cast<float>(movePoints) || costs[open.front()] + step >= costs[next]) continue;
                costs[next] = costs[open.front()] + step;
                open.push(next);
            }
        }
        return costs;
    }

    // Uses the movement mode and points of the troop type's catalogue entry.
    std::vector<float> costsFrom(int start, TROOPS type) const {
        return costsFrom(start, GameLogic::getTroopType(type).mm, GameLogic::getTroopType(type).mv);
    }

    /// All its troops are on the board, close by, and not beyond a wall or a river from their commander.
    void expectMustered(int tag, size_t troopCount) const {
        // Distance alone would accept a troop across a river. One that stands 2 tiles away but has
        // to walk a way of cost 15 passes this limit and fails the next.
        constexpr int kFarthest = 4;
        constexpr float kDearestWayBack = 12;
        const int centre = GameLogic::pty(tag, PROP_GID);
        SCOPED_TRACE("the army at " + describe(centre));
        // The commander must be able to enter the kind of ground it stands on within one turn.
        EXPECT_LE(GameLogic::getStepCosts(tag)[game.terrain[centre]], GameLogic::getMaxMV(tag));
        const TileSet tiles = GameLogic::troopPosByTag(tag);
        // A troop for which no tile was found shows up as a smaller count.
        EXPECT_EQ(tiles.size(), troopCount);
        for (const int tile : tiles) {
            EXPECT_LE(GameLogic::getManhattan2(width, centre, tile), kFarthest) << describe(tile);
            // Measured with the troop's own movement, since a rider and a foot soldier pay
            // differently for the same ground.
            const auto costs = costsFrom(centre, GameLogic::prop(tile, PROP_MM), GameLogic::prop(tile, PROP_MV));
            EXPECT_LE(costs[tile], kDearestWayBack) << describe(tile);
        }
    }

    /// How many turns the computer takes to lead the commander, alone on the board, from one tile to the other.
    int turnsToMarch(int key, int from, int goal) {
        // Each call clears the board and musters the commander afresh without troops, so nothing
        // blocks the way. Equal tiles give 0 turns.
        GameLogic::clearUnits();
        // A copy, so that the script keeps its own starting tile for later calls.
        Record commander = game.stageCmds.at(key);
        commander.set("gid", from);
        TroopTable nobody;
        const int tag = GameLogic::initArmy(width, height, game.terrain, key, commander, nobody);
        const StepCosts& costs = GameLogic::getStepCosts(tag);
        int turns = 0;
        // The cap also ends a march that stands still or goes back and forth between tiles.
        for (int tile = from; tile != goal && turns < kNever; ++turns) {
            const TileSet reach = GameLogic::getReachableRange(tag, tile, game.terrain, costs, width, height);
            const int next = GameLogic::getNextStep(tile, goal, game.terrain, costs, tag, reach, width, height, false);
            if (next == -1) return kNever;
            // Replacing the whole table takes the commander off the old tile and puts it on the
            // new one at once. Without this the next turn would be planned with the unit still at
            // its old place.
            game.tileUnit = {{next, tag}};
            tile = next;
        }
        return turns;
    }

    GameLogic& game = *GameLogic::getInstance();
    int width = 0;
    int height = 0;
};

// The parameter is the stage number.
class StageMap : public testing::TestWithParam<int> {};

TEST_P(StageMap, IsRingedByEdgeAndHasNoneInside) {
    const Battlefield field(GetParam());
    for (int tile = 1; tile <= field.width * field.height; ++tile) {
        const auto beside = GameLogic::getNearestTiles(tile, field.width, field.height).all();
        // One comparison covers both directions: a tile at the border must be edge, and a tile
        // with no neighbour off the map must not be.
        EXPECT_EQ(field.game.terrain[tile] == TERRAIN_EDGE, std::ranges::count(beside, 0) > 0) << field.describe(tile);
    }
}

TEST_P(StageMap, HasRoomForEveryArmyOfTheScript) {
    // Stops at the first seed that fails, so that one cramped tile is not reported twelve times.
    for (int seed = 0; seed < kDraws && !HasFailure(); ++seed) {
        Battlefield field(GetParam(), seed);
        std::map<int, std::vector<int>> keysByTurn;
        // Armies of the same turn compete for room, so they are mustered together; the board is
        // cleared between turns, as earlier armies may have moved on by then.
        for (const auto& [key, commander] : field.game.stageCmds) keysByTurn[commander["turn"]].push_back(key);
        for (const auto& [turn, keys] : keysByTurn) {
            GameLogic::clearUnits();
            for (const int key : keys) field.expectMustered(field.enter(key), field.game.stageTroops.count(key));
        }
    }
}

TEST_P(StageMap, HasRoomForEightTroopsAtEveryDeploymentTile) {
    constexpr size_t kTroops = 8;
    for (const TROOPS type : {kHeavyFoot, kHeavyHorse}) {
        Battlefield field(GetParam());
        // The assignment also makes these the game's current deployment tiles, and the loop runs
        // over that copy.
        for (const int tile : field.game.deployTiles = field.game.stageDeploy[GetParam()]) {
            GameLogic::clearUnits();
            // The scripted armies of turn 0 enter first, so the player's troops have to fit into
            // what they leave free.
            field.enterOpeningArmies();
            Record commander{{"num", CLASS_KNIGHT_ERRANT}, {"gid", tile}, {"fac", FACTION_ALLY}, {"om", ITEM_NONE}};
            TroopTable troops;
            while (troops.size() < kTroops) troops.emplace(0, Record{{"num", type}});
            // The commander enters under key 0, the key under which its eight troops were listed
            // above.
            field.expectMustered(
                GameLogic::initArmy(field.width, field.height, field.game.terrain, 0, commander, troops), kTroops);
        }
    }
}

TEST_P(StageMap, LetsFootAndHorseReachEveryGoalAndEnemy) {
    for (int seed = 0; seed < kDraws && !HasFailure(); ++seed) {
        const Battlefield field(GetParam(), seed);
        // A copy that grows by the tiles to be reached. The camp's own tiles stay in it, which
        // proves that the camp hangs together, since all costs start from its first tile.
        TileSet goals = field.game.stageDeploy[GetParam()];
        const int start = *goals.begin();
        for (const auto& [id, event] : field.game.stageEvents) {
            if (event["action"] == EV_REACH) goals.insert(event["gid"]);
        }
        for (const TROOPS type : {kHeavyFoot, kHeavyHorse}) {
            const auto costs = field.costsFrom(start, type);
            const auto reachable = [&](int tile) { return costs[tile] < kUnreachable; };
            for (const int goal : goals) EXPECT_TRUE(reachable(goal)) << field.describe(goal) << " by troop " << type;
            for (const auto& [key, commander] : field.game.stageCmds) {
                if (commander["fac"] != FACTION_ENEMY) continue;
                // An enemy need not be reached on its own tile: one free neighbour is enough to
                // fight it from.
                const auto beside = GameLogic::getNearestTiles(commander["gid"], field.width, field.height).all();
                EXPECT_TRUE(std::ranges::any_of(beside, reachable))
                    << field.describe(commander["gid"]) << " by troop " << type;
            }
        }
    }
}

TEST_P(StageMap, TrapsNoCommanderOnTheWayToItsPost) {
    Battlefield field(GetParam());
    for (const auto& [key, commander] : field.game.stageCmds) {
        if (commander["order"] != OBJECTIVE_MARCH && commander["order"] != OBJECTIVE_GUARD) continue;
        // Without a valid target, or with its post under its feet, the commander has no way to go.
        if (!GameLogic::isGidValid(commander["target"]) || commander["target"] == commander["gid"]) continue;
        EXPECT_LT(field.turnsToMarch(key, commander["gid"], commander["target"]), kNever) << "commander " << key;
    }
}

TEST_P(StageMap, TrapsNoAttackerOnTheWayToThePlayer) {
    Battlefield field(GetParam());
    const TileSet& camp = field.game.stageDeploy[GetParam()];
    for (const auto& [key, commander] : field.game.stageCmds) {
        if (commander["fac"] != FACTION_ENEMY || commander["order"] != OBJECTIVE_ASSAULT) continue;
        // The first and the last tile of the set stand for the whole camp.
        for (const int goal : {*camp.begin(), *camp.rbegin()}) {
            EXPECT_LT(field.turnsToMarch(key, commander["gid"], goal), kNever)
                << "from " << field.describe(commander["gid"]) << " to " << field.describe(goal);
        }
    }
}

// Range leaves out its end, hence the + 1 for the last stage.
INSTANTIATE_TEST_SUITE_P(Campaign, StageMap, testing::Range(kFirstStage, kLastStage + 1),
                         testing::PrintToStringParamName());

// Both bounds count: a shortcut on the map spoils a battle as much as a detour. Riana, from (7,10)
// to (31,23), may take 7, 8 or 9 turns; 6 or 10 fail.
TEST(Maps, TimeTheMarchesThatDecideBattles) {
    struct March {
        const char* who;
        int stage, key;
        Place from, to;
        int fewestTurns, mostTurns;
    };
    // clang-format off
    constexpr March kMarches[] = {
        {"Riana to the exit",             1,  1, { 7, 10}, {31, 23},  7,  9},
        {"the cider makers to safety",    1, 11, { 6,  9}, {14, 18},  4,  6},
        {"the east potters home",         4, 10, {20, 21}, { 4, 31},  6,  8},
        {"the west potters home",         4, 11, { 4, 18}, { 2, 29},  3,  5},
        {"the looter to the horn",        4,  5, {27, 21}, {22,  9},  6,  9},
        {"the looter away",               4,  5, {22,  9}, {31, 31},  6, 14},
        {"Rohga to the south gate",       6,  6, {40,  9}, {40, 18},  2,  3},
        {"Kanio away",                   10,  1, {16, 27}, { 4, 31},  8, 14},
        {"the second bearer away",       10,  2, { 4,  5}, { 4, 31},  8, 14},
        {"the third bearer away",        10,  3, {33, 27}, {45, 31},  8, 14},
        {"the fourth bearer away",       10,  4, {45,  5}, {45, 31},  8, 18},
        {"the looter to the orb",        11,  9, {17, 29}, {11, 40},  6,  9},
        {"the looter away",              11,  9, {11, 40}, { 2, 43},  2,  5},
        {"the minotaur to the ring",     13,  5, {19,  7}, {16,  7},  6, 10},
        {"the minotaur away",            13,  5, {16,  7}, {30, 14},  4, 10},
        {"a saboteur to the north gate", 15,  7, {37,  3}, {26,  7},  7, 11},
        {"a saboteur to the south gate", 15,  8, {38, 10}, {29, 16},  7, 11},
        {"the looter to the sword",      15,  1, {36, 28}, {36, 25},  4,  6},
        {"the looter away",              15,  1, {36, 25}, {39,  2},  3, 10},
        {"the Emperor to the dial",      21,  1, { 2, 31}, {17,  7}, 10, 14},
    };
    // clang-format on
    for (const March& march : kMarches) {
        // Each march gets a fresh field with seed 0, so any lots fall the same way in each run.
        Battlefield field(march.stage);
        EXPECT_THAT(field.turnsToMarch(march.key, field.tileAt(march.from), field.tileAt(march.to)),
                    testing::AllOf(testing::Ge(march.fewestTurns), testing::Le(march.mostTurns)))
            << "stage " << march.stage << ": " << march.who;
    }
}

// The limit is a sum of movement costs for the heavy foot, not a number of turns. In stage 5 the
// exit at (13,2) may cost at most 45 from each deployment tile, the worst one included.
TEST(Maps, KeepExitsWithinReachOfTheTurnLimit) {
    struct Escape {
        int stage;
        Place exit;
        float dearest;
    };
    constexpr Escape kEscapes[] = {
        {5, {13, 2}, 45}, {6, {38, 20}, 55}, {11, {23, 39}, 45}, {14, {38, 10}, 55}, {19, {36, 2}, 65}};
    for (const auto& [stage, exit, dearest] : kEscapes) {
        const Battlefield field(stage);
        for (const int start : field.game.stageDeploy[stage]) {
            EXPECT_LE(field.costsFrom(start, kHeavyFoot)[field.tileAt(exit)], dearest)
                << "stage " << stage << " from " << field.describe(start);
        }
    }
}

// The tile numbers below are fixed, so a change to the opening's map, script or mustering that
// moves an actor fails here.
TEST(Maps, PutTheOpeningsActorsWhereItsSequenceLooksForThem) {
    Battlefield field(kOpeningStage);
    field.enterOpeningArmies();
    for (const auto& [key, commander] : field.game.stageCmds) {
        EXPECT_EQ(GameLogic::prop(commander["gid"], PROP_ROLE), commander["role"]) << "commander " << key;
    }
    const auto leaderOf = [](int tile) { return GameLogic::prop(tile, PROP_CMD); };
    // The unit on 356 must be led by the commander on 387, and the one on 173 by the commander on
    // 142.
    EXPECT_EQ(leaderOf(356), GameLogic::getTag(387));
    EXPECT_EQ(leaderOf(173), GameLogic::getTag(142));
    // A meteor strikes here, and only some grounds show a crater.
    EXPECT_EQ(GameLogic::getTerrainByGid(140), TERRAIN_TEMPLE);
}

}  // namespace
