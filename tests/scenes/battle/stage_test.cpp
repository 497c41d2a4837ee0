/*
 * Plays the opening, the map preview and the first stage through the driver, by waiting for
 * screens and tapping what they show. The first-stage tests start at deployment with a copy of the
 * deployment tiles, then begin the battle and pass turns or change unit values to reach the end
 * they want. A suspended battle goes to the continue slot, and is checked there or by loading it
 * from the title.
 */
#include "battle_fixture.h"
#include "effects/ending.h"
#include "effects/text.h"
#include "engine/io/store.h"

namespace {

using play::Screen;

TEST(OpeningTest, PlaysForFortyThreeSecondsAndLeadsToTheTitle) {
    play::Driver driver;
    driver.waitFor(Screen::Opening);
    // Fourteen steps of three seconds reach second 42 with the opening still on, and the title
    // must follow within another 2.5 seconds.
    for (int second = 3; second <= 42; second += 3) {
        wait(3);
        support::screenshot("opening_" + std::to_string(second));
    }
    EXPECT_EQ(driver.screen(), Screen::Opening);
    EXPECT_FALSE(game().hollowTiles.empty());
    driver.waitFor(Screen::Title, 2.5f);
}

TEST(OpeningTest, NamesTheCastInTheLanguageThatIsSet) {
    for (const auto& [english, bernhardt] : {std::pair{true, "Bernhardt"}, {false, "伯恩哈特"}}) {
        play::Driver driver;
        // Set after the driver is built but before the opening is up, since the names are read
        // once the pictures exist.
        GameEffect::settings::setEnglish(english);
        driver.waitFor(Screen::Opening);
        // Gives null while the picture or its label is not there, which lets the test wait for the
        // strip to be filled.
        const auto nameOn = [&driver](int number) {
            const std::string path = "anime/portrait" + std::to_string(number) + "/" + GameEffect::kPictureNameLabel;
            return dynamic_cast<engine::Text*>(driver.find(path));
        };
        // They come on the strip before it sets off.
        ASSERT_TRUE(waitUntil([&] { return nameOn(1) != nullptr; }));
        for (int number = 1; number <= GameEffect::kCharacterPictures; ++number) {
            // Pictures count from 1 and kPictureRoles from 0, so picture 17 takes its role from
            // index 16.
            EXPECT_EQ(nameOn(number)->text(), GameEffect::getRoleName(kPictureRoles.at(number - 1)));
        }
        // Compared with a written-out name, because the loop above takes its expected names from
        // the game's own lookup.
        EXPECT_EQ(nameOn(17)->text(), bernhardt);
        // The names pass with their pictures.
        ASSERT_TRUE(waitUntil([&] { return support::centerOf(*nameOn(17)).x < 420; }));
        // The strip carries the name sideways, so x is only waited for, while the height must hold
        // to within a pixel.
        EXPECT_NEAR(support::centerOf(*nameOn(17)).y, 36, 1);
        support::screenshot(std::string("opening_cast_") + (english ? "english" : "chinese"));
    }
}

TEST(OpeningTest, EndsAtATapOnAPanelToo) {
    play::Driver driver;
    driver.waitFor(Screen::Opening);
    ASSERT_TRUE(waitUntil([&] { return driver.shows("CmdInfo"); }));
    support::tap(engine::Point{80, 100});
    driver.waitFor(Screen::Title, 1.5f);
}

TEST(MapPreviewTest, TakesAnOpenQuestionAwayWithIt) {
    play::Driver driver;
    driver.skipOpening();
    driver.tap("menu/Easy");
    driver.waitFor(Screen::Battle);
    driver.tap("sysMenu/exit");
    ASSERT_TRUE(driver.shows("questionDialog"));
    // The question stays unanswered while the preview gives way to the preparation screen.
    // Exploring again shows that nothing left over blocks the input.
    driver.waitFor(Screen::Preparation);
    driver.explore();
}

class FirstStageTest : public BattleTest {
protected:
    FirstStageTest() {
        driver.startCampaign();
        driver.explore();
        // Copied into a list so that tests can pick tiles by index.
        tiles.assign(game().deployTiles.begin(), game().deployTiles.end());
    }

    static int roleOn(int tile) { return GameLogic::prop(tile, PROP_ROLE); }

    void passTurn() {
        press("turn");
        driver.answer(true);
        // The result is dropped on purpose of use in loops: the battle may end during the turn,
        // and the caller then looks at the screen.
        driver.waitForPlayer();
    }

    /// Until a refusal of the write has sounded.
    void suspend() {
        press("save");
        driver.answer(true);
        // Waits for the write to end. The short wait after it gives the scene time to notice the
        // result and sound a refusal.
        engine::Store::getInstance().finish();
        wait(0.1f);
    }

    TileList tiles;
};

TEST_F(FirstStageTest, CommandersEnterWhereThePlayerPutThemAndTheRestOnTheLowestTiles) {
    driver.tapTile(tiles[0]);
    EXPECT_EQ(roleOn(tiles[0]), ROLE_HEIN);
    // A second tap on an occupied tile takes the commander off again, so he has no place of his
    // own when the battle begins.
    driver.tapTile(tiles[0]);
    EXPECT_TRUE(GameLogic::isTileEpt(tiles[0]));

    driver.tap("scrollRole", 0);
    support::screenshot("battle_deployment");
    driver.tapTile(tiles[2]);
    // Leaving for the preparation screen and coming back must keep the placement made so far.
    press("back");
    driver.waitFor(Screen::Preparation);
    driver.explore();
    EXPECT_EQ(roleOn(tiles[2]), ROLE_ELWIN);

    press("ready");
    ASSERT_TRUE(waitUntil([&] { return driver.shows("dialogPanel"); }));
    wait(0.5f);
    support::screenshot("battle_dialogue");
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(roleOn(tiles[2]), ROLE_ELWIN);
    // He was taken off this tile before, and gets it back as the first free one.
    EXPECT_EQ(roleOn(tiles[0]), ROLE_HEIN);
    EXPECT_TRUE(driver.canPress("sysMenu/turn"));
    support::screenshot("battle_first_turn");
}

TEST_F(FirstStageTest, NobodyIsLeftOutWhenTheTilesRunOut) {
    const int roles[] = {ROLE_SHERRY, ROLE_AARON, ROLE_KEITH, ROLE_LESTER};
    // Keys 0 and 1 belong to the starting commanders, so the copies of commander 0 take keys 2 to
    // 5, each with a role of its own.
    for (int key = 2; int role : roles) {
        game().roster[key] = game().roster.at(0);
        game().roster[key++].set("role", role);
    }
    driver.beginBattle();
    for (int role : roles) EXPECT_TRUE(sprite(battle::findCharacter(role))) << role;
    // The last commander finds no deployment tile left and is put one step from the last of them.
    EXPECT_EQ(GameLogic::getManhattan2(kBoard.width, tileOf(battle::findCharacter(ROLE_LESTER)), tiles.back()), 1);
}

TEST_F(FirstStageTest, SuspendedBattleResumesAsItWas) {
    driver.beginBattle();
    passTurn();
    suspend();
    // Copies, because loading replaces the game's own containers. They are taken after the write,
    // so they hold what was saved.
    const auto units = game().units;
    const auto board = game().tileUnit;
    const auto events = game().stageEvents;
    press("exit");
    support::screenshot("battle_question");
    driver.answer(true);
    driver.waitFor(Screen::Title);

    driver.load(kContinueSlot);
    driver.waitFor(Screen::Battle);
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(GameLogic::get_TN(), 2);
    EXPECT_EQ(game().units, units);
    EXPECT_EQ(game().tileUnit, board);
    EXPECT_EQ(game().stageEvents, events);
    for (const auto& [tile, tag] : board) EXPECT_TRUE(sprite(tag)) << tag;
    // One more turn shows that the loaded battle can be played on, not just looked at.
    passTurn();
    EXPECT_EQ(GameLogic::get_TN(), 3);
}

TEST_F(FirstStageTest, IsWonWhenTheWardReachesTheExit) {
    driver.beginBattle();
    while (driver.screen() == Screen::Battle) {
        for (const auto& [tile, tag] : game().tileUnit) {
            // Sleep is set anew before each turn, so no enemy stops the ward on its way. The loop
            // ends when the battle screen is left.
            if (field(tag, PROP_FAC) == FACTION_ENEMY) field(tag, PROP_SLEEP) = 1;
        }
        passTurn();
    }
    driver.waitFor(Screen::Slots);
    EXPECT_EQ(GameLogic::get_SN(), 2);
    EXPECT_EQ(game().roster.size(), 4);
}

TEST_F(FirstStageTest, IsLostWhenTheHeroFalls) {
    driver.beginBattle();
    // Life is written directly with no attack, so the battle has to notice the fallen hero by
    // itself.
    field(GameLogic::getLeaderTag(), PROP_HP) = 0;
    ASSERT_TRUE(waitUntil([&] { return driver.shows("fail"); }));
    wait(2);
    support::screenshot("battle_defeat");
    driver.waitFor(Screen::Title);
}

TEST_F(FirstStageTest, SuspendThatCannotBeWrittenIsRefusedAndKeepsTheEarlierOne) {
    const support::TempDir folder;
    const std::filesystem::path saves = folder.path() / "saves";
    std::filesystem::create_directory(saves);
    engine::Store::getInstance().open(saves / "store.json");
    driver.beginBattle();
    suspend();
    EXPECT_FALSE(heard(SOUND_REFUSED));

    std::filesystem::remove_all(saves);
    // A plain file now has the folder's name, so nothing can be written below that path.
    folder.write("saves", "no longer a folder");
    // Differs from the saved turn, so the summary would show 5 if the failed write had replaced
    // the earlier save.
    GameLogic::set_TN(5);
    suspend();
    EXPECT_TRUE(heard(SOUND_REFUSED));
    ASSERT_TRUE(GameLogic::getSlotSummary(kContinueSlot));
    EXPECT_EQ(GameLogic::getSlotSummary(kContinueSlot)->turn, 1);
}

}  // namespace
