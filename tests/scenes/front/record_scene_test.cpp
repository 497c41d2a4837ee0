/*
 * Saves, loads and deletes through the cards of the slot screen, and checks the result in the
 * game, in the store and on disk. A card is tapped first and then a button, which acts on the
 * selected card. Writes have to end before anything is checked, so use and answer settle after
 * their taps. Reopening the store tells what really reached the file.
 */
#include "engine/ui/text.h"
#include "front_fixture.h"

using play::Screen;
using testing::ElementsAre;

namespace {

class SlotScreen : public FrontFixture {
protected:
    // The base class has already brought the driver to the preparation screen, whose save button
    // leads here.
    SlotScreen() { driver.tap("save"); }

    void use(const char* card, const char* button) {
        driver.tap(card);
        driver.tap(button);
        settle();
    }

    void answer(bool yes) {
        driver.answer(yes);
        settle();
    }

    /// Until the cards show how the write went, and a refusal has sounded.
    void settle() {
        store.finish();
        support::wait(0.1f);
    }

    std::vector<std::string> texts(const char* card) const {
        std::vector<std::string> lines;
        for (const auto& child : driver.find(card)->children()) {
            // Children that are not text are passed over, and the rest keep their order on the
            // card.
            if (const auto* text = dynamic_cast<const engine::Text*>(child.get())) lines.push_back(text->text());
        }
        return lines;
    }

    /// As the next start of the game would find it.
    int goldOnDisk(const std::string& slot) {
        store.open(storeFile);
        return store.getInt("SAVE" + slot + "GOLD");
    }
};

TEST_F(SlotScreen, SavesOverwritesAfterAskingAndLoads) {
    use("save3", "save");
    EXPECT_EQ(goldOnDisk("3"), 10000);
    // Another amount than the one saved, so the file shows whether the overwrite took place.
    game.gold = 5;
    use("save3", "save");
    support::screenshot("slots");
    // A tap on another card while the question is open must not move the selection. After the no,
    // save still asks about slot 3, and slot 4 stays empty.
    driver.tap("save4");
    answer(false);
    EXPECT_EQ(goldOnDisk("3"), 10000);
    driver.tap("save");
    answer(true);
    EXPECT_EQ(goldOnDisk("3"), 5);
    EXPECT_FALSE(GameLogic::haveGame(4));

    game.gold = 77;
    use("save3", "load");
    driver.waitFor(Screen::Preparation);
    EXPECT_EQ(game.gold, 5);
}

TEST_F(SlotScreen, CardsTellStageTurnAndDate) {
    // Both slots get the same data, yet only slot 1 shows its turn. The other cards are numbered
    // one below their slot, so slot 3 reads Save2.
    for (const std::string slot : {"1", "3"}) {
        store.setString("SAVE" + slot + "UNITS", "{}");
        store.setInt("SAVE" + slot + "STAGE", 12);
        store.setInt("SAVE" + slot + "TURN", 4);
        store.setString("SAVE" + slot + "DATE", "2026-01-02 03:04:05");
    }
    // The values went straight into the store, so the screen is left and entered again to have its
    // cards built from them.
    driver.tap("previous");
    driver.tap("save");
    EXPECT_THAT(texts("save1"), ElementsAre("Continue", "Scenario12", "Turn4", "2026-01-02", "03:04:05"));
    EXPECT_THAT(texts("save3"), ElementsAre("Save2", "Scenario12", "2026-01-02", "03:04:05"));
    EXPECT_THAT(texts("save2"), ElementsAre("Save1", "No Data"));
}

TEST_F(SlotScreen, RefusesWhatMakesNoSense) {
    for (const char* button : {"load", "save", "delete"}) {
        driver.tap(button);
        EXPECT_TRUE(refused()) << button << " with no card selected";
    }
    // The first slot cannot be written by hand, and the second is still empty, so it has nothing
    // to load.
    use("save1", "save");
    EXPECT_TRUE(refused());
    use("save2", "load");
    EXPECT_TRUE(refused());
    EXPECT_FALSE(driver.canPress("next"));
}

TEST_F(SlotScreen, ADeletedSaveStaysDeleted) {
    use("save2", "save");
    use("save2", "delete");
    answer(true);
    store.open(storeFile);
    EXPECT_FALSE(GameLogic::haveGame(2));
}

TEST_F(SlotScreen, AFailedWriteIsRefusedAndChangesNoSlot) {
    use("save2", "save");
    // The store writes to this name first, and a folder in its place makes every write fail.
    std::filesystem::create_directory(storeFile.string() + ".tmp");
    game.gold = 5;
    for (const char* button : {"save", "delete"}) {
        use("save2", button);
        answer(true);
        EXPECT_TRUE(refused()) << button;
        // The failed write must leave the old value in memory too, not only on disk.
        EXPECT_EQ(store.getInt("SAVE2GOLD"), 10000) << button;
    }
    use("save3", "save");
    EXPECT_TRUE(refused());
    EXPECT_FALSE(GameLogic::haveGame(3));
}

TEST_F(SlotScreen, ADamagedSlotIsNamedAndLeavesTheGameAndTheOtherSlotsAlone) {
    use("save2", "save");
    use("save3", "save");
    game.gold = 5;
    // An army cut off in the middle, an empty one and one that is no army at all. Each must be
    // refused before any of the slot reaches the running game.
    for (const char* army : {"{\"0\": ", "{}", "null"}) {
        store.setString("SAVE2UNITS", army);
        testing::internal::CaptureStderr();
        use("save2", "load");
        // Slot 2 is reported under the name on its card, Save1.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Save1")) << army;
        EXPECT_TRUE(refused()) << army;
        EXPECT_EQ(game.gold, 5);
        EXPECT_EQ(game.roster.size(), 2);
    }
    use("save3", "load");
    EXPECT_EQ(game.gold, 10000);
}

TEST_F(SlotScreen, FromTheTitleItOnlyLoadsAndLeadsBack) {
    driver.tap("previous");
    driver.tap("home");
    answer(true);
    driver.tap("menu/Load");
    ASSERT_EQ(driver.screen(), Screen::Slots);
    // There is no running campaign to save or to go on with when the screen is entered from the
    // title.
    EXPECT_FALSE(driver.canPress("save"));
    EXPECT_FALSE(driver.canPress("next"));
    driver.tap("previous");
    EXPECT_EQ(driver.screen(), Screen::Title);
}

}  // namespace
