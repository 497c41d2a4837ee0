#include <gmock/gmock.h>

#include "effects/text.h"
#include "engine/io/store.h"
#include "engine/platform/audio.h"
#include "engine/scene/director.h"
#include "engine/ui/text.h"
#include "logic/game_logic.h"
#include "play/driver.h"
#include "scenes/front/record_scene.h"

using play::Screen;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

constexpr int kSecondStage = kFirstStage + 1;

/// A map of the first stage's width, five rows high: most of the script's armies would stand off it.
std::string fiveRowMap() {
    constexpr int kColumns = 32;
    constexpr int kRows = 5;
    std::string cells = "0";
    for (int cell = 1; cell < kColumns * kRows; ++cell) cells += ",0";
    const std::string size = " width=\"" + std::to_string(kColumns) + "\" height=\"" + std::to_string(kRows) + "\"";
    return "<map orientation=\"orthogonal\"" + size + " tilewidth=\"24\" tileheight=\"24\"><layer name=\"ground\"" +
           size + "><data encoding=\"csv\">" + cells + "</data></layer></map>";
}

/// The pack of this build, with maps of its own to spoil.
class UnusableMap : public testing::Test {
protected:
    UnusableMap() {
        for (const auto& entry : fs::directory_iterator(support::packDir())) {
            if (entry.path().filename() != "map")
                fs::create_symlink(entry.path(), pack.path() / entry.path().filename());
        }
        fs::copy(support::packDir() / "map", pack.path() / "map");
    }

    std::string mapOf(int stage) const { return GameLogic::getMapName(stage); }
    void spoil(int stage, const std::string& content) const { pack.write(mapOf(stage), content); }

    static std::string notice(const play::Driver& driver) {
        const auto* text = dynamic_cast<const engine::RichText*>(driver.find("questionDialog/question"));
        return text ? text->text() : "";
    }

    /// A notice that says why, and goes with its button.
    static void expectNoticeOfTheMap(play::Driver& driver) {
        EXPECT_EQ(notice(driver), GameEffect::getNotice(GameEffect::Notice::UnreadableMap));
        driver.tap("questionDialog/dialogOk");
        EXPECT_FALSE(driver.find("questionDialog"));
        EXPECT_FALSE(GameLogic::getInstance()->uiBusy);
    }

    support::TempDir pack;
    support::TempDir data;
};

TEST_F(UnusableMap, KeepsTheTitleWithANoticeAndIsNamedOnce) {
    const std::pair<const char*, std::string> maps[] = {
        {"damaged", "<map width=\"32\""},
        {"five rows high", fiveRowMap()},
        {"missing", ""},
    };
    for (const auto& [name, content] : maps) {
        SCOPED_TRACE(name);
        if (content.empty()) fs::remove(pack.path() / mapOf(kFirstStage));
        if (!content.empty()) spoil(kFirstStage, content);
        play::Driver driver({.pack = pack.path()});
        driver.skipOpening();
        testing::internal::CaptureStderr();
        for (const char* difficulty : {"menu/Easy", "menu/Hard"}) {
            driver.tap(difficulty);
            support::wait(1);
            EXPECT_EQ(driver.screen(), Screen::Title);
            expectNoticeOfTheMap(driver);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr(mapOf(kFirstStage)));
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
}

TEST_F(UnusableMap, OfTheOpeningLeadsStraightToTheTitle) {
    fs::remove(pack.path() / mapOf(kOpeningStage));
    play::Driver driver({.pack = pack.path()});
    EXPECT_TRUE(support::waitUntil([&] {
        EXPECT_NE(driver.screen(), Screen::Opening);
        return driver.screen() == Screen::Title;
    }));
    EXPECT_EQ(engine::audio::currentMusic(), "sound/bgm24.ogg");
    driver.startCampaign();
}

TEST_F(UnusableMap, OfTheNextStageKeepsTheSlotScreenAndTheSlots) {
    spoil(kSecondStage, "<map");
    play::Driver driver({.storeFile = data.path() / "store.json", .pack = pack.path()});
    engine::Store& store = engine::Store::getInstance();
    GameLogic& game = *GameLogic::getInstance();
    driver.startCampaign();
    driver.tap("save");
    game.stageNo = kSecondStage;
    driver.tap("save2");
    driver.tap("save");
    // Until the cards show the save.
    store.finish();
    support::wait(0.1f);
    const std::string army = store.getString("SAVE2UNITS");
    ASSERT_FALSE(army.empty());

    game.gold = 5;
    driver.tap("save2");
    driver.tap("load");
    EXPECT_EQ(driver.screen(), Screen::Slots);
    expectNoticeOfTheMap(driver);

    // As after the first stage was won.
    game.opState = OP_STAGE_WON;
    engine::Director::getInstance().replaceScene(RecordScene::createScene());
    driver.waitFor(Screen::Slots);
    driver.tap("next");
    support::wait(1);
    EXPECT_EQ(driver.screen(), Screen::Slots);
    expectNoticeOfTheMap(driver);
    EXPECT_EQ(store.getString("SAVE2UNITS"), army);
    EXPECT_EQ(game.gold, 5);
    EXPECT_EQ(game.stageNo, kSecondStage);
    EXPECT_EQ(game.roster.size(), 2);
}

}  // namespace
