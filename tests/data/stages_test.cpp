/*
 * Loads the stages one by one and checks that their scripts name only what exists, that the steps
 * can be reached and that the battle can be won and lost. copyStageData fills the tables of the
 * GameLogic singleton, which all tests share, so a test must load its stage before it reads them;
 * the fixture does this in SetUp. Steps of turns and of events lie in one table, told apart by
 * their ids, and turnBase and scriptBase compute where a block of them begins. The StageLoader
 * tests load stages themselves, to see what a load leaves behind and what it draws at random.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "logic/game_logic.h"
#include "logic/help.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Music is numbered from 1 and sound from 0, so the last valid numbers are 30 and 66.
constexpr int kMusicCount = 30;
constexpr int kLastSound = 66;

// Harmless oddities: a step numbered 0, which is never queued, and the entry of a commander who does not exist.
constexpr int kUnplayedStep = 6000800;
// By the numbering used below this is 14 * 10000 + 0 * 100 + 11, step 11 of the opening of stage
// 14. The step above is 6 * 1000000 + 8 * 100, step 0 of event 8 in stage 6.
constexpr int kEntryOfNobody = 140011;

GameLogic& game() {
    return *GameLogic::getInstance();
}

// An unknown kind counts as no item, so a script that gives one fails its check.
bool isItem(int kind, int item) {
    switch (kind) {
        case KIND_WEAPON: return game().weaponData.contains(item);
        case KIND_ARMOR: return game().armorData.contains(item);
        case KIND_ORNAMENT: return game().ornamentData.contains(item);
        default: return false;
    }
}

// The caster of an effect shown by a script, or none.
bool isCaster(int role) {
    return role == -1 || game().roleNames.contains(role);
}

class StageScript : public testing::TestWithParam<int> {
protected:
    // The seed comes before the load because loading some stages draws random numbers. With the
    // stage as seed, a failure can be repeated.
    void SetUp() override {
        Help::setRand(GetParam());
        GameLogic::copyStageData(GetParam());
    }

    // Stage 3, turn 2 gives 30200, and its steps are 30201 to 30299. Turn 0 is the opening.
    static int turnBase(int turn) { return GetParam() * 10000 + turn * 100; }
    // Stage 3 and an event with sn 4 give 3000400. Turn ids stay below a million while stages have
    // at most two digits, so the two kinds of block cannot meet.
    static int scriptBase(const StageEvent& event) { return GetParam() * 1000000 + event["sn"] * 100; }

    // Takes the 99 ids after base and leaves out base itself, so a step numbered 0 is not
    // returned. Callers rely on the steps coming in the order of their ids: they take the last one
    // as the end of a script and expect an entrance before a line. A block without steps gives an
    // empty vector.
    static std::vector<ProcStep> stepsFrom(int base) {
        std::vector<ProcStep> steps;
        for (const auto& [id, step] : game().stageProcs) {
            if (id > base && id < base + 100) steps.push_back(step);
        }
        return steps;
    }

    // The type decides what num means: the key of a commander in this stage, or else a role.
    static bool exists(const Record& naming) {
        const int num = naming["num"];
        return naming["type"] == REF_STAGE ? game().stageCmds.contains(num) : game().roleNames.contains(num);
    }
};

// The same fixture under a second name, so that these tests can run over a narrower range. The
// ending's cast has commanders but no steps or events, and would fail them.
class CampaignScript : public StageScript {};

TEST_P(StageScript, ArmiesComeFromTheCatalogues) {
    ASSERT_FALSE(game().stageCmds.empty());
    for (const auto& [key, commander] : game().stageCmds) {
        SCOPED_TRACE("commander " + std::to_string(key));
        EXPECT_TRUE(game().cmdData.contains(commander["num"]));
        EXPECT_TRUE(commander["role"] == ROLE_GENERIC || game().roleNames.contains(commander["role"]));
        EXPECT_THAT(commander["lv"], AllOf(Ge(1), Le(kMaxLevel)));
        EXPECT_GT(commander["gid"], 0);
        // Only the orders to guard and to march need a target; with any other order it may be
        // missing.
        EXPECT_TRUE(commander["target"] > 0 || !isOneOf(commander["order"], OBJECTIVE_GUARD, OBJECTIVE_MARCH));
        // Three values pass: no weapon, the wp of the commander's own class, or an item of the
        // weapon table.
        EXPECT_TRUE(isOneOf(commander["wp"], ITEM_NONE, game().cmdData.at(commander["num"]).wp) ||
                    isItem(KIND_WEAPON, commander["wp"]));
        EXPECT_TRUE(commander["ar"] == ITEM_NONE || isItem(KIND_ARMOR, commander["ar"]));
        EXPECT_TRUE(commander["om"] == ITEM_NONE || isItem(KIND_ORNAMENT, commander["om"]));
        // Troops are filed under the key of their commander, so the count is the number he leads.
        EXPECT_LE(game().stageTroops.count(key), kMaxTroops);
    }
    for (const auto& [key, troop] : game().stageTroops) EXPECT_TRUE(game().troopData.contains(troop["num"])) << key;
}

TEST_P(CampaignScript, StepsAndEventsNameWhatExists) {
    for (const auto& [id, step] : game().stageProcs) {
        SCOPED_TRACE("step " + std::to_string(id));
        EXPECT_TRUE(!step.has("type") || exists(step) || id == kEntryOfNobody);
        switch (step["action"]) {
            case PROC_PLAY_BGM: EXPECT_THAT(step["sn"], AllOf(Ge(1), Le(kMusicCount))); break;
            case PROC_PLAY_SOUND: EXPECT_THAT(step["sn"], AllOf(Ge(0), Le(kLastSound))); break;
            case PROC_SHOW_MAGIC:
                EXPECT_THAT(step["magic"], AllOf(Ge(0), Le(SPELL_SCRIPT_EFFECT)));
                EXPECT_TRUE(step.has("role") && isCaster(step["role"]));
                break;
            case PROC_GIVE_ITEM: EXPECT_TRUE(isItem(step["itemType"], step["itemNum"])); break;
            case PROC_CLOSE_EVENT: EXPECT_TRUE(game().stageEvents.contains(step["sn"])); break;
            default: break;
        }
    }
    for (const auto& [id, event] : game().stageEvents) {
        SCOPED_TRACE("event " + std::to_string(id));
        // Event 1 of stage 3 has the id 301. Keeping to 1 to 99 stops an event from sliding into
        // the ids of the next stage.
        EXPECT_THAT(id - GetParam() * 100, AllOf(Ge(1), Le(99)));
        EXPECT_TRUE(!event.has("type") || exists(event));
        for (const char* role : {"role1", "role2"}) {
            EXPECT_TRUE(!event.has(role) || game().roleNames.contains(event[role]));
        }
        EXPECT_FALSE(stepsFrom(scriptBase(event)).empty());
    }
}

TEST_P(CampaignScript, EveryStepCanPlayAndEveryCommanderEnters) {
    // Holds the start of each block of ids that can be played: the opening, turns 2 to 99 and the
    // scripts of the events. Turn 1 is absent, so a step filed under it fails below.
    std::set<int> played{turnBase(0)};
    for (int turn = 2; turn < 100; ++turn) played.insert(turnBase(turn));
    for (const auto& [id, event] : game().stageEvents) played.insert(scriptBase(event));

    std::set<int> entered;
    for (const auto& [id, step] : game().stageProcs) {
        // Rounding down to the hundred gives the block: step 30205 belongs to 30200.
        EXPECT_TRUE((id % 100 != 0 && played.contains(id - id % 100)) || id == kUnplayedStep) << "step " << id;
        if (step["action"] == PROC_ENTER && step["type"] == REF_STAGE) entered.insert(step["num"]);
    }
    for (const auto& [key, commander] : game().stageCmds) EXPECT_TRUE(entered.contains(key)) << "commander " << key;
}

// The opening plays on an empty board, and the line of a speaker who is not there yet would be skipped.
TEST_P(CampaignScript, OpeningSpeakersEnterBeforeTheySpeak) {
    std::set<int> present;
    for (const ProcStep& step : stepsFrom(turnBase(0))) {
        const int role = step["type"] == REF_STAGE ? Help::lookUp(game().stageCmds, step["num"])["role"] : step["num"];
        // A script may name a speaker by role in one step and by stage key in another. A named
        // role stands for both; commanders without one are told apart by num.
        const int who = isNamedRole(role) ? role : step["num"];
        // The entrance is noted before dialogue is looked at, in the order of the steps, so a
        // speaker who enters only after his line is not yet present.
        if (step["action"] == PROC_ENTER) present.insert(who);
        if (step["action"] != PROC_DIALOG || step["init"] != 0) continue;
        EXPECT_TRUE(present.contains(who)) << "line " << step["dialog"];
    }
}

TEST_P(CampaignScript, StartsAndCanBeWonAndLost) {
    const std::vector<ProcStep> opening = stepsFrom(turnBase(0));
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening.back()["action"], PROC_BATTLE_START);

    const int onwards = GetParam() == kLastStage ? PROC_ENDING : PROC_NEXT_STAGE;
    std::set<int> lastActions;
    for (const auto& [id, event] : game().stageEvents) {
        const std::vector<ProcStep> steps = stepsFrom(scriptBase(event));
        // Must stop here on an empty script, since back() on an empty vector is undefined.
        ASSERT_FALSE(steps.empty());
        const bool wins = std::ranges::any_of(steps, [](const auto& step) { return step["action"] == PROC_VICTORY; });
        // Works both ways: a script with a victory must end by leading onwards, and one without
        // must not.
        EXPECT_EQ(wins, steps.back()["action"] == onwards) << "event " << id;
        lastActions.insert(steps.back()["action"]);
    }
    // At least one event has to win the stage and another has to lose it, or the battle could not
    // end both ways.
    EXPECT_TRUE(lastActions.contains(onwards));
    EXPECT_TRUE(lastActions.contains(PROC_DEFEAT));
}

TEST_P(CampaignScript, EveryHintStarHidesSomething) {
    for (const int tile : Help::lookUp(game().trsTiles, GetParam())) {
        // A star is justified if an event of the stage has this tile as its gid.
        const auto waitsThere = [tile](const auto& entry) { return entry.second["gid"] == tile; };
        EXPECT_TRUE(std::ranges::any_of(game().stageEvents, waitsThere)) << "tile " << tile;
    }
}

// The ending's cast is filed as the commanders of a stage of its own.
INSTANTIATE_TEST_SUITE_P(AllStages, StageScript, testing::Range(kEndingCast, kLastStage + 1));
// Range leaves out its end, hence the + 1 to include the last stage.
INSTANTIATE_TEST_SUITE_P(AllStages, CampaignScript, testing::Range(kFirstStage, kLastStage + 1));

// The last stage fills the tables first, so anything not cleared by the second load would show. A
// number past either end must leave all four empty, while the ending's cast brings commanders and
// nothing else.
TEST(StageLoader, LeavesNothingOfTheScriptBefore) {
    for (const int stage : {kLastStage + 1, kEndingCast - 1, kEndingCast}) {
        GameLogic::copyStageData(kLastStage);
        GameLogic::copyStageData(stage);
        EXPECT_EQ(game().stageCmds.empty(), stage != kEndingCast);
        EXPECT_TRUE(game().stageTroops.empty() && game().stageProcs.empty() && game().stageEvents.empty());
    }
}

TEST(StageLoader, StandsTheEndingCastOnTheirKeys) {
    GameLogic::copyStageData(kEndingCast);
    for (const auto& [key, fighter] : game().stageCmds) {
        EXPECT_EQ(fighter["gid"], key);
        // Keys go in tens, and the fighters of a ten share the role of its first: for key 23 that
        // is 23 - 3 + 1 = 21.
        EXPECT_EQ(fighter["role"], game().stageCmds.at(key - key % 10 + 1)["role"]);
    }
}

TEST(StageLoader, DrawsAnewOnlyInTheRandomStages) {
    Help::setRand(1);
    std::set<int> varying;
    for (int stage = kOpeningStage; stage <= kLastStage; ++stage) {
        GameLogic::copyStageData(stage);
        // These are copies, as the loads that follow overwrite the shared tables.
        const auto commanders = game().stageCmds;
        const auto events = game().stageEvents;
        // One differing load out of eight marks the stage as random. A random stage could in
        // principle draw the same eight times; the fixed seed above keeps the outcome from
        // changing between runs.
        for (int load = 0; load < 8; ++load) {
            GameLogic::copyStageData(stage);
            if (game().stageCmds != commanders || game().stageEvents != events) varying.insert(stage);
        }
    }
    EXPECT_THAT(varying, testing::ElementsAre(10, 12, 14, 17, 23, 25));
}

TEST(StageLoader, NeverDrawsOneTileTwiceForAWave) {
    struct Wave {
        int stage, firstKey, lastKey;
    };
    Help::setRand(1);
    // The two waves of stage 17 are checked apart, so a tile may occur in both but not twice
    // within one.
    for (const auto [stage, firstKey, lastKey] : {Wave{17, 1, 4}, Wave{17, 5, 16}, Wave{23, 19, 23}}) {
        for (int load = 0; load < 8; ++load) {
            GameLogic::copyStageData(stage);
            std::set<int> tiles;
            for (int key = firstKey; key <= lastKey; ++key) {
                // insert reports false for a tile that is already in the set, which is how a
                // double draw is found.
                EXPECT_TRUE(tiles.insert(game().stageCmds.at(key)["gid"]).second) << "stage " << stage;
            }
        }
    }
}

}  // namespace
