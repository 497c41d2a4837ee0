/*
 * Tests distances, range searches, terrain and path choice on the board. Tiles are numbered from
 * 1, row by row, so on a board 10 wide the tile below 10 is 20, and 0 stands for no tile. Units
 * and terrain are put into the shared game state, from which the functions of Game answer.
 */
#include "engine/io/tile_map_file.h"
#include "field.h"

using Board = Field;

TEST_F(Board, NothingWrapsAroundTheEdges) {
    // Tile 10 ends the first row and 11 begins the second: 9 columns and 1 row apart, which gives
    // 81 + 1 = 82 squared and 10 in steps.
    EXPECT_EQ(Game::getManhattan(10, 10, 11), 82);
    EXPECT_EQ(Game::getManhattan2(10, 10, 11), 10);
    EXPECT_THAT(Game::getNearestTiles(10, 10, 8).all(), ElementsAre(0, 20, 9, 0));
    EXPECT_THAT(Game::getNearestTiles(71, 10, 8).all(), ElementsAre(61, 0, 0, 72));
    EXPECT_THAT(Game::getRangeTile(10, 8, 1, 2, Game::kAllTiles), ElementsAre(2, 3, 21, 11, 12));
    EXPECT_THAT(Game::getRangeTile(10, 8, 80, 1, Game::kAllTiles), ElementsAre(70, 79));
}

TEST_F(Board, ADiamondListsItsLowerRowsFromTheTip) {
    // The upper rows come from the top down, then the centre's own row without the centre, then
    // the lower half from its tip 55 back up to 44.
    EXPECT_THAT(Game::getRangeTile(10, 8, 35, 2, Game::kAllTiles),
                ElementsAre(15, 24, 25, 26, 33, 34, 36, 37, 55, 44, 45, 46));
    troop(TROOP_MONK, 34);
    EXPECT_THAT(Game::getRangeTile(10, 8, 35, 1, Game::kEmptyTiles), ElementsAre(25, 36, 45));
    EXPECT_THAT(Game::getRangeTile(10, 8, 35, 1, Game::kOccupiedTiles), ElementsAre(34));
}

TEST_F(Board, OnlyTheLivingOfTheOtherCampAreEnemies) {
    commander(CLASS_LORD, 2, FACTION_ALLY);
    troop(TROOP_MONK, 3);
    troop(TROOP_MONK, 4, -1, {{PROP_HP, 0}});
    troop(TROOP_MONK, 9);
    // Tile 9 is 8 steps away, beyond the reach of 7; -1 lifts the limit.
    EXPECT_THAT(Game::searchEnemy(1, FACTION_PLAYER, 7, kWidth, kHeight), ElementsAre(3));
    EXPECT_THAT(Game::searchEnemy(1, FACTION_ALLY, -1, kWidth, kHeight), ElementsAre(3, 9));
    EXPECT_THAT(Game::searchEnemy(1, FACTION_ENEMY, -1, kWidth, kHeight), ElementsAre(2));
}

TEST_F(Board, TerrainComesFromTheTileSetAndUnknownTerrainIsEdge) {
    engine::TileMapFile map{.width = 3, .height = 2, .layers = {{.cells = {6, 5, 4, 3, 2, 1}}}};
    map.tileProperties = {{1, {{"TERRAIN", "10"}}},
                          {2, {{"TERRAIN", "27"}}},
                          {3, {{"TERRAIN", "-1"}}},
                          {4, {}},
                          {6, {{"TERRAIN", "26"}}}};
    Game::genTerrain(map);
    Game::setTerrainByGid(7, TERRAIN_HOLLOW);
    // Entry 1 is the 10 of tile 1 in the set, though the layer lists tile 6 first. The 27, the -1,
    // the empty and the absent property become 0, and setting number 7 on a map of 6 cells adds
    // nothing.
    EXPECT_THAT(game.terrain, ElementsAre(-1, 10, 0, 0, 0, 0, 26));
    EXPECT_EQ(Game::getTerrainByGid(0), TERRAIN_EDGE);
}

TEST_F(Board, TeleportAndDiveNeedFreeSuitableTiles) {
    const int caster = commander(CLASS_MAGICIAN, at(0, 0), FACTION_PLAYER, {{PROP_MP, 14}, {PROP_HP, 9}});
    troop(TROOP_MONK, at(1, 0), caster);
    game.terrain[at(0, 1)] = game.terrain[at(15, 0)] = TERRAIN_WATER;
    game.terrain[at(14, 0)] = game.terrain[at(1, 0)] = TERRAIN_FORD;
    // Of the nearest tiles, (1,0) is occupied and (0,1) is water. Diving accepts that water, and
    // its reach ends before (15,0).
    EXPECT_THAT(Game::getTeleportPos(caster, caster, kWidth), ElementsAre(at(2, 0), at(1, 1), at(0, 2)));
    EXPECT_THAT(Game::getDivePos(caster, kWidth), ElementsAre(at(14, 0), at(0, 1)));
}

TEST_F(Board, PickersPreferTheLowerTileOnATie) {
    EXPECT_EQ(Game::getNearestPoint({5, 7}, 6, kWidth), 5);
    EXPECT_EQ(Game::getNearestPoint({}, 6, kWidth), -1);
    // Tiles 4 and 6 both total 5 steps to 3 and 8, as 1 + 4 and 3 + 2.
    EXPECT_EQ(Game::getBestPoint(kWidth, 3, 8, {1, 4, 6}), 4);

    const auto safest = [](const TileSet& tiles) {
        return Game::getEvacuatePoint(3, FACTION_PLAYER, 1, kWidth, kHeight, tiles);
    };
    troop(TROOP_MONK, 10);
    EXPECT_EQ(safest({10}), 10);
    EXPECT_EQ(safest({}), 0);
    EXPECT_EQ(safest({8, 9, 10, 13}), 13);
    EXPECT_EQ(safest({6, 15, 16}), 15);
}

TEST_F(Board, AWalkTakesItsLongerLegFirstUnlessThatIsBlocked) {
    const int tag = commander(CLASS_LORD, at(5, 5));
    const auto walk = [&](int to) { return Game::getMiddlePoint(kWidth, tag, at(5, 5), to); };
    EXPECT_EQ(walk(at(8, 5)), std::nullopt);
    // The result holds the corner and the lengths of the two legs. An empty result stands for a
    // straight walk as well as for one with both corners blocked.
    EXPECT_EQ(walk(at(8, 6)), (WalkPath{at(8, 5), 3, 1}));
    EXPECT_EQ(walk(at(3, 3)), (WalkPath{at(5, 3), 2, 2}));
    troop(TROOP_MONK, at(7, 5));
    EXPECT_EQ(walk(at(8, 6)), (WalkPath{at(5, 6), 1, 3}));
    game.terrain[at(6, 6)] = TERRAIN_WALL;
    EXPECT_EQ(walk(at(8, 6)), std::nullopt);
}
