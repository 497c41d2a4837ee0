/*
 * Tests how armies are placed, how troops are tied to commanders and what is carried over
 * afterwards. army() creates a commander and then its troops with consecutive tags from
 * game.nextTag, and returns the commander's tag or -1. Results are read from the shared game
 * state: cmdTroops holds the ties, roster and mercs what copyCurrentCommander() keeps.
 */
#include "field.h"

class Armies : public Field {
protected:
    // Skips the tag itself and runs up to game.nextTag, so it lists one army's troops only while
    // that army is the last created.
    TileList tilesAfter(int tag) const {
        TileList tiles;
        while (++tag < game.nextTag) tiles.push_back(tileOf(tag));
        return tiles;
    }

    static UnitRecord* find(int key) { return Game::findStageCmd(kFirstStage, key, true); }
};

TEST_F(Armies, TroopsGatherAroundTheirCommander) {
    Record leader = commanderRecord(CLASS_MAGICIAN, at(5, 5), FACTION_ENEMY);
    leader.set("om", ORNAMENT_CARBUNCLES_RING);
    const int tag = army(0, leader, {TROOP_MONK, TROOP_MONK, TROOP_MONK, TROOP_MONK, TROOP_ZOMBIE});
    // The order fits squared distance with lower tiles first: the four neighbours at 1, then (4,4)
    // at 1 + 1 = 2, ahead of (5,3) at 4.
    EXPECT_THAT(tilesAfter(tag), ElementsAre(at(5, 4), at(4, 5), at(6, 5), at(5, 6), at(4, 4)));
    EXPECT_EQ(Game::pty(tag, PROP_MP), 30);
    EXPECT_EQ(Game::pty(tag, PROP_WP), WEAPON_KIND_STAFF);
    EXPECT_EQ(Game::pty(tag + 1, PROP_ORDER), OBJECTIVE_AUTO);
    EXPECT_EQ(Game::pty(tag + 5, PROP_ORDER), OBJECTIVE_ASSAULT);
    EXPECT_EQ(Game::pty(tag + 5, PROP_OFAC), FACTION_ENEMY);
    EXPECT_EQ(game.cmdTroops.count(tag), 5u);
}

TEST_F(Armies, ADisplacedCommanderKeepsTheOrderOfItsSpawnTile) {
    fill(TERRAIN_WALL);
    for (int tile : {at(5, 7), at(4, 7), at(6, 7), at(5, 8), at(5, 9)}) game.terrain[tile] = TERRAIN_ROAD;
    game.deployTiles = {at(5, 9)};
    troop(TROOP_MONK, at(5, 5));
    const int tag = army(0, commanderRecord(CLASS_LORD, at(5, 5), FACTION_ALLY), std::vector<int>(4, TROOP_MONK));
    // The wanted tile is taken, so the commander moves to the nearest road. Three of the four
    // monks find room; the deploy tile (5,9) stays free although it is road, and the last monk
    // gets no unit.
    EXPECT_EQ(tileOf(tag), at(5, 7));
    EXPECT_THAT(tilesAfter(tag), ElementsAre(at(5, 8), at(4, 7), at(6, 7)));
}

TEST_F(Armies, TwoUnitsNeverShareATile) {
    fill(TERRAIN_WALL);
    game.terrain[at(19, 14)] = game.terrain[at(12, 0)] = TERRAIN_ROAD;
    const Record leader = commanderRecord(CLASS_LORD, 1, FACTION_ENEMY);
    // The wanted tile 1 is used although it is wall; the next two leaders move to the road tiles,
    // nearest first. After that army() gives -1, and a failed call uses up no tag.
    for (int tile : {1, at(12, 0), at(19, 14)}) EXPECT_EQ(tileOf(army(0, leader)), tile);
    EXPECT_EQ(army(0, leader), -1);
    EXPECT_EQ(army(0, commanderRecord(CLASS_LORD, 0, FACTION_ENEMY)), -1);
    EXPECT_EQ(game.nextTag, kFirstTag + 3);
}

TEST_F(Armies, AnAbsentPartyStaysOffTheBoardAndIsCarriedOver) {
    game.stageNo = 10;
    Record leader = commanderRecord(CLASS_LORD, 0, FACTION_PLAYER);
    leader.set("team", 1);
    // Here tile 0 yields a tag without a place on the board, while the enemy commander with tile 0
    // in the test above got -1.
    EXPECT_EQ(army(4, leader, {TROOP_MONK}), kFirstTag);
    EXPECT_THAT(game.tileUnit, IsEmpty());
    EXPECT_THAT(game.cmdTags, IsEmpty());
    Game::copyCurrentCommander();
    EXPECT_EQ(game.roster.at(0)["team"], 1);
    EXPECT_THAT(game.mercs, ElementsAre(Pair(0, Record{{"num", TROOP_MONK}, {"order", OBJECTIVE_AUTO}})));
}

TEST_F(Armies, TroopsPassToTheNearestCommanderOfTheirSide) {
    const int leader = commander(CLASS_LORD, 10);
    const int left = commander(CLASS_LORD, 5), right = commander(CLASS_LORD, 17);
    commander(CLASS_LORD, 13, FACTION_ALLY);
    const int between = troop(TROOP_MONK, 11, leader), nearRight = troop(TROOP_MONK, 12, leader);
    const int seduced = troop(TROOP_MONK, 14, leader, {{PROP_FAC, FACTION_ENEMY}});
    const int dead = troop(TROOP_MONK, 9, leader, {{PROP_HP, 0}});
    Game::resetCMD(leader, kWidth, false);
    EXPECT_EQ(game.cmdTroops.count(leader), 4u);
    Game::resetCMD(leader, kWidth, true);
    // From 11 both commanders are 6 steps away and the left one is chosen; from 12 it is 7 against
    // 5. The ally at 13 is nearer but does not count. The dead monk leaves cmdTroops yet still
    // names its old commander.
    EXPECT_THAT(game.cmdTroops, ElementsAre(Pair(left, between), Pair(right, nearRight)));
    EXPECT_EQ(Game::getCMD(nearRight), right);
    EXPECT_EQ(Game::getCMD(seduced), -1);
    EXPECT_EQ(Game::getCMD(dead), leader);
}

TEST_F(Armies, AGenericCommanderKeepsItsKeyThroughLevelsAndTwins) {
    game.stageCmds = {{0, commanderRecord(CLASS_LORD, 1, FACTION_ALLY)},
                      {1, commanderRecord(CLASS_LORD, 9, FACTION_ALLY)}};
    army(1, commanderRecord(CLASS_LORD, 9, FACTION_PLAYER));
    const int first = army(0, game.stageCmds[0]);
    EXPECT_EQ(find(1), nullptr) << "neither its twin nor the roster's commander of the same key stands in";
    const int second = army(1, game.stageCmds[1]);
    Game::upGrade(first, 100);
    // The key must still lead to the same unit after upGrade(), and like commanders must each
    // answer to their own key.
    EXPECT_EQ(find(0), &Game::unit(first));
    EXPECT_EQ(find(1), &Game::unit(second));

    Game::clearUnits();
    army(1, game.stageCmds[1]);
    army(5, commanderRecord(CLASS_LORD, 20, FACTION_PLAYER));
    EXPECT_EQ(find(0), nullptr);
    EXPECT_EQ(find(1), &Game::unit(kFirstTag));
}

TEST_F(Armies, ANamedCommanderIsFoundHoweverItCame) {
    game.stageCmds[3] = {{"role", ROLE_RIANA}};
    const int tag = commander(CLASS_CLERIC, 1, FACTION_PLAYER, {{PROP_ROLE, ROLE_RIANA}});
    EXPECT_EQ(find(3), &Game::unit(tag));
    EXPECT_EQ(find(4), nullptr);
}

TEST_F(Armies, OnlyThePlayersOwnCarryOverAndWithEightTroops) {
    // An enemy by origin that now fights for the player is not carried over, while the dead leader
    // below is, with its experience.
    commander(CLASS_ROGUE, 1, FACTION_ENEMY, {{PROP_FAC, FACTION_PLAYER}});
    const int leader = commander(CLASS_LORD, 2, FACTION_PLAYER, {{PROP_HP, 0}, {PROP_EXP, 40}});
    troop(TROOP_NUN, 3, leader, {{PROP_HP, 0}});
    for (int type = 1; type <= 10; ++type) troop(type, 3 + type, leader);
    Game::copyCurrentCommander();
    ASSERT_EQ(game.roster.size(), 1u);
    EXPECT_EQ(game.roster[0]["exp"], 40);
    EXPECT_EQ(game.roster[0]["gid"], 0);
    ASSERT_EQ(game.mercs.count(0), 8u);
    // Equal keys keep their insertion order, so the last entry is the eighth living troop. The
    // dead nun and types 9 and 10 are left out.
    EXPECT_EQ(game.mercs.rbegin()->second["num"], 8);
}

TEST_F(Armies, HiringIsLimitedByGoldNumbersAndVariety) {
    game.roster[0] = commanderRecord(CLASS_WARLOCK, 0, FACTION_PLAYER);
    const auto hire = [&](int type) { game.mercs.emplace(0, Record{{"num", type}}); };
    game.gold = 12;
    EXPECT_FALSE(Game::canHire(0, TROOP_MONK));
    game.gold = 13;
    hire(TROOP_MONK), hire(TROOP_ELF);
    EXPECT_TRUE(Game::canHire(0, TROOP_MONK));
    // Monk and elf already make two kinds, so a third is refused until the necklace is worn.
    EXPECT_FALSE(Game::canHire(0, TROOP_NUN));
    hire(TROOP_ELF), hire(TROOP_ELF);
    EXPECT_FALSE(Game::canHire(0, TROOP_ELF));
    game.roster[0].set("om", ORNAMENT_NECKLACE_OF_HARMONIA);
    EXPECT_TRUE(Game::canHire(0, TROOP_NUN));

    EXPECT_THAT(Game::getTroopList(CLASS_KNIGHT_MASTER_ELWIN, 3),
                ElementsAre(TROOP_SCUTE_CAVALRY, TROOP_CATAPHRACT, TROOP_HUSSAR));
    EXPECT_THAT(Game::getTroopList(CLASS_LORD, 9), IsEmpty());
}
