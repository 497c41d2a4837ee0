/*
 * Checks how the computer plays, first as bare decisions and then as whole turns. PlansTest asks
 * planTactic() and planStrategy() for the plan of one enemy in a given pass, without a scene, and
 * changes the unit's fields between calls; those changes add up, so the order of the lines within
 * a test matters. ComputerTest lets the scene carry the plans out, from endTurn() until the player
 * is to move again, and compares where the units stand and what they have lost. Both work on the
 * same global game state.
 */
#include "battle_fixture.h"
#include "logic/help.h"
#include "scenes/battle/plans.h"

using namespace battle;

namespace {

// Joins the board helpers of Skirmish to a plain test, with no scene or driver behind them;
// nothing moves here, plans are only read.
class PlansTest : public testing::Test, public Skirmish {
protected:
    // The state is global, so it is reset before the board is cleared. The fixed seed makes random
    // draws repeat from run to run.
    PlansTest() {
        GameLogic::resetState();
        Help::setRand(1);
        clearField();
    }
    ~PlansTest() override { GameLogic::resetState(); }

    /// A strong enemy in the middle of the board who knows these spells and no others.
    static int addEnemy(std::initializer_list<int> spells = {}, int troops = 0) {
        // Spells belong to the class, not to the unit: a second call would also change what an
        // earlier rogue knows.
        game().proMagic[CLASS_ROGUE].clear();
        for (int spell : spells) game().proMagic[CLASS_ROGUE][spell] = 1;
        const int tag = add({.side = FACTION_ENEMY, .tile = at(0), .num = CLASS_ROGUE, .troops = troops});
        field(tag, PROP_MP) = 20;
        field(tag, PROP_DF) = 500;
        return tag;
    }
    // Gives kNone when the plan holds no spell, whether the unit would then walk, strike or do
    // nothing.
    static int spellIn(int tag, int pass) {
        const Plan plan = planTactic(tag, pass, kBoard);
        return plan.cast ? plan.cast->spell : kNone;
    }
    static int stepsBetween(int a, int b) { return GameLogic::getManhattan2(kBoard.width, a, b); }
};

TEST_F(PlansTest, SpellsComeInOrderOfNeedAndInTheirOwnPasses) {
    const int enemy = addEnemy({SPELL_CURE, SPELL_STONE_SKIN, SPELL_FIRE_RAIN, SPELL_RAGE, SPELL_WRATH}, 2);
    add({.tile = at(6), .troops = 3});
    EXPECT_EQ(spellIn(enemy, kSpellPass), SPELL_STONE_SKIN);
    // With the skin already in force, the next need comes up in the same pass.
    field(enemy, PROP_STONESKIN) = 1;
    EXPECT_EQ(spellIn(enemy, kSpellPass), SPELL_FIRE_RAIN);
    EXPECT_EQ(spellIn(enemy, kBoostPass), SPELL_WRATH);
    EXPECT_EQ(spellIn(enemy, kCarePass), kNone);

    field(enemy, PROP_ORDER) = OBJECTIVE_MARCH;
    for (int pass : {kSpellPass, kBoostPass}) EXPECT_EQ(spellIn(enemy, pass), kNone);
    field(enemy, PROP_ORDER) = OBJECTIVE_ASSAULT;

    // Half the health is enough to put the cure before the fire rain, and to fill the care pass,
    // which was empty while the unit was whole.
    field(enemy, PROP_HP) /= 2;
    for (int pass : {kSpellPass, kCarePass}) EXPECT_EQ(spellIn(enemy, pass), SPELL_CURE);
    // As many as the caster and its two troops.
    EXPECT_EQ(planTactic(enemy, kSpellPass, kBoard).cast->area.size(), 3);
    field(enemy, PROP_MUTE) = 1;
    for (int pass : {kSpellPass, kBoostPass, kCarePass}) EXPECT_EQ(spellIn(enemy, pass), kNone);
}

TEST_F(PlansTest, BoltIsCastOnlyWhenTheMeleeIsPoorAndTheNearlyDeadDoNotFight) {
    const int enemy = addEnemy({SPELL_INFERNO});
    const int victim = add({.tile = at(3)});
    field(enemy, PROP_AT) = 500;
    const Plan melee = planTactic(enemy, kAttackPass, kBoard);
    ASSERT_TRUE(melee.attack);
    // A plan names its victim by tile, not by tag.
    EXPECT_EQ(melee.attack->ogid, tileOf(victim));
    EXPECT_EQ(stepsBetween(melee.moveTo, tileOf(victim)), 1);

    field(enemy, PROP_AT) = 1;
    EXPECT_EQ(spellIn(enemy, kAttackPass), SPELL_INFERNO);

    field(enemy, PROP_AT) = 500;
    field(enemy, PROP_HP) /= 4;
    // With PROP_MP at 0 the bolt cannot take the place of the melee, so a unit at a quarter of its
    // health is left with no way to strike.
    field(enemy, PROP_MP) = 0;
    EXPECT_FALSE(planTactic(enemy, kAttackPass, kBoard).strikes());
}

TEST_F(PlansTest, MarcherNeverStopsOnAFriendToCastStoneSkin) {
    const int enemy = addEnemy({SPELL_STONE_SKIN});
    field(enemy, PROP_ORDER) = OBJECTIVE_MARCH;
    field(enemy, PROP_TARGET) = tileOf(addSleeper(at(2)));
    // The goal's own tile is taken, so the walk ends one step from it and not on it.
    EXPECT_EQ(stepsBetween(planTactic(enemy, kSpellPass, kBoard).moveTo, at(2)), 1);
}

TEST_F(PlansTest, OrdersComeBeforeRetreatForAMarcherButNotForAGuard) {
    const int enemy = addEnemy();
    add({.side = FACTION_ENEMY, .tile = at(-12), .num = CLASS_CLERIC, .level = 9});
    field(enemy, PROP_TARGET) = at(12);
    const auto goal = [&] { return planStrategy(enemy, kOrdersPass, kBoard).moveTo; };
    // The enemy stands twelve steps from the cleric and twelve from its target, so any plan that
    // ends nearer than twelve to one of them is heading that way. The plan is made anew on each
    // call and follows the fields set in between.
    const auto headsFor = [&](int tile) { return goal() != kNone && stepsBetween(goal(), tile) < 12; };

    EXPECT_EQ(goal(), kNone);
    field(enemy, PROP_ORDER) = OBJECTIVE_GUARD;
    EXPECT_TRUE(headsFor(at(12)));
    field(enemy, PROP_HP) /= 2;
    // The same wound turns the guard back to the cleric but, three lines on, leaves the marcher on
    // its way to the target.
    EXPECT_TRUE(headsFor(at(-12)));
    field(enemy, PROP_ORDER) = OBJECTIVE_MARCH;
    EXPECT_TRUE(headsFor(at(12)));
    // The target is now the tile that the unit stands on, so there is nowhere left to march.
    field(enemy, PROP_TARGET) = at(0);
    EXPECT_TRUE(planStrategy(enemy, kOrdersPass, kBoard).holdsGround);
    field(enemy, PROP_RESTRAINT) = 1;
    EXPECT_FALSE(planStrategy(enemy, kOrdersPass, kBoard).holdsGround);
}

TEST_F(PlansTest, MarcherBesideAGoalThatAnotherHoldsStandsDownOnlyForThePass) {
    const int enemy = addEnemy();
    field(enemy, PROP_ORDER) = OBJECTIVE_MARCH;
    field(enemy, PROP_TARGET) = tileOf(add({.side = FACTION_ENEMY, .tile = at(1)}));
    const Plan orders = planStrategy(enemy, kOrdersPass, kBoard);
    EXPECT_FALSE(orders.holdsGround);
    // No move and a move to its own tile both mean that it stays where it is. As it does not hold
    // its ground either, a later pass may still send it on.
    EXPECT_TRUE(orders.moveTo == kNone || orders.moveTo == tileOf(enemy));
}

TEST_F(PlansTest, LoneCommanderHuntsTheMostWoundedButAHealerGoesWhereItIsNeeded) {
    const int enemy = addEnemy({SPELL_GRACE, SPELL_INFERNO});
    add({.tile = at(12)});
    // This one and the unhurt unit are both twelve steps away, so only the wound can decide
    // between them.
    field(add({.tile = at(-12)}), PROP_HP) = 2;
    field(addSleeper(at(0, -11)), PROP_HP) = 2;
    EXPECT_LT(stepsBetween(planStrategy(enemy, kAdvancePass, kBoard).moveTo, at(-12)), 12);
    EXPECT_LT(stepsBetween(planStrategy(enemy, kCastingPlacePass, kBoard).moveTo, at(0, -11)), 11);
}

using ComputerTest = BattleTest;

TEST_F(ComputerTest, EverySideTakesItsTurnButThePlayersLeaderlessTroopsStayPut) {
    const int hero = add({.tile = at(-9), .troops = 2});
    const int ally = add({.side = FACTION_ALLY, .tile = at(-9, 6), .troops = 2});
    const int enemy = add({.side = FACTION_ENEMY, .tile = at(12), .num = CLASS_ROGUE, .troops = 2});
    const int target = addSleeper(at(-6));
    const int stray = hero + 2;
    field(stray, PROP_CMD) = kNone;
    // The bond between a commander and its troops is kept in two places, PROP_CMD and cmdTroops;
    // both are cut to make the stray leaderless.
    std::erase_if(game().cmdTroops, [&](const auto& entry) { return entry.second == stray; });
    field(hero + 1, PROP_AT) = 60;
    // A copy, taken once the board is set up. Records lie in the order of their tags, so the unit
    // with tag kFirstTag is at index 0.
    const std::vector<UnitRecord> before = game().units;
    const auto hasMoved = [&](int tag) { return tileOf(tag) != before[tag - kFirstTag][PROP_GID]; };
    start();
    endTurn();
    ASSERT_TRUE(driver.waitForPlayer());

    EXPECT_EQ(GameLogic::get_TN(), 2);
    for (int tag : {hero + 1, ally, ally + 1, enemy, enemy + 1}) EXPECT_TRUE(hasMoved(tag)) << tag;
    // The computer moves the troops that have a commander, but the player's commander is left to
    // the player.
    for (int tag : {hero, stray}) EXPECT_FALSE(hasMoved(tag)) << tag;
    EXPECT_LT(field(target, PROP_HP), before[target - kFirstTag][PROP_HP]);
}

TEST_F(ComputerTest, MarcherBesideAGoalThatAnotherHoldsIsSentOnInTheAdvancePass) {
    // The foe and the goal lie on opposite sides of the marcher, so a step towards the goal would
    // not bring it nearer to the foe.
    const int foe = add({.tile = at(-10)});
    const int marcher = add({.side = FACTION_ENEMY, .tile = at(0), .num = CLASS_ROGUE, .order = OBJECTIVE_MARCH});
    field(marcher, PROP_TARGET) = tileOf(addSleeper(at(1)));
    const auto stepsToFoe = [&] { return GameLogic::getManhattan2(kBoard.width, tileOf(marcher), tileOf(foe)); };
    const int before = stepsToFoe();
    start();
    endTurn();
    ASSERT_TRUE(driver.waitForPlayer());

    // With its goal taken and the foe beyond its reach, only the advance pass can send it towards the foe.
    EXPECT_EQ(GameLogic::get_TN(), 2);
    EXPECT_LT(stepsToFoe(), before);
}

TEST_F(ComputerTest, ActionThatCannotStartStillHandsOn) {
    add({.tile = at(0)});
    const int ghost = add({.side = FACTION_ENEMY, .tile = at(3), .num = CLASS_ROGUE});
    start();
    engine::Node& layer = driver.layer();
    // Nobody stands on the attacker's tile. The call must still set the state that it was given,
    // or the turn would wait for an action that never ends. The two calls name different states,
    // so each check proves its own hand-over.
    StageScene::fightEnemy(layer, {.gid = at(1), .ogid = at(0)}, OP_ALLY_MOVE, 0);
    EXPECT_EQ(game().opState, OP_ALLY_MOVE);
    StageScene::castMagic(layer, {.spell = SPELL_INFERNO, .casterTile = at(1)}, OP_IDLE, 0);
    EXPECT_EQ(game().opState, OP_IDLE);

    // The unit keeps its record and its tile but has no sprite, so its turn comes with nothing on
    // the map to move.
    sprite(ghost)->removeFromParent();
    endTurn();
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(GameLogic::get_TN(), 2);
}

}  // namespace
