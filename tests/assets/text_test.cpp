/*
 * Looks up the texts that the catalogues and stage scripts can ask for and wraps each with the
 * engine's font, to see that it exists, has all its glyphs and fits its panel. English texts
 * mostly stand under the Chinese key with an "E" in front. The stage tests copy one script after
 * another into the shared GameLogic, so each stage is read before the next replaces it.
 */
#include "effects/text.h"

#include <iterator>
#include <string>

#include <gmock/gmock.h>

#include "engine/io/configuration.h"
#include "engine/platform/font.h"
#include "logic/game_logic.h"
#include "support/engine_fixture.h"

namespace {

using std::to_string;

/// The room that a panel has for a text, in the units of its font size.
struct Room {
    float fontSize;
    float width;
    // The most lines that wrapping at this width may give.
    size_t lines;
};

// clang-format off
constexpr Room kSpeech        {20, 300,  6};  // a seventh line would run under the close arrow
constexpr Room kHint          {32, 480, 10};
constexpr Room kQuestion      {24, 456,  1};
constexpr Room kItemRow       {20, 452,  2};
constexpr Room kCharacterName {23, 160,  1};
constexpr Room kClassName     {22, 160,  1};
constexpr Room kSpellName     {24, 130,  1};
constexpr Room kShortName     {20, 100,  1};
// clang-format on

class TextTable : public support::EngineFixture {
protected:
    // The table is loaded anew for each test, once the engine fixture stands.
    TextTable() { engine::configuration::load(GameEffect::kTextTable); }

    // A missing text is reported under its key and comes back empty, so the test goes on to the
    // other keys.
    static std::string text(const std::string& key) {
        const std::string& found = engine::configuration::get(key);
        EXPECT_FALSE(found.empty()) << "no text under " << key;
        return found;
    }

    static void expectFits(const std::string& text, Room room) {
        const auto font = engine::Font::outline(engine::Font::kDefaultFile, room.fontSize);
        // Checked apart from the size, because a text with missing glyphs could still fit.
        EXPECT_TRUE(font->hasGlyphs(text)) << text;
        EXPECT_LE(font->wrap(text, room.width).size(), room.lines) << text;
    }

    // For stage 3 the hint is looked up as "Ehint3" and "hint3".
    static void expectBothFit(const std::string& key, Room room) {
        expectFits(text("E" + key), room);
        expectFits(text(key), room);
    }

    template <class Catalogue>
    static void expectNamesFit(const Catalogue& catalogue, const std::string& prefix, Room room) {
        // The key is the prefix with the catalogue's number, such as "TERRAIN3"; the row itself is
        // not needed.
        for (const auto& [id, row] : catalogue) expectFits(text(prefix + to_string(id)), room);
    }

    static void expectItemsFit(const std::map<int, ItemRecord>& items, const std::string& prefix) {
        for (const auto& [id, item] : items) {
            const std::string key = prefix + to_string(id);
            // Name and description share one row, so they are measured as the joined text and not
            // one by one.
            expectFits("[" + text(key) + "]" + text("DES" + key), kItemRow);
            expectFits(text("QS1") + " " + text(key) + "?", kQuestion);
            // The English item name comes from the catalogue, not from the text table.
            expectFits(text("EQS1") + " " + item.en + "?", kQuestion);
        }
    }

    const GameLogic& game = *GameLogic::getInstance();
};

TEST_F(TextTable, HoldsEveryLineAndHintOfEveryStage) {
    for (int stage = kFirstStage; stage <= kLastStage; ++stage) {
        expectBothFit("hint" + to_string(stage), kHint);
        GameLogic::copyStageData(stage);
        for (const auto& [id, step] : game.stageProcs) {
            // Only dialogue steps carry the number of a text.
            if (step["action"] == PROC_DIALOG) expectBothFit(to_string(step["dialog"]), kSpeech);
        }
    }
}

TEST_F(TextTable, HoldsEveryonesLastWords) {
    for (const auto& [role, name] : game.roleNames) {
        // The last digit is the language: role 12 has its words under 120 and 121.
        for (const int language : {0, 1}) expectFits(text(to_string(role * 10 + language)), kSpeech);
    }
}

TEST_F(TextTable, HoldsEveryQuestionAndNotice) {
    using enum GameEffect::Question;
    // Counts through the numbers of the enumeration, so Buy has to stay its first question and
    // EndTurn its last.
    for (int question = static_cast<int>(Buy); question <= static_cast<int>(EndTurn); ++question) {
        expectBothFit("QS" + to_string(question), kQuestion);
    }
    expectBothFit("NT" + to_string(static_cast<int>(GameEffect::Notice::UnreadableMap)), kQuestion);
}

TEST_F(TextTable, NamesEverythingInTheCataloguesInChinese) {
    expectNamesFit(game.roleNames, "ROLE", kCharacterName);
    expectNamesFit(game.cmdNames, "CMD", kClassName);
    expectNamesFit(game.troopNames, "TRP", kShortName);
    expectNamesFit(game.terrainNames, "TERRAIN", kShortName);
    expectNamesFit(game.magicData, "MAGIC", kSpellName);
    expectItemsFit(game.weaponData, "WP");
    expectItemsFit(game.armorData, "AR");
    expectItemsFit(game.ornamentData, "OM");
}

// A hint names the last turn that can be played when time loses the stage, and the winning turn when it wins.
TEST_F(TextTable, HintsStateTheTurnOnWhichTheScriptEndsTheStage) {
    for (int stage = kFirstStage; stage <= kLastStage; ++stage) {
        GameLogic::copyStageData(stage);
        // Stands unless a turn event below ends in defeat or in the next stage.
        std::string english = "No turn limit";
        std::string chinese = "没有回合限制";
        for (const auto& [id, event] : game.stageEvents) {
            if (event["action"] != EV_TURN) continue;
            // Steps are keyed by stage, event and position. For stage 3 and event number 2 the
            // bound is 3000000 + 200 + 99 = 3000299, so the step before the one found is the last
            // of that event. One step at or below the bound must exist for `prev` to be valid.
            const auto afterScript = game.stageProcs.upper_bound(stage * 1000000 + event["sn"] * 100 + 99);
            const int outcome = std::prev(afterScript)->second["action"];
            if (outcome == PROC_DEFEAT) {
                // Defeat comes as the turn begins, so an event on turn 16 leaves 15 turns to play.
                english = "Limit: " + to_string(event["turn"] - 1) + " turns";
                chinese = "限" + to_string(event["turn"] - 1) + "回合";
            } else if (outcome == PROC_NEXT_STAGE) {
                // Here the turn itself is named, as its beginning already wins the stage.
                english = "until turn " + to_string(event["turn"]) + " begins";
                chinese = "第" + to_string(event["turn"]) + "回合开始";
            }
        }
        // Only this phrase is fixed; the rest of the hint is free.
        EXPECT_THAT(text("Ehint" + to_string(stage)), testing::HasSubstr(english));
        EXPECT_THAT(text("hint" + to_string(stage)), testing::HasSubstr(chinese));
    }
}

}  // namespace
