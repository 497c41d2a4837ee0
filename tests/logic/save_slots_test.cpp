/*
 * Checks that a game written to a slot comes back whole, and that a slot or map which cannot be
 * used is refused with the running game untouched. The fixture works in a temporary folder with
 * its own maps and store file, starts a campaign there and can set up a small battle. Most tests
 * save, change the stored text or the files, load again and compare snapshots taken by state().
 * The flag passed to saveGame() and loadGame() tells a battle in progress from an army between
 * battles.
 */
#include <functional>

#include <json/json.h>

#include "engine/io/assets.h"
#include "engine/io/store.h"
#include "field.h"
#include "support/paths.h"

namespace {

// Some tests spell the stored names out, SAVE2 for this slot and SAVE1 for kContinueSlot, and must
// change along with the slot numbers.
constexpr int kArmySlot = 2;

/// A campaign at its first stage, with a map of grass and a store of its own. The opening has that map too.
class SaveSlots : public Field {
protected:
    SaveSlots() {
        // Sizes and maps have to be in place before newGame(), which refuses a stage whose map is
        // missing or differs in size.
        for (int stage : {kOpeningStage, kFirstStage}) {
            game.stageInfo[stage].columns = kWidth;
            game.stageInfo[stage].rows = kHeight;
            writeMap(stage, kWidth, kHeight);
        }
        engine::assets::setRoot(dir.path());
        store.open(dir.write("saves/store.json", "{}"));
        Game::newGame(false, true);
        Game::copyStageData(kFirstStage);
    }

    ~SaveSlots() override {
        // Store and asset root outlive the test, so both are turned away from the folder here,
        // before dir itself is destroyed.
        store.open({});
        engine::assets::setRoot(support::packDir());
    }

    static constexpr int kElwinsTile = at(5, 5);

    /// Elwin with a living and a fallen troop, then one of the script's generic commanders. Returns that one's key.
    int startBattle() {
        game.roster[0].set("gid", kElwinsTile);
        // Tags run on from the leader's, so + 2 is the monk. The saved rows are then 0 for Elwin,
        // 1 for the archer, 2 for the fallen monk and 3 for the generic commander, and the tests
        // below count on that order.
        Game::disappear(army(0, game.roster[0], {TROOP_ARCHER, TROOP_MONK}) + 2);
        set(kFirstTag + 2, {{PROP_HP, 0}});
        auto generic = std::ranges::find_if(game.stageCmds,
                                            [](const auto& entry) { return entry.second["role"] == ROLE_GENERIC; });
        // Changes the script entry in place, so it still agrees with the unit that army() makes
        // from it.
        generic->second.set("gid", at(15, 10));
        generic->second.set("target", 0);
        army(generic->first, generic->second);
        // A battle save with turn 0 would be refused when loaded.
        game.turnNo = 3;
        return generic->first;
    }

    void writeMap(int stage, int columns, int rows) {
        std::string tiles, cells;
        for (int id = 0; id < columns * rows; ++id) {
            tiles += R"(<tile id=")" + std::to_string(id) +
                     R"("><properties><property name="TERRAIN" value="10"/></properties></tile>)";
            // Each cell holds 1, and with firstgid at 1 that is the tile with id 0. The tileset
            // still describes as many tiles as the map has cells.
            cells += id == 0 ? "1" : ",1";
        }
        const std::string size =
            R"( width=")" + std::to_string(columns) + R"(" height=")" + std::to_string(rows) + "\"";
        dir.write(Game::getMapName(stage), R"(<map orientation="orthogonal")" + size +
                                               R"( tilewidth="24" tileheight="24">)"
                                               R"(<tileset firstgid="1" tilewidth="24" tileheight="24">)"
                                               R"(<image source="grass.png"/>)" +
                                               tiles + R"(</tileset><layer name="ground")" + size +
                                               R"(><data encoding="csv">)" + cells + "</data></layer></map>");
    }

    /// Sets one member of one saved unit; null removes it.
    void tamper(int slot, int row, int member, const Json::Value& value) {
        const std::string key = "SAVE" + std::to_string(slot) + "UNITS";
        Json::Value rows;
        Json::Reader().parse(store.getString(key), rows);
        rows[std::to_string(row)][std::to_string(member)] = value;
        if (value.isNull()) rows[std::to_string(row)].removeMember(std::to_string(member));
        store.setString(key, rows.toStyledString());
    }

    auto state() const {
        // The tuple holds copies, so a snapshot stays as it was while the game changes. The battle
        // flag, the pending procedures and the mercenaries are not part of it.
        return std::tuple(game.units, game.tileUnit, game.cmdTags, game.cmdTroops, game.stageCmdTags, game.stageEvents,
                          game.terrain, game.roster, game.gold, game.stageNo, game.turnNo, game.wpItems, game.omItems,
                          game.hollowTiles, game.evaTiles, game.nextTag);
    }

    /// Damages a good battle save and expects that loading it is refused and leaves no trace.
    template <class Damage>
    void expectRefused(Damage damage) {
        // Saving first replaces unit rows damaged by an earlier call, so each call tests its own
        // damage.
        ASSERT_TRUE(Game::saveGame(kContinueSlot, true));
        damage();
        // Memory now differs from the save in gold and terrain, so a load that gave up halfway
        // would show in the comparison.
        ++game.gold;
        game.terrain[1] = TERRAIN_HOLLOW;
        const auto before = state();
        EXPECT_FALSE(Game::loadGame(kContinueSlot, true));
        EXPECT_EQ(state(), before);
    }

    support::TempDir dir;
    engine::Store& store = engine::Store::getInstance();
};

}  // namespace

TEST_F(SaveSlots, ANewGameStartsAfresh) {
    startBattle();
    game.wpItems[0] = WEAPON_WAND;
    Game::newGame(false, false);
    EXPECT_THAT(game.units, IsEmpty());
    // The wand is gone, and the boots are what a new campaign starts with.
    EXPECT_THAT(game.wpItems, IsEmpty());
    EXPECT_THAT(game.omItems, ElementsAre(Pair(0, ORNAMENT_PERSEUSS_BOOTS)));
    EXPECT_EQ(game.roster.at(1)["role"], ROLE_HEIN);
    EXPECT_EQ(game.gold, 0);
    // With the first flag set, the game begins at the opening, which has no roster.
    Game::newGame(true, false);
    EXPECT_EQ(game.stageNo, kOpeningStage);
    EXPECT_THAT(game.roster, IsEmpty());
}

TEST_F(SaveSlots, ABattleComesBackFromDiskAsItWas) {
    const int key = startBattle();
    set(kFirstTag + 1, {{PROP_HP, 7}, {PROP_BLIND, 2}, {PROP_ACT, 1}, {PROP_ORDER, OBJECTIVE_STAY}});
    set(kFirstTag + 3, {{PROP_LV, 9}, {PROP_WP, WEAPON_LANCE}, {PROP_TARGET, 12}});
    game.stageEvents.begin()->second.set("done", 1);
    game.hollowTiles = {4, 9};
    game.evaTiles = {300};
    const auto saved = state();
    ASSERT_TRUE(Game::saveGame(kContinueSlot, true));

    Game::clearGameData();
    game.gold = game.turnNo = 0;
    // A leftover entry that loading has to clear away.
    game.procQueue.emplace_back();
    // Opens the file again, so that the load rests on what was written to it.
    store.open(dir.path() / "saves/store.json");
    ASSERT_TRUE(Game::haveContinue());
    ASSERT_TRUE(Game::loadGame(kContinueSlot, true));
    EXPECT_EQ(state(), saved);
    EXPECT_TRUE(game.battleOn);
    EXPECT_THAT(game.procQueue, IsEmpty());
    // Compares addresses: the script entry must lead to the very unit in the list, not to an equal
    // copy.
    EXPECT_EQ(Game::findStageCmd(kFirstStage, key, true), &Game::unit(kFirstTag + 3));
}

TEST_F(SaveSlots, ASaveWithoutStageKeysGoesByClassAndLevel) {
    const int key = startBattle();
    Game::saveGame(kContinueSlot, true);
    // Row 3 is the generic commander. With member 98 gone, its unit must still be found for the
    // script entry.
    tamper(kContinueSlot, 3, 98, Json::nullValue);
    ASSERT_TRUE(Game::loadGame(kContinueSlot, true));
    EXPECT_EQ(Game::findStageCmd(kFirstStage, key, true), &Game::unit(kFirstTag + 3));
}

TEST_F(SaveSlots, AnArmyComesBackWithItsSlotsRenumbered) {
    // Both hirelings share key 1; neither may replace the other, and the monk must remain the
    // last.
    game.mercs = {{1, {{"num", TROOP_ELF}}}, {1, {{"num", TROOP_MONK}}}};
    // The gaps are deliberate: slots 3 and 7 come back as 0 and 1 in the same order.
    game.wpItems = {{3, WEAPON_WAND}, {7, WEAPON_LANCE}};
    const RecordTable roster = game.roster;
    ASSERT_TRUE(Game::saveGame(kArmySlot, false));
    const SlotSummary summary = Game::getSlotSummary(kArmySlot).value();
    EXPECT_EQ(summary.stage, kFirstStage);
    EXPECT_EQ(Game::countSavedCommanders(kArmySlot), 2);
    EXPECT_THAT(summary.date, testing::MatchesRegex("[0-9]{4}(-[0-9]{2}){2} [0-9]{2}(:[0-9]{2}){2}"));

    Game::newGame(false, false);
    // Leaves units and a turn number behind, which loading an army must clear.
    startBattle();
    ASSERT_TRUE(Game::loadGame(kArmySlot, false));
    EXPECT_EQ(game.roster, roster);
    ASSERT_EQ(game.mercs.count(1), 2u);
    EXPECT_EQ(game.mercs.rbegin()->second["num"], TROOP_MONK);
    EXPECT_THAT(game.wpItems, ElementsAre(Pair(0, WEAPON_WAND), Pair(1, WEAPON_LANCE)));
    EXPECT_THAT(game.units, IsEmpty());
    EXPECT_EQ(game.turnNo, 0);

    Game::deleteGame(kArmySlot);
    EXPECT_FALSE(Game::getSlotSummary(kArmySlot));
    EXPECT_EQ(Game::countSavedCommanders(kArmySlot), 0);
    EXPECT_FALSE(Game::loadGame(kArmySlot, false));
}

TEST_F(SaveSlots, MissingMembersEscapedQuotesAndUnreadableListsAreForgiven) {
    store.setInt("SAVE2STAGE", kFirstStage);
    // The row comes back under key 4, the value of its member 99. Its other members are absent,
    // and the quotes are escaped as in markup.
    store.setString("SAVE2UNITS", "{&quot;0&quot;: {&quot;0&quot;: 147, &quot;99&quot;: 4}}");
    // One list is broken JSON and the next an array instead of an object. In an army slot neither
    // stops the load.
    store.setString("SAVE2WP", "{oops");
    store.setString("SAVE2OM", "[1]");
    ASSERT_TRUE(Game::loadGame(kArmySlot, false));
    EXPECT_EQ(game.roster.at(4)["num"], CLASS_KNIGHT_ERRANT);
    EXPECT_THAT(game.omItems, IsEmpty());

    game.roster.clear();
    Game::saveGame(kArmySlot, false);
    // An empty JSON value is written as null, and a slot without commanders must load again all
    // the same.
    EXPECT_EQ(store.getString("SAVE2UNITS"), "null\n");
    EXPECT_TRUE(Game::loadGame(kArmySlot, false));
}

TEST_F(SaveSlots, ADamagedSlotIsRefusedAndChangesNothing) {
    startBattle();
    // Stage 2 is a stage, but has no map here.
    for (int stage : {0, 26, 2}) expectRefused([&] { store.setInt("SAVE1STAGE", stage); });
    // Before its first turn a battle has nothing to suspend, and could not go on.
    expectRefused([&] { store.setInt("SAVE1TURN", 0); });

    // Texts cut short, of the wrong shape or with values out of range. The 5000 brackets nest
    // deeper than JsonCpp's reader allows by default, where it throws instead of returning false.
    // Tiles run from 1 to 300, so 301 and 0 fall just outside.
    const std::pair<const char*, std::string> texts[] = {
        {"SAVE1UNITS", ""},
        {"SAVE1UNITS", "{\"0\": "},
        {"SAVE1UNITS", "[1]"},
        {"SAVE1UNITS", "{\"0\": 5}"},
        {"SAVE1UNITS", std::string(5000, '[')},
        {"SAVE1WP", "{\"0\": 7}"},
        {"SAVE1HOLLOW", "{\"0\": 301}"},
        {"SAVE1EVA", "{\"0\": 0}"},
    };
    for (const auto& text : texts) {
        // Keeps the message short for the text of 5000 brackets.
        SCOPED_TRACE(text.second.substr(0, 20));
        expectRefused([&] { store.setString(text.first, text.second); });
    }

    // Each entry spoils one member of Elwin's row, 0, or the archer's, 1, and leaves the rest of
    // the save good. Besides numbers out of range there is text where a number belongs, and 1e12,
    // which is too large for a 32-bit int.
    const struct {
        int row, member;
        Json::Value value;
    } members[] = {
        {0, PROP_NUM, 215},
        {1, PROP_NUM, 60},
        {0, PROP_ROLE, 543},
        {0, PROP_WP, 25},
        {0, PROP_AR, 6},
        {0, PROP_OM, -1},
        {0, PROP_FAC, 3},
        {1, PROP_OFAC, -1},
        {0, PROP_GID, 301},
        {0, PROP_TARGET, 301},
        {1, PROP_TAG, 100},
        {1, PROP_CMD, 104},
        {1, PROP_CMD, 102},
        {0, PROP_MM, 6},
        {0, PROP_HP, "many"},
        {0, PROP_HP, 1e12},
        {0, PROP_MP, Help::kRandMax},
    };
    for (const auto& damage : members) {
        SCOPED_TRACE(testing::Message() << "row " << damage.row << ", member " << damage.member);
        expectRefused([&] { tamper(kContinueSlot, damage.row, damage.member, damage.value); });
    }
}

TEST_F(SaveSlots, OnlyOneLivingUnitStandsOnATile) {
    startBattle();
    expectRefused([&] { tamper(kContinueSlot, 1, PROP_GID, kElwinsTile); });
    // The fallen may lie where they fell.
    ASSERT_TRUE(Game::saveGame(kContinueSlot, true));
    // Needs the fresh save above, since the refused one still has the archer on Elwin's tile.
    tamper(kContinueSlot, 2, PROP_GID, kElwinsTile);
    ASSERT_TRUE(Game::loadGame(kContinueSlot, true));
    // The tile must lead to Elwin: the fallen monk's row is read later and may not take his place.
    EXPECT_EQ(game.tileUnit.at(kElwinsTile), kFirstTag);
}

// The script names tiles by their place on the map it was written for: another size would put its armies elsewhere.
TEST_F(SaveSlots, AStageWhoseMapCannotBeUsedIsRefusedAndChangesNothing) {
    startBattle();
    ASSERT_TRUE(Game::saveGame(kContinueSlot, true));
    ASSERT_TRUE(Game::saveGame(kArmySlot, false));
    // The lambdas differ in type, and std::function lets them share one array. Each leaves the map
    // unusable in another way, while the stage's expected size stays 20 by 15.
    const std::pair<const char*, std::function<void()>> maps[] = {
        {"missing", [&] { std::filesystem::remove(dir.path() / Game::getMapName(kFirstStage)); }},
        {"damaged", [&] { dir.write(Game::getMapName(kFirstStage), "<map width=\"20\""); }},
        {"a row short", [&] { writeMap(kFirstStage, kWidth, kHeight - 1); }},
        {"a column more", [&] { writeMap(kFirstStage, kWidth + 1, kHeight); }},
    };
    for (const auto& [name, damage] : maps) {
        SCOPED_TRACE(name);
        damage();
        engine::assets::setRoot(dir.path());
        // Taken after the damage and before the calls, so all five refusals together must leave no
        // trace.
        const auto before = state();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Game::hasStageMap(kFirstStage));
        EXPECT_FALSE(Game::newGame(false, false));
        EXPECT_FALSE(Game::loadTerrain(kFirstStage));
        EXPECT_FALSE(Game::loadGame(kContinueSlot, true));
        EXPECT_FALSE(Game::loadGame(kArmySlot, false));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(state(), before);
        EXPECT_THAT(said, testing::HasSubstr(Game::getMapName(kFirstStage)));
        // The first line break is also the last character, so the five refusals print a single
        // line between them.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
    writeMap(kFirstStage, kWidth, kHeight);
    // A refusal is not held against the stage: once the map is good again, the game starts.
    EXPECT_TRUE(Game::newGame(false, false));
}

TEST_F(SaveSlots, AFailedWriteLeavesTheSlotAsTheDiskHasIt) {
    ASSERT_TRUE(Game::saveGame(kArmySlot, false));
    std::filesystem::remove_all(dir.path() / "saves");
    // A plain file now bears the folder's name, so the store can no longer write its own file
    // there.
    dir.write("saves", "a file where the folder was");
    game.gold = 5;
    // The deletion cannot be written, so it must not take effect in memory either; the load below
    // still finds the slot.
    Game::deleteGame(kArmySlot);
    EXPECT_FALSE(Game::saveGame(kArmySlot, false));
    EXPECT_FALSE(Game::saveGame(kLastSlot, false));
    EXPECT_FALSE(Game::haveGame(kLastSlot));
    ASSERT_TRUE(Game::loadGame(kArmySlot, false));
    // The amount from the first save, not the 5 that the failed one would have stored.
    EXPECT_EQ(game.gold, 10000);
}
