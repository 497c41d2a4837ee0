/*
 * Casts single spells on a small battle board and checks what they leave behind in unit fields,
 * terrain, sprites and menu state. Most tests add their units, call start, give the magic command,
 * choose from the list, aim, confirm and wait until the player may act again. Units are known by
 * tag, and field gives direct access to their values, so a test can arrange a state before start
 * or between steps. The blessing and seduction tests skip the menus and call StageScene directly,
 * because they need repeated casts and status updates.
 */
#include "battle_fixture.h"

namespace {

class SpellsTest : public BattleTest {
protected:
    SpellsTest() { add({.tile = at(-8)}); }

    /// A hero who has been taught the spell.
    static int addCaster(int spell, int troops = 0, int ornament = ITEM_NONE) {
        // The spell is entered for the class, not for the unit, so it holds for whichever
        // CLASS_WIZARD unit a test adds.
        game().proMagic[CLASS_WIZARD][spell] = 1;
        const int tag = add({.tile = at(0),
                             .num = CLASS_WIZARD,
                             .role = ROLE_ELWIN,
                             .level = 9,
                             .troops = troops,
                             .ornament = ornament});
        // A known amount of magic points, from which tests work out what is left after a cast. A
        // test that needs another amount overwrites it.
        field(tag, PROP_MP) = 30;
        return tag;
    }

    // Casts with no menu, at the tile where the target stands at the moment of the call.
    void apply(int caster, int spell, int target) {
        StageScene::setMagicEffect(driver.layer(), caster, 30, spell, {tileOf(target)});
    }
};

TEST_F(SpellsTest, AreaSpellHitsFriendAndFoeAndLeavesItsCrater) {
    const int caster = addCaster(SPELL_METEOR);
    // The spell is aimed at at(3), so this foe is one step from the centre, the friend one column
    // and one row away, and the far foe seven tiles off.
    const int foe = addSleeper(at(4));
    const int friendly = add({.tile = at(4, 1)});
    const int farFoe = addSleeper(at(10));
    start();
    const int foeHP = field(foe, PROP_HP);
    const int friendHP = field(friendly, PROP_HP);
    command(caster, "magic");
    support::screenshot("battle_spell_list");
    driver.tap("magicInfo", SPELL_METEOR);
    driver.tapTile(at(3));
    support::screenshot("battle_spell_area");
    press("confirm");
    ASSERT_TRUE(driver.waitForPlayer());

    EXPECT_LT(field(foe, PROP_HP), foeHP);
    EXPECT_LT(field(friendly, PROP_HP), friendHP);
    // Both sleepers come from the same helper with the same values, so the near foe's starting
    // life serves as the far one's too.
    EXPECT_EQ(field(farFoe, PROP_HP), foeHP);
    EXPECT_EQ(field(caster, PROP_MP), 30 - GameLogic::getMagicCost(SPELL_METEOR));
    EXPECT_EQ(GameLogic::getTerrainByGid(at(3)), TERRAIN_HOLLOW);
}

TEST_F(SpellsTest, TargetMustBeInRangeAndDoesNotOutliveTheCast) {
    const int caster = addCaster(SPELL_INFERNO);
    const int foe = addSleeper(at(2));
    const int farFoe = addSleeper(at(12));
    start();
    chooseSpell(caster, SPELL_INFERNO);
    // The far tile is written straight into the game state, so the refusal has to come from the
    // confirm itself.
    game().targetRef = tileOf(farFoe);
    press("confirm");
    EXPECT_TRUE(heard(SOUND_REFUSED));

    confirmOn(tileOf(foe));
    // One more tap on the target after the confirm must not leave a target behind once the cast is
    // over.
    driver.tapTile(at(2));
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_FALSE(battle::canAct(caster));
    EXPECT_EQ(game().targetRef, battle::kNone);
}

TEST_F(SpellsTest, SpellThatCannotBePaidForLeavesTheListOpen) {
    const int caster = addCaster(SPELL_INFERNO);
    field(caster, PROP_MP) = 0;
    start();
    chooseSpell(caster, SPELL_INFERNO);
    EXPECT_TRUE(heard(SOUND_REFUSED));
    EXPECT_TRUE(driver.shows("magicInfo"));
    press("undo");
    EXPECT_FALSE(driver.shows("magicInfo"));
    EXPECT_EQ(game().opState, OP_UNIT_SELECTED);
    EXPECT_TRUE(driver.canPress("menu/confirm"));
}

TEST_F(SpellsTest, TroopAimsItsOneSpellWithoutAList) {
    // A squad's troops take the tags right after their commander's, so adding 1 gives his first
    // troop.
    const int troop = add({.tile = at(0), .troops = 1}) + 1;
    // Tiles are numbered row by row, so taking off three board widths gives the same column three
    // rows up.
    const int foe = addSleeper(tileOf(troop) - 3 * kBoard.width);
    game().troopMagic[field(troop, PROP_NUM)] = SPELL_INFERNO;
    // Exactly the price of one cast, which is why the points must end at 0.
    field(troop, PROP_MP) = GameLogic::getMagicCost(SPELL_INFERNO);
    const int hp = field(foe, PROP_HP);
    start();
    command(troop, "magic");
    press("undo");
    // With no list in between, undo goes from aiming straight back to the selected unit. For a
    // commander's teleport it goes back to OP_MAGIC_LIST.
    EXPECT_EQ(game().opState, OP_UNIT_SELECTED);

    press("magic");
    confirmOn(tileOf(foe));
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_LT(field(foe, PROP_HP), hp);
    EXPECT_EQ(field(troop, PROP_MP), 0);
}

TEST_F(SpellsTest, HealingThatBringsAClassChangeOffersIt) {
    const int caster = addCaster(SPELL_CURE);
    game().promoteTo.emplace(CLASS_WIZARD, CLASS_MAGUS);
    // The missing life makes the cure earn experience, and on top of 99 points that is enough to
    // bring up the class change.
    field(caster, PROP_EXP) = 99;
    field(caster, PROP_HP) -= 20;
    start();
    chooseSpell(caster, SPELL_CURE);
    ASSERT_TRUE(reaches(OP_LEVELUP_PROMOTE));
    press("confirm");
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_NE(field(caster, PROP_NUM), CLASS_WIZARD);
    // Still the first turn: neither the cast nor the class change has ended it.
    EXPECT_EQ(GameLogic::get_TN(), 1);
}

TEST_F(SpellsTest, CureHealsTheSquadAtOnceAndEarnsExperience) {
    const int caster = addCaster(SPELL_CURE, 1);
    const int full = field(caster + 1, PROP_HP);
    field(caster + 1, PROP_HP) = full - 9;
    // The caster stands five points above the life he was added with. The cure must neither cut
    // that back nor count it, so the experience is for the troop's 9 points alone.
    const int beyondHisClass = field(caster, PROP_HP) += 5;
    start();
    chooseSpell(caster, SPELL_CURE);
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(field(caster + 1, PROP_HP), full);
    EXPECT_EQ(field(caster, PROP_HP), beyondHisClass);
    EXPECT_EQ(field(caster, PROP_EXP), GameLogic::getExpHeal(caster, 9));
}

TEST_F(SpellsTest, TeleportCanBeUndoneAtEachStepAndCarriesTheSquad) {
    const int caster = addCaster(SPELL_TELEPORT);
    const int passenger = add({.tile = at(2), .troops = 2});
    start();
    chooseSpell(caster, SPELL_TELEPORT);
    press("undo");
    EXPECT_EQ(game().opState, OP_MAGIC_LIST);

    driver.tap("magicInfo", SPELL_TELEPORT);
    // The first confirm picks whom to carry, and the second, further down, the tile to land on. An
    // undo after the first must bring the hidden squad back into sight.
    confirmOn(at(2));
    wait(1);
    EXPECT_EQ(sprite(passenger + 1)->opacity(), 0);
    press("undo");
    wait(2.5f);
    EXPECT_EQ(game().opState, OP_MAGIC_LIST);
    EXPECT_EQ(sprite(passenger + 1)->opacity(), engine::kOpaque);

    driver.tap("magicInfo", SPELL_TELEPORT);
    confirmOn(at(2));
    confirmOn(at(0, 5));
    // A further tap beside the landing tile, after both choices are confirmed, must not disturb
    // the landing.
    driver.tapTile(at(1, 4));
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(GameLogic::getTag(at(0, 5)), passenger);
    EXPECT_EQ(GameLogic::getManhattan2(kBoard.width, tileOf(passenger + 1), at(0, 5)), 1);
    EXPECT_EQ(sprite(passenger)->opacity(), engine::kOpaque);
    // The cast uses up the caster's action but not the passenger's.
    EXPECT_FALSE(battle::canAct(caster));
    EXPECT_TRUE(battle::canAct(passenger));
    EXPECT_EQ(game().targetRef, battle::kNone);
}

TEST_F(SpellsTest, DiveLeadsFromWaterToWater) {
    const int diver = addCaster(SPELL_DIVE);
    GameLogic::setTerrainByGid(at(7), TERRAIN_WATER);
    start();
    // Water at the far end is not enough: the diver's own tile is still dry, so the choice is
    // refused. The list stays open, and the next try can tap it directly.
    chooseSpell(diver, SPELL_DIVE);
    EXPECT_TRUE(heard(SOUND_REFUSED));

    GameLogic::setTerrainByGid(at(0), TERRAIN_WATER);
    driver.tap("magicInfo", SPELL_DIVE);
    // at(6) is not water, so confirming there leaves the diver where he is, still aiming.
    confirmOn(at(6));
    EXPECT_EQ(tileOf(diver), at(0));
    confirmOn(at(7));
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(tileOf(diver), at(7));
    EXPECT_EQ(sprite(diver)->opacity(), engine::kOpaque);
}

TEST_F(SpellsTest, SummonSpendsTheOrnamentOnSixTroops) {
    const int caster = addCaster(SPELL_SUMMON, 0, ORNAMENT_GIALLARS_HORN);
    start();
    chooseSpell(caster, SPELL_SUMMON);
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(field(caster, PROP_OM), ITEM_NONE);
    ASSERT_EQ(battle::troopsOf(caster).size(), 6);
    // Each summoned troop needs a sprite on the board as well as its unit values.
    for (int troop : battle::troopsOf(caster)) EXPECT_TRUE(sprite(troop));
}

TEST_F(SpellsTest, BlessingRunsOutBeforeItIsRenewedButRageDoesNot) {
    const int caster = addCaster(SPELL_BLESS);
    start();
    // Both effects are one round from their end. The second blessing leaves its counter at 1,
    // while the second rage sets its counter back to the full length.
    field(caster, PROP_BLESS) = field(caster, PROP_INCITE) = 1;
    apply(caster, SPELL_BLESS, caster);
    apply(caster, SPELL_WRATH, caster);
    EXPECT_EQ(field(caster, PROP_BLESS), 1);
    EXPECT_EQ(field(caster, PROP_INCITE), GameLogic::getMagicRound(SPELL_WRATH));

    const int bonus = field(caster, PROP_A);
    // Three updates run against a counter of 1, so it must stop at 0, and PROP_A must lose its 7
    // once, not on each pass.
    for (int turn = 0; turn < 3; ++turn) StageScene::updateStatus(driver.layer(), FACTION_PLAYER, true);
    EXPECT_EQ(field(caster, PROP_BLESS), 0);
    EXPECT_EQ(field(caster, PROP_A), bonus - 7);
}

TEST_F(SpellsTest, SeducedSquadFightsAsAlliesAndGoesHomeWithItsCountdownDone) {
    const int caster = addCaster(SPELL_SEDUCE);
    const int victim = add({.side = FACTION_ENEMY, .tile = at(5), .num = CLASS_ROGUE, .troops = 4});
    start();
    // One cast is not relied on to succeed, so it is repeated until the countdown is set, 200
    // times at most. If none succeeds, the faction checks below fail.
    for (int tries = 0; tries < 200 && field(victim, PROP_SEDUCE) == 0; ++tries) apply(caster, SPELL_SEDUCE, victim);
    for (int troop : battle::troopsOf(victim)) {
        EXPECT_EQ(field(troop, PROP_FAC), FACTION_ALLY);
        EXPECT_FALSE(sprite(troop)->isFlippedX());
        // Marks the troop as having acted and silenced, to see what the return home does with
        // each: the action comes back, and the silence shows as a "Mute" child on the sprite.
        field(troop, PROP_ACT) = 1;
        field(troop, PROP_MUTE) = 2;
    }

    // One round is left, so the next update, run for the side the squad now fights on, sends it
    // home.
    field(victim, PROP_SEDUCE) = 1;
    StageScene::updateStatus(driver.layer(), FACTION_ALLY, false);
    for (int troop : battle::troopsOf(victim)) {
        EXPECT_EQ(field(troop, PROP_FAC), FACTION_ENEMY);
        EXPECT_TRUE(sprite(troop)->isFlippedX());
        EXPECT_TRUE(battle::canAct(troop));
        EXPECT_TRUE(sprite(troop)->child("Mute"));
    }
}

}  // namespace
