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
    addEvent(1, {{"action", EV_DEFEATED}, {"type", REF_ROLE}, {"num", ROLE_BALDO}}, {});
    start();
    for (int tag : {soldier, baldo}) StageScene::reduceHP(driver.layer(), 0, tag, hero, 0);

    ASSERT_TRUE(waitUntil([&] { return driver.shows("dialogPanel"); }));
    EXPECT_TRUE(GameLogic::isTileEpt(at(1)));
    EXPECT_TRUE(sprite(baldo));
    EXPECT_FALSE(hasFired(1));
    EXPECT_EQ(field(hero, PROP_WP), WEAPON_GREAT_SWORD);

    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_FALSE(sprite(baldo));
    EXPECT_TRUE(hasFired(1));
    EXPECT_TRUE(game().expAwards.empty());
}

TEST_F(CasualtiesTest, PlayWaitsWhileACounterRunsDown) {
    const int hero = add({.tile = at(0), .role = ROLE_ELWIN});
    const int giant = addSleeper(at(3));
    field(giant, PROP_HP) = 200;
    start();
    field(giant, PROP_HP) = 0;
    driver.tapTile(tileOf(hero));
    for (const char* button : {"turn", "save", "setting"}) press(button);
    EXPECT_EQ(game().opState, OP_IDLE);
    EXPECT_FALSE(game().uiBusy);

    game().opState = OP_TURN_ENDED;
    wait(2);
    EXPECT_EQ(game().opState, OP_TURN_ENDED);
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(GameLogic::get_TN(), 2);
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
    press("undo");
    driver.tap("proList", CLASS_KNIGHT_MASTER_ELWIN);
    press("confirm");

    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(field(veteran, PROP_NUM), CLASS_KNIGHT_MASTER_ELWIN);
    EXPECT_EQ(field(veteran, PROP_AT), GameLogic::getClass(CLASS_KNIGHT_MASTER_ELWIN).at);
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
    EXPECT_EQ(field(foe, PROP_NUM), CLASS_ROGUE);
    EXPECT_EQ(GameLogic::get_TN(), 2);
}

TEST_F(CasualtiesTest, TwoClassChangesDueTogetherAreBothOffered) {
    const int veterans[] = {addVeteran(at(0)), addVeteran(at(0, 2))};
    const int foes[] = {addSleeper(at(1)), addSleeper(at(1, 2))};
    start();
    for (int i : {0, 1}) StageScene::reduceHP(driver.layer(), 0, foes[i], veterans[i], 0);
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
    const engine::Node& title = *driver.find("proList")->child(CLASS_KNIGHT_MASTER_ELWIN)->children().front();
    EXPECT_EQ(dynamic_cast<engine::Text&>(*title.children().back()).text(),
              GameEffect::getCommanderName(CLASS_KNIGHT_MASTER_ELWIN));
}

TEST_F(CasualtiesTest, WyrdChangesTheCastersClassForItsOrnament) {
    const int hero = add({.tile = at(0), .num = CLASS_HERO, .role = ROLE_ELWIN, .ornament = ORNAMENT_RUNE_STONE});
    start();
    std::vector<int>& offer = game().roleLevelList.at({ROLE_ELWIN, field(hero, PROP_PLV)});
    offer = {CLASS_HERO};
    chooseSpell(hero, SPELL_WYRD);
    EXPECT_EQ(game().opState, OP_MAGIC_LIST) << "there is no other class to offer";

    offer.push_back(CLASS_MAGUS);
    driver.tap("magicInfo", SPELL_WYRD);
    press("undo");
    EXPECT_FALSE(driver.find("proList"));
    driver.tap("magicInfo", SPELL_WYRD);
    press("confirm");
    EXPECT_EQ(field(hero, PROP_NUM), CLASS_MAGUS);
    EXPECT_EQ(field(hero, PROP_OM), ITEM_NONE);
    EXPECT_EQ(game().opState, OP_IDLE);
}

}  // namespace
