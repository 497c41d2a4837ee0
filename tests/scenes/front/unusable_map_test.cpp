/*
 * Spoils stage maps in a pack of its own and checks that the game stays on a usable screen, tells
 * the player and leaves its data alone. The fixture builds the pack before a driver is started on
 * it, and each test damages or removes a map first. Campaign starts, loads and the step to the
 * next stage must end in a notice that can be dismissed, while the opening is passed over. The
 * reason for a refusal is looked for in the error output.
 */
#include <gmock/gmock.h>

#include "effects/text.h"
#include "engine/io/files.h"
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
    // Starts at 1 because the first cell is already there: 32 * 5 = 160 cells with no comma at the
    // end.
    for (int cell = 1; cell < kColumns * kRows; ++cell) cells += ",0";
    const std::string size = " width=\"" + std::to_string(kColumns) + "\" height=\"" + std::to_string(kRows) + "\"";
    return "<map orientation=\"orthogonal\"" + size + " tilewidth=\"24\" tileheight=\"24\"><layer name=\"ground\"" +
           size + "><data encoding=\"csv\">" + cells + "</data></layer></map>";
}

/// The text with its first `from` made `to`.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // A text that is not found fails the test here, and the unchanged text is returned, since
    // replacing at npos would throw.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// The first stage's map with every cell of its ground empty.
std::string blankMap(std::string text) {
    // Points just behind the opening tag, so only the cells of the first layer are replaced and
    // both tags stay.
    const size_t first = text.find("<data encoding=\"csv\">") + std::string_view("<data encoding=\"csv\">").size();
    const size_t end = text.find("</data>");
    std::string cells = "0";
    for (size_t cell = 1; cell < 32 * 24; ++cell) cells += ",0";
    return text.replace(first, end - first, cells);
}

/// The pack of this build, with maps of its own to spoil.
class UnusableMap : public testing::Test {
protected:
    UnusableMap() {
        for (const auto& entry : fs::directory_iterator(support::packDir())) {
            // Everything but the maps is linked. The maps are copied, because writing through a
            // link would change the pack that other tests use.
            if (entry.path().filename() != "map")
                fs::create_symlink(entry.path(), pack.path() / entry.path().filename());
        }
        fs::copy(support::packDir() / "map", pack.path() / "map");
    }

    std::string mapOf(int stage) const { return GameLogic::getMapName(stage); }
    void spoil(int stage, const std::string& content) const { pack.write(mapOf(stage), content); }

    static std::string notice(const play::Driver& driver) {
        // The cast gives null both when no question is open and when the node is of another type,
        // and the notice then reads as empty.
        const auto* text = dynamic_cast<const engine::RichText*>(driver.find("questionDialog/question"));
        return text ? text->text() : "";
    }

    /// A notice that says why, and goes with its button.
    static void expectNoticeOfTheMap(play::Driver& driver) {
        EXPECT_EQ(notice(driver), GameEffect::getNotice(GameEffect::Notice::UnreadableMap));
        driver.tap("questionDialog/dialogOk");
        EXPECT_FALSE(driver.find("questionDialog"));
        // If this stayed set, the screen would still count as busy after the dialog had gone.
        EXPECT_FALSE(GameLogic::getInstance()->uiBusy);
    }

    support::TempDir pack;
    support::TempDir data;
};

TEST_F(UnusableMap, KeepsTheTitleWithANoticeAndIsNamedOnce) {
    // Read from the untouched pack, so each case starts from the good map and not from the damage
    // of the one before.
    const std::string map = engine::readFile(support::packDir() / mapOf(kFirstStage));
    const std::string firstCell = "<data encoding=\"csv\">\n1,";
    const std::string firstTerrain = "name=\"TERRAIN\" value=\"0\"";
    // The closing bracket keeps this from matching a tag in which more attributes follow the tile
    // size.
    const std::string tileSize = "tilewidth=\"24\" tileheight=\"24\">";
    // Empty content stands for a file that is removed, and reason is a piece of the expected
    // message. Tile 4294967295 has all 32 bits set and is reported as 268435455, its lower 28
    // bits, because the top four are not part of the tile number.
    const struct {
        const char* name;
        std::string content;
        const char* reason;
    } maps[] = {
        {"damaged", "<map width=\"32\"", "Stage1-1.tmx: "},
        {"five rows high", fiveRowMap(), "5 tiles, where the stage needs 32 by 24"},
        {"missing", "", "No such file"},
        {"of a tile beyond the picture", edited(map, firstCell, "<data encoding=\"csv\">\n99999,"),
         "cell 1 of the layer \"ground\" shows tile 99999, which no tile set holds"},
        {"of a tile of all bits", edited(map, firstCell, "<data encoding=\"csv\">\n4294967295,"),
         "shows tile 268435455, which no tile set holds"},
        {"blank", blankMap(map), "cell 1 shows no tile"},
        {"of an unknown terrain", edited(map, firstTerrain, "name=\"TERRAIN\" value=\"999\""),
         "tile 1 has terrain 999, where the terrains run from 0 to 26"},
        {"of the least terrain", edited(map, firstTerrain, "name=\"TERRAIN\" value=\"-2147483648\""),
         "tile 1 has terrain -2147483648"},
        {"without a terrain", edited(map, firstTerrain, "name=\"SHADE\" value=\"0\""), "tile 1 has no terrain"},
        {"of wide tiles", edited(map, tileSize, "tilewidth=\"1024\" tileheight=\"24\">"),
         "tiles of 1024 by 24 pixels, where the battle draws 24 by 24 pixels"},
        {"of a tile set of wide tiles",
         edited(map, "name=\"picture\" tilewidth=\"24\"", "name=\"picture\" tilewidth=\"1024\""),
         "a tile set of 1024 by 24 pixels for tiles of 24 by 24 pixels"},
    };
    for (const auto& [name, content, reason] : maps) {
        SCOPED_TRACE(name);
        if (content.empty()) fs::remove(pack.path() / mapOf(kFirstStage));
        if (!content.empty()) spoil(kFirstStage, content);
        // Each case gets a fresh driver, so a map named in an earlier case must be named again in
        // this one.
        play::Driver driver({.pack = pack.path()});
        driver.skipOpening();
        testing::internal::CaptureStderr();
        // The second try must show the notice again but add nothing to the error output.
        for (const char* difficulty : {"menu/Easy", "menu/Hard"}) {
            driver.tap(difficulty);
            support::wait(1);
            EXPECT_EQ(driver.screen(), Screen::Title);
            expectNoticeOfTheMap(driver);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr(mapOf(kFirstStage)));
        EXPECT_THAT(said, HasSubstr(reason));
        // The only line break is the last character, so both tries together wrote exactly one
        // line.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
}

TEST_F(UnusableMap, OfTheOpeningLeadsStraightToTheTitle) {
    fs::remove(pack.path() / mapOf(kOpeningStage));
    play::Driver driver({.pack = pack.path()});
    EXPECT_TRUE(support::waitUntil([&] {
        // Checked at every poll, so the opening may not appear even for a moment on the way to the
        // title.
        EXPECT_NE(driver.screen(), Screen::Opening);
        return driver.screen() == Screen::Title;
    }));
    EXPECT_EQ(engine::audio::currentMusic(), "sound/bgm24.ogg");
    // Only the opening's map is gone, so a campaign must still start.
    driver.startCampaign();
}

TEST_F(UnusableMap, OfTheNextStageKeepsTheSlotScreenAndTheSlots) {
    spoil(kSecondStage, "<map");
    play::Driver driver({.storeFile = data.path() / "store.json", .pack = pack.path()});
    engine::Store& store = engine::Store::getInstance();
    GameLogic& game = *GameLogic::getInstance();
    driver.startCampaign();
    driver.tap("save");
    // The save then holds a stage whose map cannot be read, while the slot itself is sound.
    game.stageNo = kSecondStage;
    driver.tap("save2");
    driver.tap("save");
    // Until the cards show the save.
    store.finish();
    support::wait(0.1f);
    // Kept to show later that neither the failed load nor the failed step onward has touched the
    // slot.
    const std::string army = store.getString("SAVE2UNITS");
    ASSERT_FALSE(army.empty());

    // Differs from the saved gold, so a load that got halfway would show.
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
    // The stage number must not move on when the step fails, or a later try would skip a stage.
    EXPECT_EQ(game.stageNo, kSecondStage);
    EXPECT_EQ(game.roster.size(), 2);
}

}  // namespace
