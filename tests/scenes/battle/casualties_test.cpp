/*
 * Checks what happens between a unit's hit points reaching zero and its leaving the map, and how
 * the class list that a kill may bring fits into that time. Kills are made by a real attack, by
 * calling the scene's `reduceHP` or `fightEnemy`, or by setting the hit points to 0. The tests
 * then watch `opState`, sprites and the turn number to see which actions wait for the sweep of the
 * fallen and which go on.
 */
#include "battle_fixture.h"
#include "effects/text.h"

namespace {

class CasualtiesTest : public BattleTest {
protected:
    /// One kill away from a choice of two classes, and sure to make it.
    static int addVeteran(int tile) {
        const int tag = add({.tile = tile, .num = CLASS_KNIGHT_LORD_ELWIN, .role = ROLE_ELWIN, .level = 9});
        field(tag, PROP_EXP) = 99;
        field(tag, PROP_AT) = 500;
        field(tag, PROP_DF) = 500;
        return tag;
    }
};

TEST_F(CasualtiesTest, CharacterSpeaksBeforeItLeavesAndThoseBeforeItAreGoneByThen) {
    const int hero = add({.tile = at(0), .role = ROLE_ELWIN});
    const int soldier = addSleeper(at(1));
    const int baldo = addSleeper(at(2), ROLE_BALDO);
    // Someone after him on the board, whom the sweep no longer reaches once his words are queued.
    addSleeper(at(3));
    field(baldo, PROP_WP) = WEAPON_GREAT_SWORD;
    // The script has no steps, so the event's "done" mark is all that shows when the defeat was
    // noticed.
    addEvent(1, {{"action", EV_DEFEATED}, {"type", REF_ROLE}, {"num", ROLE_BALDO}}, {});
    start();
    for (int tag : {soldier, baldo}) StageScene::reduceHP(driver.layer(), 0, tag, hero, 0);

    ASSERT_TRUE(waitUntil([&] { return driver.shows("dialogPanel"); }));
    // While Baldo's words are up, the soldier before him is already off the board. Baldo keeps his
    // sprite and his defeat has not fired its event, yet his sword has passed to the hero, who
    // began with no weapon.
    EXPECT_TRUE(GameLogic::isTileEpt(at(1)));
    EXPECT_TRUE(sprite(baldo));
    EXPECT_FALSE(hasFired(1));
    EXPECT_EQ(field(hero, PROP_WP), WEAPON_GREAT_SWORD);

    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_FALSE(sprite(baldo));
    EXPECT_TRUE(hasFired(1));
    EXPECT_TRUE(game().expAwards.empty());
}

TEST_F(CasualtiesTest, OnlyASaveWaitsWhileACounterRunsDown) {
    const int hero = add({.tile = at(0), .role = ROLE_ELWIN});
    const int giant = addSleeper(at(3));
    // The scene starts with 200 and the value is then set to 0, so the counter has a long way to
    // run. The giant is dead by the numbers but still on the map during the checks. A small value
    // here could let him leave too early.
    field(giant, PROP_HP) = 200;
    start();
    field(giant, PROP_HP) = 0;
    press("save");
    EXPECT_FALSE(game().uiBusy) << "the kill is not paid for until the giant has left";

    driver.tapTile(tileOf(hero));
    EXPECT_EQ(game().opState, OP_UNIT_SELECTED);
    press("undo");
    ASSERT_TRUE(reaches(OP_IDLE));
    endTurn();
    // Waiting for the turn number, not for the player, catches the moment before the giant goes:
    // `waitForPlayer` returns only once he has left.
    ASSERT_TRUE(waitUntil([] { return GameLogic::get_TN() == 2; }));
    EXPECT_TRUE(sprite(giant)) << "the other sides have had their turn while the counter ran down";
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_FALSE(sprite(giant));
}

TEST_F(CasualtiesTest, FallenFoeThatIsStillOnTheMapCannotBeAttacked) {
    const int hero = add({.tile = at(0), .role = ROLE_ELWIN});
    const int giant = addSleeper(at(1));
    field(giant, PROP_HP) = 200;
    start();
    field(giant, PROP_HP) = 0;
    attack(hero, giant);
    EXPECT_TRUE(heard(SOUND_REFUSED));
    EXPECT_EQ(game().opState, OP_ATTACK_TARGET);
    // The refusal costs nothing: the hero is still choosing a target and has not used up his
    // action.
    EXPECT_EQ(field(hero, PROP_ACT), 0);
}

TEST_F(CasualtiesTest, FallenFoeThatIsStillOnTheMapCanCentreAnAreaSpellButNotBeTheTargetOfOne) {
    game().proMagic[CLASS_WIZARD] = {{SPELL_INFERNO, 1}, {SPELL_METEOR, 1}};
    const int caster = add({.tile = at(0), .num = CLASS_WIZARD, .role = ROLE_ELWIN, .level = 9});
    field(caster, PROP_MP) = 30;
    const int giant = addSleeper(at(2));
    field(giant, PROP_HP) = 200;
    start();
    field(giant, PROP_HP) = 0;
    chooseSpell(caster, SPELL_INFERNO);
    driver.tapTile(tileOf(giant));
    EXPECT_TRUE(heard(SOUND_REFUSED));
    EXPECT_EQ(game().targetRef, battle::kNone);

    // A meteor is aimed at the ground, whoever lies there.
    press("undo");
    driver.tap("magicInfo", SPELL_METEOR);
    driver.tapTile(tileOf(giant));
    // The earlier call to `heard` emptied the list of sounds, so the refusal of the first spell
    // cannot be mistaken for one of the meteor.
    ASSERT_FALSE(heard(SOUND_REFUSED));
    press("confirm");
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(GameLogic::getTerrainByGid(at(2)), TERRAIN_HOLLOW) << "the meteor's crater";
}

TEST_F(CasualtiesTest, MapAndSettingsWaitForAClassListThatIsDue) {
    const int veteran = addVeteran(at(0));
    const int foe = addSleeper(at(1));
    field(foe, PROP_HP) = 200;
    start();
    StageScene::reduceHP(driver.layer(), 0, foe, veteran, 0);
    // Half a second falls between the kill and the list: the counter is still running down from
    // 200, so the list is due but not yet open.
    wait(0.5f);
    // Picked now, the veteran would stay picked under the list, with no command left to release it.
    driver.tapTile(tileOf(veteran));
    EXPECT_EQ(game().opState, OP_IDLE);
    press("setting");
    EXPECT_FALSE(driver.find(GameEffect::kSettingsPanelName));

    ASSERT_TRUE(reaches(OP_LEVELUP_PROMOTE));
    press("confirm");
    EXPECT_EQ(game().opState, OP_IDLE);
    driver.tapTile(tileOf(veteran));
    EXPECT_EQ(game().opState, OP_UNIT_SELECTED);
}

TEST_F(CasualtiesTest, ComputerWaitsForAClassListThatIsDueAndThenGoesOn) {
    const int veteran = addVeteran(at(0));
    const int foe = addSleeper(at(1));
    field(foe, PROP_HP) = 60;
    std::vector<int> marchers;
    for (int row : {-6, -4, -2, 2, 4, 6}) {
        marchers.push_back(
            add({.side = FACTION_ENEMY, .tile = at(-8, row), .num = CLASS_ROGUE, .order = OBJECTIVE_MARCH}));
        // Each marches six columns to the left along its own row, away from the fight; in row 2,
        // from tile 456 to 450. Any step therefore shows in `tiles`.
        field(marchers.back(), PROP_TARGET) = at(-14, row);
    }
    const auto tiles = [&] {
        std::vector<int> now;
        for (int marcher : marchers) now.push_back(tileOf(marcher));
        return now;
    };
    const std::vector<int> starts = tiles();
    start();
    // The fight is started directly, without ending the player's turn, so the state is first taken
    // out of the player's hands.
    game().opState = OP_BLOCKED;
    // The foe at `gid` strikes the veteran at `ogid`, and `dam2` is the blow he gets back. It
    // equals his 60 hit points, so he falls to the counter.
    StageScene::fightEnemy(driver.layer(), {.gid = at(1), .ogid = at(0), .dam2 = 60}, OP_ENEMY_MOVE, 0);

    // A walk that were under way when the list opened would end it, and the phase would go on behind it.
    ASSERT_TRUE(reaches(OP_LEVELUP_PROMOTE));
    EXPECT_EQ(tiles(), starts);
    wait(2);
    EXPECT_EQ(game().opState, OP_LEVELUP_PROMOTE);
    EXPECT_EQ(tiles(), starts);
    press("confirm");
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(GameLogic::get_TN(), 2);
    EXPECT_EQ(field(veteran, PROP_NUM), CLASS_AMMUT_MASTER_ELWIN);
    for (size_t i = 0; i < marchers.size(); ++i) EXPECT_NE(tiles()[i], starts[i]);
}

/// The hit points of the victim decide whether the list opens before the fight has closed or after.
class ClassChangeTest : public CasualtiesTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(EarlyAndLate, ClassChangeTest, testing::Values(1, 150));

TEST_P(ClassChangeTest, OwnKillOffersTheChoiceAndThenTheTurnGoesOn) {
    const int veteran = addVeteran(at(0));
    const int foe = addSleeper(at(1));
    field(foe, PROP_HP) = GetParam();
    start();
    attack(veteran, foe);
    ASSERT_TRUE(reaches(OP_LEVELUP_PROMOTE));
    support::screenshot("battle_class_change");
    // Undo must not close a list that a kill has brought; if it did, the tap on the list that
    // follows would have nothing to hit.
    press("undo");
    // Confirming without a tap gives CLASS_AMMUT_MASTER_ELWIN, as in the tests around this one, so
    // taking the other class proves that the tap counted.
    driver.tap("proList", CLASS_KNIGHT_MASTER_ELWIN);
    press("confirm");

    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(field(veteran, PROP_NUM), CLASS_KNIGHT_MASTER_ELWIN);
    // The 500 that `addVeteran` set is gone: the change replaces the attack value with the new
    // class's own.
    EXPECT_EQ(field(veteran, PROP_AT), GameLogic::getClass(CLASS_KNIGHT_MASTER_ELWIN).at);
    // Nothing here ends the turn by hand. The veteran is the player's only unit, so his attack
    // brings on the next one.
    EXPECT_EQ(GameLogic::get_TN(), 2);
    EXPECT_TRUE(driver.shows("sysMenu"));
}

TEST_P(ClassChangeTest, CounterBlowPromotesTheDefenderAndTheEnemyPhaseGoesOn) {
    const int veteran = addVeteran(at(0));
    const int foe = addSleeper(at(1));
    field(foe, PROP_HP) = GetParam();
    start();
    game().opState = OP_BLOCKED;
    StageScene::fightEnemy(driver.layer(), {.gid = at(1), .ogid = at(0), .dam2 = GetParam()}, OP_ENEMY_MOVE, 0);
    ASSERT_TRUE(reaches(OP_LEVELUP_PROMOTE));
    press("confirm");

    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(field(veteran, PROP_NUM), CLASS_AMMUT_MASTER_ELWIN);
    // The attacker keeps his class, so the change went to the one who struck the counter blow.
    EXPECT_EQ(field(foe, PROP_NUM), CLASS_ROGUE);
    EXPECT_EQ(GameLogic::get_TN(), 2);
}

TEST_F(CasualtiesTest, TwoClassChangesDueTogetherAreBothOffered) {
    const int veterans[] = {addVeteran(at(0)), addVeteran(at(0, 2))};
    const int foes[] = {addSleeper(at(1)), addSleeper(at(1, 2))};
    start();
    for (int i : {0, 1}) StageScene::reduceHP(driver.layer(), 0, foes[i], veterans[i], 0);
    // The lists come one at a time, in the order of the kills: the second opens only after the
    // first is confirmed.
    for (int veteran : veterans) {
        ASSERT_TRUE(reaches(OP_LEVELUP_PROMOTE));
        press("confirm");
        EXPECT_EQ(field(veteran, PROP_NUM), CLASS_AMMUT_MASTER_ELWIN);
    }
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(GameLogic::get_TN(), 1);
}

TEST_F(CasualtiesTest, ClassListIsInTheLanguageThatIsSetAndClosesTheHelp) {
    const int veteran = addVeteran(at(0));
    const int foe = addSleeper(at(1));
    GameEffect::settings::setEnglish(false);
    start();
    press("hint");
    ASSERT_TRUE(driver.shows("hintPanel"));
    StageScene::reduceHP(driver.layer(), 0, foe, veteran, 0);
    ASSERT_TRUE(reaches(OP_LEVELUP_PROMOTE));
    support::screenshot("battle_chinese_class_change");

    EXPECT_FALSE(driver.find("hintPanel"));
    // The entry is found by its class number; its first child is the title, whose last child holds
    // the text. The cast to a reference throws std::bad_cast if that last child is no Text.
    const engine::Node& title = *driver.find("proList")->child(CLASS_KNIGHT_MASTER_ELWIN)->children().front();
    EXPECT_EQ(dynamic_cast<engine::Text&>(*title.children().back()).text(),
              GameEffect::getCommanderName(CLASS_KNIGHT_MASTER_ELWIN));
}

TEST_F(CasualtiesTest, WyrdChangesTheCastersClassForItsOrnament) {
    const int hero = add({.tile = at(0), .num = CLASS_HERO, .role = ROLE_ELWIN, .ornament = ORNAMENT_RUNE_STONE});
    start();
    // A reference into the game's own table, so the class added further down is on offer at the
    // next cast without being stored again.
    std::vector<int>& offer = game().roleLevelList.at({ROLE_ELWIN, field(hero, PROP_PLV)});
    offer = {CLASS_HERO};
    chooseSpell(hero, SPELL_WYRD);
    EXPECT_EQ(game().opState, OP_MAGIC_LIST) << "there is no other class to offer";

    offer.push_back(CLASS_MAGUS);
    driver.tap("magicInfo", SPELL_WYRD);
    // Unlike the list after a kill, this one can be undone. The second cast works because the
    // first has not used up the rune stone.
    press("undo");
    EXPECT_FALSE(driver.find("proList"));
    driver.tap("magicInfo", SPELL_WYRD);
    press("confirm");
    EXPECT_EQ(field(hero, PROP_NUM), CLASS_MAGUS);
    EXPECT_EQ(field(hero, PROP_OM), ITEM_NONE);
    EXPECT_EQ(game().opState, OP_IDLE);
}

}  // namespace
