/*
 * Checks how the map scrolls and how marks for ranges, squads and craters appear on it. Tests call
 * the overlay functions on the fixture's map, then compare the tiles under visible sprites with
 * the tiles the rules allow. Marks stay until they are hidden or replaced, so a test that shows
 * the same overlay twice clears it in between where the second result must stand alone. Scrolls
 * take time, and need a wait before the position is read.
 */
#include "effects_fixture.h"

using namespace engine;
using namespace GameEffect;
using support::wait;
using testing::IsEmpty;

using Overlays = support::EffectsFixture;

TEST_F(Overlays, PointsAndTilesConvertBothWays) {
    const int last = map->columns() * map->rows();
    for (int tile = 1; tile <= last; ++tile) {
        ASSERT_EQ(convertPostionToTile(*map, convertTileToPostion(*map, tile)), tile);
    }
    // A tile is 24 units wide and the point is its centre: 1 * 24 + 12 = 36 and 2 * 24 + 12 = 60.
    EXPECT_EQ(convertTileToPostion(*map, tileAt(1, 2)), (Point{36, 60}));
    EXPECT_EQ(convertPostionToTile(*map, {24, 1}), tileAt(0, 0)) << "a border belongs to the tile on its left";
    // Points off the map still give a tile: below it the last one, above it the first, whatever
    // their x.
    EXPECT_EQ(convertPostionToTile(*map, {10, -10}), last);
    EXPECT_EQ(convertPostionToTile(*map, {10, 9000}), 1);
}

TEST_F(Overlays, ScrollingStopsAtThePanelsAndJumpsOnlyWhenFar) {
    layer->add(Node::create(), {.name = kCommanderPanelName});
    const float seconds = rollStageMap(*map, {0, 0}, true);
    // The time grows with the distance, 0.3 seconds for half the diagonal of a 552 by 480 view.
    // That is about 366 units, so 168 units take some 0.14 seconds.
    EXPECT_NEAR(seconds, 0.3f * 168 / (std::hypot(552.0f, 480.0f) / 2), 0.001f);
    wait(seconds + 0.1f);
    EXPECT_NEAR(map->position().x, 168, 0.01f) << "the commander's panel covers the band";
    EXPECT_NEAR(map->position().y, 0, 0.01f);

    const Point farCorner{map->size().width, map->size().height};
    EXPECT_EQ(rollStageMap(*map, farCorner, true), 0);
    // The map is drawn at scale 2, so its far corner lies at position plus twice its size. It must
    // land on the corner of the screen at once, without a wait.
    EXPECT_EQ(map->position() + farCorner * 2, (Point{720, 480}));
    // The map is already there, so no scroll may start, even without the jump.
    EXPECT_EQ(rollStageMap(*map, farCorner, false), 0);
    EXPECT_FALSE(map->hasActions());
}

TEST_F(Overlays, WithoutTheCommandersPanelTheMapKeepsToTheLeftEdge) {
    rollStageMap(*map, {0, 0}, true);
    wait(1);
    EXPECT_EQ(map->position(), (Point{0, 0})) << "nothing covers a band at the left";

    layer->add(Node::create(), {.name = kCommanderPanelName});
    rollStageMap(*map, {0, 0}, true);
    wait(1);
    layer->removeChild(kCommanderPanelName);
    // Called after the panel is removed, since the limit at the left depends on whether the panel
    // is there.
    closeBand(*map);
    wait(1);
    EXPECT_EQ(map->position(), (Point{0, 0})) << "the band goes with the panel";
}

TEST_F(Overlays, ANewScrollTakesThePlaceOfOneOnItsWay) {
    const Point farCorner{map->size().width, map->size().height};
    const Point middle = farCorner * 0.5f;
    for (bool jump : {true, false}) {
        map->setPosition({0, 0});
        // Without the jump the long way takes over a second, so this scroll is still under way
        // when the next one begins.
        ASSERT_GT(rollStageMap(*map, farCorner, false), 1);
        wait(0.1f);
        rollStageMap(*map, middle, jump);
        wait(5);
        EXPECT_EQ(map->position(), (Point{400, 240} - middle * 2)) << "the scrolls must not add up, jump " << jump;
    }
}

TEST_F(Overlays, MarksGoAsFarAsTheirSpritesLast) {
    const int centre = tileAt(10, 10);
    // A radius r covers 2r(r + 1) + 1 tiles: 1, 13 and 145 for 0, 2 and 8. Radius 9 would need
    // 181, but the overlay has 145 sprites, so the mark stops there.
    for (const auto& [radius, tiles] : {std::pair{0, 1u}, {2, 13u}, {8, 145u}, {9, 145u}}) {
        hideRange(*map, Overlay::Targets);
        showRange(*map, Overlay::Targets, radius, centre);
        EXPECT_EQ(marked(Overlay::Targets).size(), tiles);
        for (int tile : marked(Overlay::Targets)) {
            EXPECT_LE(GameLogic::getManhattan2(map->columns(), centre, tile), radius);
        }
    }
    TileSet many;
    for (int tile = 1; tile <= 30; ++tile) many.insert(tile);
    // Thirty tiles are asked for and 24 marked, one for each sprite of this overlay. The next call
    // replaces these marks and does not add to them.
    markPos(*map, Overlay::Deployment, many);
    EXPECT_EQ(marked(Overlay::Deployment).size(), 24u);
    markPos(*map, Overlay::Deployment, {40, 41});
    EXPECT_EQ(marked(Overlay::Deployment), (TileSet{40, 41}));
}

TEST_F(Overlays, TheCoverLeavesTheReachableTilesLit) {
    // Road everywhere keeps the ground from limiting the move. Entry 0 is skipped because tiles
    // count from 1.
    std::fill(game.terrain.begin() + 1, game.terrain.end(), TERRAIN_ROAD);
    const int tile = tileAt(5, 5);
    showReachableRange(*map, place(commanderOf(CLASS_HERO), tile), tile);
    EXPECT_TRUE(game.moveRange.contains(tile + 2));
    const TileSet dark = marked(Overlay::Cover);
    // Each tile is either dark or within reach: the two counts add up to the whole map, and the
    // loop shows that no tile is both.
    EXPECT_EQ(dark.size() + game.moveRange.size(), game.terrain.size() - 1);
    for (int lit : game.moveRange) EXPECT_FALSE(dark.contains(lit));

    // A tag of -1 belongs to no unit, and the old range must be emptied, not kept.
    showReachableRange(*map, -1, tile);
    EXPECT_THAT(game.moveRange, IsEmpty());
}

TEST_F(Overlays, ATroopShowsItsSquadWhileItsCommanderLives) {
    const int commander = place(commanderOf(CLASS_HERO), tileAt(9, 9), FACTION_ENEMY);
    const int troop = place(troopOf(TROOP_ARCHER), tileAt(9, 10), FACTION_ENEMY, commander);
    addSprite(commander);
    addSprite(troop);
    const auto hasStar = [&](int tag) { return getSPbyTag(*layer, tag)->child(kStarName)->isVisible(); };

    // Confusion shrinks the commander's range to its own tile, which makes the expected mark easy
    // to name.
    GameLogic::setPty(commander, PROP_CONFUSE, 1);
    showFlagAndRange(*map, troop);
    EXPECT_TRUE(hasStar(commander) && hasStar(troop));
    EXPECT_EQ(marked(Overlay::EnemyRange), TileSet{tileAt(9, 9)});

    // Stars and marks from the first call would otherwise still be there and hide what the second
    // one does.
    hideFlag(*map);
    hideCommandRanges(*map);
    GameLogic::setPty(commander, PROP_HP, 0);
    showFlagAndRange(*map, troop);
    EXPECT_FALSE(hasStar(commander) || hasStar(troop));
    EXPECT_THAT(marked(Overlay::EnemyRange), IsEmpty());
}

TEST_F(Overlays, UnitsThatAreStillEnteringHaveNoStarsToShow) {
    const int commander = place(commanderOf(CLASS_HERO), tileAt(9, 9));
    place(troopOf(TROOP_ARCHER), tileAt(9, 10), FACTION_PLAYER, commander);
    // Neither unit has a sprite here, so both calls must cope with finding none. The range is
    // still drawn, since it comes from the records.
    hideFlag(*map);
    showFlagAndRange(*map, commander);
    EXPECT_TRUE(marked(Overlay::PlayerRange).contains(tileAt(9, 10)));
}

TEST_F(Overlays, OnlySolidGroundBecomesACraterAndOnlyOnce) {
    GameLogic::setTerrainByGid(40, TERRAIN_GRASS);
    GameLogic::setTerrainByGid(41, TERRAIN_WATER);
    game.hollowTiles = {40, 41};
    const size_t before = map->children().size();
    markHollow(*layer);
    // By now tile 40 is a hollow, so the second call adds nothing. Water at 41 is passed over both
    // times, which leaves one new child.
    markHollow(*layer);
    EXPECT_EQ(map->children().size(), before + 1);
    EXPECT_NE(map->child("hollow40"), nullptr);
    EXPECT_EQ(GameLogic::getTerrainByGid(40), TERRAIN_HOLLOW);
    EXPECT_EQ(GameLogic::getTerrainByGid(41), TERRAIN_WATER);
}
