/*
 * Plays the battle scene through taps, drags and menu buttons, then checks the game's records, the
 * sprites and the position of the map. The tests share the three units that the fixture's members
 * place; extra units are added before start(), while fields are also changed during play. A
 * command goes from a tap through opState, which the tests read to learn whether it was taken,
 * refused or finished. Where a tap would get in the way, targetRef or curTag is written directly.
 */
#include "battle_fixture.h"

namespace {

class CommandsTest : public BattleTest {
protected:
    // A second unit keeps the turn from ending with the hero's action.
    int hero = add({.tile = at(0), .role = ROLE_ELWIN});
    int squire = add({.tile = at(-4)});
    int foe = addSleeper(at(1));
};

TEST_F(CommandsTest, UnitWalksWithinItsFirstRangeAndUndoBringsItBack) {
    start();
    driver.tapTile(at(0));
    support::screenshot("battle_selected");
    // Both tiles count from where the hero began: the second is two steps from there but five from
    // the first stop, two across and three along the other axis. A range measured anew after each
    // walk would give a different answer.
    for (int tile : {at(-2, 1), at(0, -2)}) {
        driver.tapTile(tile);
        ASSERT_TRUE(reaches(OP_UNIT_SELECTED));
        EXPECT_EQ(GameLogic::getTag(tile), hero);
    }
    // The first tile is taken by the foe, the second is twelve columns away.
    for (int refused : {at(1), at(12, -2)}) {
        driver.tapTile(refused);
        EXPECT_TRUE(heard(SOUND_REFUSED));
    }

    press("undo");
    driver.tapTile(tileOf(squire));
    EXPECT_EQ(game().curTag, hero) << "nothing can be selected until the unit is back";
    ASSERT_TRUE(reaches(OP_IDLE));
    EXPECT_EQ(tileOf(hero), at(0));
    // The record and the sprite hold the position separately, so both have to be back.
    EXPECT_EQ(sprite(hero)->position(), battle::centreOf(driver.layer(), at(0)));
}

TEST_F(CommandsTest, ButtonsFollowTheUnitsCondition) {
    // PROP_BLESS stands last, as it alone leaves the unit selected; after the other three the
    // battle is still at OP_IDLE for the next tap on the same tile.
    const struct {
        int status;
        bool fights, walks;
    } cases[] = {
        {PROP_ACT, false, false}, {PROP_SLEEP, false, false}, {PROP_RESTRAINT, true, false}, {PROP_BLESS, true, true}};
    start();
    for (const auto& [status, fights, walks] : cases) {
        field(hero, status) = 1;
        driver.tapTile(at(0));
        EXPECT_EQ(driver.canPress("menu/fight"), fights) << status;
        EXPECT_EQ(driver.canPress("menu/confirm"), walks) << status;
        EXPECT_EQ(game().opState, walks ? OP_UNIT_SELECTED : OP_IDLE) << status;
        field(hero, status) = 0;
    }
}

TEST_F(CommandsTest, TurnEndsByItselfWithTheLastUnit) {
    start();
    command(hero, "confirm");
    EXPECT_EQ(game().opState, OP_IDLE);
    // The squire is the last who can act, so the turn passes on without a call to endTurn().
    command(squire, "confirm");
    EXPECT_TRUE(driver.shows("sysMenu"));
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(GameLogic::get_TN(), 2);
    EXPECT_TRUE(battle::canAct(hero));
}

TEST_F(CommandsTest, FightCostsWhatTheCloseUpShows) {
    GameEffect::settings::setPlayBattle(true);
    start();
    const int heroHP = field(hero, PROP_HP);
    const int foeHP = field(foe, PROP_HP);
    attack(hero, foe);
    ASSERT_TRUE(waitUntil([&] { return driver.shows("BattleBackground1"); }));
    wait(1);
    support::screenshot("battle_close_up");
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_FALSE(driver.shows("BattleBackground1"));
    // Without a blow that does harm, the sum on the next line would hold even if nothing had been
    // taken off.
    EXPECT_GT(game().fightRecord.dc, 0);
    EXPECT_EQ(field(foe, PROP_HP), foeHP - game().fightRecord.dc);
    EXPECT_EQ(field(hero, PROP_HP), heroHP - game().fightRecord.da);
    EXPECT_EQ(battle::shownHP(*sprite(foe)), field(foe, PROP_HP));
}

TEST_F(CommandsTest, ArcherShootsFromAfarWithoutACounterAndNotAtAllWhenBlind) {
    const int archer = add({.tile = at(1, 3), .weapon = WEAPON_LONG_BOW});
    const int neighbour = addSleeper(at(2, 3));
    start();
    field(archer, PROP_BLIND) = 1;
    command(archer, "fight");
    EXPECT_TRUE(heard(SOUND_REFUSED));
    press("undo");
    ASSERT_TRUE(reaches(OP_IDLE));

    field(archer, PROP_BLIND) = 0;
    const int hp = field(archer, PROP_HP);
    // The neighbour is one step away, too near for the long bow. The refusal spends nothing and
    // leaves the command open, so confirmOn() can go straight to the foe, three steps away.
    attack(archer, neighbour);
    EXPECT_TRUE(battle::canAct(archer));
    confirmOn(tileOf(foe));
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_FALSE(battle::canAct(archer));
    EXPECT_EQ(field(archer, PROP_HP), hp);
}

TEST_F(CommandsTest, AttackNeedsAFoeInRange) {
    start();
    command(squire, "fight");
    for (int target : {battle::kNone, at(-4, 1), tileOf(foe)}) {
        // Written without a tap, so that confirm itself has to turn down no target, an empty tile
        // and a foe five columns off.
        game().targetRef = target;
        press("confirm");
        EXPECT_TRUE(heard(SOUND_REFUSED)) << target;
    }
    EXPECT_TRUE(battle::canAct(squire));
}

TEST_F(CommandsTest, OrderCyclesForTheWholeSquadButNeverForAFoe) {
    const int captain = add({.tile = at(0, 3), .troops = 2});
    start();
    driver.tapTile(tileOf(captain));
    for (int order : {OBJECTIVE_MOVE, OBJECTIVE_STAY, OBJECTIVE_AUTO}) {
        press("order");
        // Troops take the tags that follow their commander's: with two of them, captain + 1 and
        // captain + 2.
        for (int tag : {captain, captain + 1, captain + 2}) EXPECT_EQ(field(tag, PROP_ORDER), order);
    }
    for (int tag : {foe, battle::kNone}) {
        game().curTag = tag;
        press("order");
    }
    EXPECT_EQ(field(foe, PROP_ORDER), OBJECTIVE_AUTO);
}

TEST_F(CommandsTest, OnlyEmptyGroundDragsTheMap) {
    start();
    const engine::Point before = driver.map().position();
    support::drag({400, 400}, {430, 380});
    EXPECT_EQ(driver.map().position(), before + (engine::Point{30, -20}));
    support::drag({760, 20}, {700, 20});
    EXPECT_EQ(driver.map().position(), before + (engine::Point{30, -20}));
}

TEST_F(CommandsTest, TheMapStandsOutFromUnderTheCommandersPanelOnlyWhileItIsThere) {
    const int edge = at(-15);
    const int scout = add({.tile = edge + 1});
    // A unit that has acted shows its panel but is not selected, so the later taps on open ground
    // do not make it walk.
    field(scout, PROP_ACT) = 1;
    start();
    const auto left = [&] {
        wait(1);
        return driver.map().position().x;
    };
    driver.tapTile(tileOf(scout));
    EXPECT_EQ(left(), battle::kFieldLeft) << "the scout's panel covers the band";
    driver.tapTile(edge + 4);
    EXPECT_FALSE(driver.shows("CmdInfo"));
    EXPECT_EQ(left(), 0) << "the band goes with the panel";

    support::drag({400, 300}, {460, 300});
    driver.tapTile(edge + 6);
    EXPECT_EQ(left(), 60) << "but the map stays where the player has dragged it";

    // No panel is open here, yet the map moves from 60 to kFieldLeft: choosing a target at the
    // edge is a second reason for the band.
    command(hero, "fight");
    driver.tapTile(edge);
    EXPECT_FALSE(driver.shows("CmdInfo"));
    EXPECT_EQ(left(), battle::kFieldLeft) << "a target at the left edge comes out to the field";
}

}  // namespace
