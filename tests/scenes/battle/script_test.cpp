/*
 * Runs the story of a stage, its events and the steps that they set off, inside a live battle.
 * Steps reach the game's queue either directly, through queue() or play(), or from an event made
 * with addEvent() once its condition holds; they are played one after another, and waitForPlayer()
 * returns when the player may act again. The tests then read the records, the sprites and the
 * dialogue panel. A step that marks a tile in evaTiles serves as a trace: the set shows whether
 * the queue got that far.
 */
#include "battle_fixture.h"
#include "effects/ending.h"
#include "effects/text.h"

namespace {

using play::Screen;

// Makes events as well as steps, since both name a character in the same fields. The action, type
// and num are set last and replace any given among the parameters.
ProcStep about(int role, int action, std::initializer_list<Record::Fields::value_type> parameters = {}) {
    ProcStep step{parameters};
    step.set("action", action);
    step.set("type", REF_ROLE);
    step.set("num", role);
    return step;
}

const ProcStep kLine = about(ROLE_ELWIN, PROC_DIALOG, {{"dialog", 107}});
// The speaker is number 7 among the stage's commanders, so a test that uses this line first fills
// stageCmds[7].
const ProcStep kStrangersLine{{"action", PROC_DIALOG}, {"type", REF_STAGE}, {"num", 7}, {"dialog", 107}, {"init", 1}};
const ProcStep kMarkExit{{"action", PROC_MARK_TILE}, {"gid", 40}};

class ScriptTest : public BattleTest {
protected:
    // A failed ASSERT_TRUE leaves only this helper; the test that called it goes on.
    void play(std::initializer_list<ProcStep> steps) {
        queue(steps);
        ASSERT_TRUE(driver.waitForPlayer());
    }
    // Waits for the panel up to a limit of 5, so a check that nobody speaks takes that whole time.
    bool speaks() {
        return waitUntil([&] { return driver.shows("dialogPanel"); }, 5);
    }
    // The point is given in the panel's own coordinates. The panel has to be on the screen, so
    // speaks() comes first.
    void skipLine() { support::tap(driver.find("dialogPanel")->toWorld()({504, 37})); }

    int hero = add({.tile = at(0), .role = ROLE_ELWIN});
    // Five steps from the hero, three across and two along the other axis: an EV_NEAR with a
    // distance of 5 fires and one with 4 does not.
    int baldo = addSleeper(at(3, 2), ROLE_BALDO);
};

TEST_F(ScriptTest, EventsFireWhenTheirConditionsHoldAndOnlyOnce) {
    const struct {
        StageEvent event;
        bool fires;
    } cases[] = {
        {{{"action", EV_NEAR}, {"role1", ROLE_ELWIN}, {"role2", ROLE_BALDO}, {"dis", 5}}, true},
        {{{"action", EV_NEAR}, {"role1", ROLE_ELWIN}, {"role2", ROLE_BALDO}, {"dis", 4}}, false},
        {{{"action", EV_NEAR}, {"role1", ROLE_ELWIN}, {"role2", ROLE_LEON}, {"dis", 99}}, false},
        {about(ROLE_ELWIN, EV_REACH, {{"gid", at(0)}}), true},
        {about(ROLE_ELWIN, EV_REACH, {{"gid", at(1)}}), false},
        {about(ROLE_ELWIN, EV_ATTACKED), false},
        {about(ROLE_LEON, EV_DEFEATED), false},
        {{{"action", EV_TURN}, {"turn", 1}}, true},
        {{{"action", EV_TURN}, {"turn", 2}}, false},
        {{{"action", EV_ENEMY_GONE}}, false},
        {{{"action", EV_PLAYER_GONE}}, false},
        {{{"action", EV_NEVER}}, false},
    };
    // Each firing adds one piece of armour to the army's stock. Three of the twelve events fire,
    // so a stock of 3 at the end also proves that none of them fired twice.
    const ProcStep gift = about(ROLE_BALDO, PROC_GIVE_ITEM, {{"itemType", KIND_ARMOR}, {"itemNum", ARMOR_ROBE}});
    field(baldo, PROP_AR) = ARMOR_CHAIN_MAIL;
    for (int number = 1; const auto& [event, fires] : cases) addEvent(number++, event, {gift});
    start();
    // Leaves time for an event to fire again if it were going to.
    wait(2);
    for (int number = 1; const auto& [event, fires] : cases) {
        EXPECT_EQ(hasFired(number), fires) << number;
        ++number;
    }
    EXPECT_EQ(game().arItems.size(), 3);
}

TEST_F(ScriptTest, MeleeAttackOnTheWardFiresItsEvent) {
    const int ward = add({.side = FACTION_ALLY, .tile = at(4, 2), .role = ROLE_RIANA});
    addEvent(1, about(ROLE_RIANA, EV_ATTACKED), {});
    start();
    // The fight is started by hand and not by a command. The blocked state keeps the battle from
    // looking ready for the player until the fight hands on OP_IDLE.
    game().opState = OP_BLOCKED;
    StageScene::fightEnemy(driver.layer(), {.gid = tileOf(baldo), .ogid = tileOf(ward)}, OP_IDLE, 0);
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_TRUE(hasFired(1));
}

// Whichever of the two events the stage wrote first.
TEST_F(ScriptTest, DeathOfTheLastCommanderIsNoEscapeAndNothingPlaysAfterTheDefeat) {
    // The defeat takes the other number: 1 when the escape is 2, and 2 when it is 1.
    for (const int escape : {2, 1}) {
        SCOPED_TRACE("escape as event " + std::to_string(escape));
        clearField();
        // Clearing the field removes the units made by the fixture, so the hero is placed anew and
        // its tag taken again.
        hero = add({.tile = at(0), .role = ROLE_ELWIN});
        // The mark behind the defeat must never be played; evaTiles shows it if it is.
        addEvent(3 - escape, about(ROLE_ELWIN, EV_DEFEATED), {{{"action", PROC_DEFEAT}}, kMarkExit});
        addEvent(escape, {{"action", EV_PLAYER_GONE}}, {{{"action", PROC_VICTORY}}, {{"action", PROC_NEXT_STAGE}}});
        start();
        // The hero is the only commander on the player's side, so this one death meets the
        // conditions of both events.
        field(hero, PROP_HP) = 0;
        ASSERT_TRUE(waitUntil([&] { return driver.screen() == Screen::Title || driver.screen() == Screen::Slots; }));
        EXPECT_EQ(driver.screen(), Screen::Title);
        EXPECT_EQ(GameLogic::get_SN(), kFirstStage);
        EXPECT_TRUE(game().evaTiles.empty());
    }
}

// The rest of the army gets away after a fall that only grieves them.
TEST_F(ScriptTest, FallThatLosesNothingLeavesTheWayOutOpen) {
    const int hein = add({.tile = at(-2), .role = ROLE_HEIN});
    addEvent(1, about(ROLE_HEIN, EV_DEFEATED), {kLine});
    addEvent(2, {{"action", EV_PLAYER_GONE}}, {{{"action", PROC_NEXT_STAGE}}});
    addEvent(3, about(ROLE_ELWIN, EV_DEFEATED), {{{"action", PROC_DEFEAT}}});
    start();
    // Leaving is not falling: the defeat tied to this character stays silent, and Hein is now the
    // last of the army on the map.
    play({about(ROLE_ELWIN, PROC_LEAVE)});
    field(hein, PROP_HP) = 0;
    driver.waitFor(Screen::Slots);
    EXPECT_EQ(GameLogic::get_SN(), kFirstStage + 1);
}

TEST_F(ScriptTest, ArmyThatHasLeftIsGone) {
    addEvent(1, {{"action", EV_PLAYER_GONE}}, {});
    start();
    play({about(ROLE_ELWIN, PROC_LEAVE)});
    EXPECT_TRUE(hasFired(1));
}

TEST_F(ScriptTest, SquadsChangeSidesAndLeave) {
    const int scott = add({.side = FACTION_ALLY, .tile = at(-4), .role = ROLE_SCOTT, .troops = 2});
    const int leon = add({.side = FACTION_ENEMY, .tile = at(8), .role = ROLE_LEON, .troops = 2});
    start();
    play({about(ROLE_SCOTT, PROC_SET_FIELDS, {{"fac_", FACTION_ENEMY}, {"ofac_", FACTION_PLAYER}}),
          about(ROLE_LEON, PROC_LEAVE, {{"leaveTroop", 1}})});
    EXPECT_EQ(field(scott, PROP_OFAC), FACTION_PLAYER);
    // The step's ofac_ reaches the commander alone, while the troops belong to the new side in
    // full.
    EXPECT_EQ(field(scott + 1, PROP_OFAC), FACTION_ENEMY);
    EXPECT_TRUE(sprite(scott + 1)->isFlippedX());
    EXPECT_FALSE(sprite(leon));
    EXPECT_EQ(field(leon + 1, PROP_CMD), baldo);

    play({about(ROLE_SCOTT, PROC_LEAVE)});
    EXPECT_FALSE(sprite(scott + 1));
    // The hero, Baldo and the two troops that Leon left; Scott has taken his own two with him.
    EXPECT_EQ(game().tileUnit.size(), 4);
}

TEST_F(ScriptTest, FallenCharactersReturnAsleepUnlessARuneStoneIsSpent) {
    // The key also gives the column of the entrance, so no two recruits share a tile. With no
    // health left, each counts as fallen.
    const auto enlist = [](int key, int role, int ornament) {
        game().roster[key] = {{"role", role},      {"num", CLASS_WARLOCK}, {"lv", 1},        {"hp", 0},
                              {"gid", at(key, 4)}, {"om", ornament},       {"ar", ITEM_NONE}};
    };
    enlist(0, ROLE_HEIN, ITEM_NONE);
    enlist(1, ROLE_SCOTT, ORNAMENT_RUNE_STONE);
    start();
    play({about(ROLE_HEIN, PROC_ENTER), about(ROLE_SCOTT, PROC_ENTER), about(ROLE_HEIN, PROC_ENTER)});
    const int hein = battle::findCharacter(ROLE_HEIN);
    const int scott = battle::findCharacter(ROLE_SCOTT);
    // The hero, Baldo and the two who entered: the second entrance of the same character adds no
    // record.
    EXPECT_EQ(game().units.size(), 4);
    EXPECT_FALSE(driver.find("CmdInfo")) << "an entrance opens no panel";
    EXPECT_EQ(field(hein, PROP_HP), 1);
    EXPECT_FALSE(battle::canAct(hein));
    EXPECT_EQ(field(scott, PROP_OM), ITEM_NONE);
    EXPECT_TRUE(battle::canAct(scott));
}

TEST_F(ScriptTest, AnEntranceAtTheLeftEdgeLeavesNoBandThere) {
    game().stageCmds[7] = {{"num", CLASS_SERGEANT}, {"gid", at(-15)}, {"fac", FACTION_ENEMY}, {"turn", 2}};
    start();
    queue({{{"action", PROC_ENTER}, {"type", REF_STAGE}, {"num", 7}}});
    // He is due on turn 2, so on the first turn the tile stays empty until the step brings him in.
    ASSERT_TRUE(waitUntil([] { return !GameLogic::isTileEpt(at(-15)); }));
    wait(0.5f);
    EXPECT_FALSE(driver.find("CmdInfo"));
    EXPECT_EQ(driver.map().position().x, 0) << "the view turns to the newcomer, but no panel covers a band at the left";
}

TEST_F(ScriptTest, CharacterWhoSitsTheStageOutIsKeptOnceAndStaysOffTheMap) {
    game().stageInfo.at(kFirstStage).team = 0;
    game().roster[0] = {{"role", ROLE_HEIN}, {"num", CLASS_WARLOCK}, {"lv", 1}, {"team", 1}};
    start();
    // Both steps may take him into the records, and the second must not add him again.
    play({about(ROLE_HEIN, PROC_ENTER), {{"action", PROC_BATTLE_START}}});
    // Three records but two tiles taken: the one who sits out has no place on the map.
    EXPECT_EQ(game().units.size(), 3);
    EXPECT_EQ(game().tileUnit.size(), 2);
}

TEST_F(ScriptTest, EveryCivilianWhoLivesEarnsGoldAlsoAfterLeaving) {
    const int mayor = add({.side = FACTION_ALLY,
                           .tile = at(-5),
                           .num = CLASS_CIVILIAN,
                           .role = ROLE_RIANA,
                           .troops = 3,
                           .troopType = TROOP_CIVILIAN});
    start();
    field(mayor + 1, PROP_HP) = 0;
    // The fall has to be settled before the squad leaves, or the dead civilian might still be
    // counted.
    ASSERT_TRUE(waitUntil([&] { return !sprite(mayor + 1); }));
    GameLogic::set_G(7);
    play({about(ROLE_RIANA, PROC_LEAVE), {{"action", PROC_GOLD_BONUS}}});
    // Of the mayor and three troops, three people live: 7 + 3 * 100 = 307.
    EXPECT_EQ(GameLogic::get_G(), 307);
}

TEST_F(ScriptTest, StepsThatMakeNoSenseEndAtOnce) {
    start();
    // An unknown action, a gift of no valid kind, and three steps for a character who is not
    // there. The mark at the end is reached only if each of them hands on.
    play({{{"action", 77}},
          about(ROLE_ELWIN, PROC_GIVE_ITEM, {{"itemType", 3}}),
          about(ROLE_LEON, PROC_DIALOG),
          about(ROLE_LEON, PROC_LEAVE),
          about(ROLE_LEON, PROC_ENTER),
          kMarkExit});
    EXPECT_TRUE(game().evaTiles.contains(40));
    EXPECT_TRUE(game().msgQueue.empty());
}

TEST_F(ScriptTest, VoiceOfACommanderWhoHasYetToEnterIsHeard) {
    game().stageCmds[7] = {{"num", CLASS_SERGEANT}};
    start();
    queue({kStrangersLine});
    EXPECT_TRUE(speaks());
}

TEST_F(ScriptTest, SpeakersAreNamedInTheLanguageThatIsSet) {
    game().stageCmds[7] = {{"num", CLASS_SERGEANT}};
    const std::pair<ProcStep, std::string> cases[] = {
        {kLine, "ROLE" + std::to_string(ROLE_ELWIN)},
        {{{"action", PROC_LAST_WORDS}, {"num", baldo}}, "ROLE" + std::to_string(ROLE_BALDO)},
        {kStrangersLine, "CMD" + std::to_string(CLASS_SERGEANT)},
    };
    GameEffect::settings::setEnglish(false);
    start();
    for (const auto& [step, key] : cases) {
        queue({step});
        ASSERT_TRUE(speaks()) << key;
        EXPECT_EQ(driver.find("dialogPanel")->child<engine::Text>("name")->text(), GameEffect::getDialog(key));
        support::screenshot("battle_chinese_" + key);
        ASSERT_TRUE(driver.waitForPlayer());
    }
}

TEST_F(ScriptTest, SkippedLastWordsDoNotCutTheNextStepShort) {
    start();
    queue({{{"action", PROC_LAST_WORDS}, {"num", baldo}}, {{"action", PROC_VICTORY}}, kMarkExit});
    ASSERT_TRUE(speaks());
    skipLine();
    // The victory step takes between 4.5 and 5.5 seconds. Were the timer of the skipped words
    // still running, it could end that step early and the mark would already be there.
    wait(4.5f);
    EXPECT_TRUE(game().evaTiles.empty());
    wait(1);
    EXPECT_FALSE(game().evaTiles.empty());
}

TEST_F(ScriptTest, BattleCannotBeSavedOrLeftBetweenTwoSteps) {
    start();
    for (const char* button : {"save", "exit"}) {
        queue({kMarkExit, kMarkExit, kMarkExit});
        // Two of three steps left and none in progress: this is the gap after the first, when the
        // battle looks idle although the story is not over.
        ASSERT_TRUE(waitUntil([] { return game().procQueue.size() == 2 && !game().procBusy; }));
        press(button);
        EXPECT_FALSE(game().uiBusy) << button;
        ASSERT_TRUE(driver.waitForPlayer());
    }
}

TEST_F(ScriptTest, NoCommandStartsBetweenTwoSteps) {
    game().proMagic[CLASS_KNIGHT_ERRANT][SPELL_CURE] = 1;
    // Held in place, the hero can fight but not walk, so the tap opens the menu and leaves the
    // state at OP_IDLE.
    field(hero, PROP_RESTRAINT) = 1;
    start();
    driver.tapTile(tileOf(hero));
    for (const std::string button : {"fight", "magic"}) {
        // The button works before the steps are queued, so what stops it afterwards is the story
        // and not the unit's condition.
        ASSERT_TRUE(driver.canPress("menu/" + button));
        queue({kMarkExit, kMarkExit, kMarkExit});
        ASSERT_TRUE(waitUntil([] { return game().procQueue.size() == 2 && !game().procBusy; }));
        press(button);
        ASSERT_EQ(game().opState, OP_IDLE) << button;
        ASSERT_TRUE(driver.waitForPlayer());
    }
}

TEST_F(ScriptTest, StoryWaitsForAnOpenQuestionAndForTheSettings) {
    start();
    press("save");
    // Added once the question is open, so the event has no chance to fire before it.
    addEvent(1, {{"action", EV_TURN}}, {});
    queue({kLine});
    wait(2);
    EXPECT_FALSE(hasFired(1));
    EXPECT_FALSE(driver.shows("dialogPanel"));
    driver.answer(false);
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_TRUE(hasFired(1));

    press("setting");
    queue({kLine});
    EXPECT_FALSE(speaks());
    // The same button closes the settings, and the line that was held back is then spoken.
    press("setting");
    EXPECT_TRUE(speaks());
}

TEST_F(ScriptTest, BattleLeftDuringAStepDoesNotHoldUpTheNext) {
    start();
    queue({kLine, kMarkExit});
    ASSERT_TRUE(speaks());
    // Starts a new battle while the line is still on the screen and the mark waits behind it;
    // neither may pass into the new one.
    start();
    EXPECT_TRUE(game().evaTiles.empty());
}

TEST_F(ScriptTest, EndingLeadsToTheTitleAndANewCampaign) {
    start();
    queue({{{"action", PROC_ENDING}}});
    driver.waitFor(Screen::Title, GameEffect::kEndingSeconds + 10);
    // Going on as far as a new battle shows that the ending leaves nothing behind that would hold
    // up the next campaign.
    driver.startCampaign();
    driver.explore();
    driver.beginBattle();
}

}  // namespace
