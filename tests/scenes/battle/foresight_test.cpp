#include <map>
#include <vector>

#include <gmock/gmock.h>

#include "battle_fixture.h"
#include "logic/help.h"
#include "play/appraisal.h"
#include "play/goals.h"

namespace {

using testing::Contains;
using testing::Key;

constexpr int kWoolFair = 12;

class AmbushTest : public testing::Test {
protected:
    AmbushTest() {
        GameLogic::resetState();
        GameLogic::clearGameData();
        GameLogic::set_TN(1);
    }
    ~AmbushTest() override { GameLogic::resetState(); }

    static void load(int stage, long seed) {
        GameLogic::set_SN(stage);
        Help::setRand(seed);
        GameLogic::copyStageData(stage);
    }
};

// One who has played a stage before knows every way by which its armies may come, whichever was drawn this time,
// and when they come; and remembering draws nothing that the game would have drawn, nor changes the stage.
TEST_F(AmbushTest, ForeseesEveryWayThatTheDrawMayGiveAndLeavesTheGameAsItWas) {
    struct Case {
        int stage;
        std::vector<int> ways;
    };
    const std::vector<Case> cases{
        // Vargas on turn 3; by the west or east lane on turn 4, and over the west or east corner on turn 5.
        {kWoolFair, {103, 1322, 1359, 1483, 1518}},
        // The rafts: three approaches on each side, all taken on turn 2.
        {17, {1079, 1199, 1319, 1042, 1162, 1282, 61, 58, 64, 1860, 1857, 1863}},
    };
    for (const Case& each : cases) {
        for (const long seed : {1, 2, 3, 4}) {
            load(each.stage, seed);
            const auto commanders = game().stageCmds;
            const auto events = game().stageEvents;

            const std::map<int, int> ambushes = play::Goals::read().ambushes;
            for (const int tile : each.ways) {
                EXPECT_THAT(ambushes, Contains(Key(tile))) << "stage " << each.stage << ", seed " << seed;
            }
            EXPECT_EQ(ambushes.size(), each.ways.size());
            EXPECT_EQ(game().stageCmds, commanders);
            EXPECT_EQ(game().stageEvents, events);
            const int next = Help::getRand(0, Help::kRandMax);
            load(each.stage, seed);
            EXPECT_EQ(Help::getRand(0, Help::kRandMax), next) << "stage " << each.stage << ", seed " << seed;
        }
    }
}

// Those who have entered are seen where they stand.
TEST_F(AmbushTest, ForgetsTheWaysOfThoseWhoHaveEntered) {
    constexpr GameEffect::BoardSize kFair{42, 48};
    game().terrain.assign(kFair.width * kFair.height + 1, TERRAIN_GRASS);
    load(kWoolFair, 1);
    for (const auto& [key, commander] : game().stageCmds) {
        if (commander["fac"] != FACTION_ENEMY || commander["turn"] == 0) continue;
        Record record = commander;
        TroopTable troops;
        ASSERT_NE(GameLogic::initArmy(kFair.width, kFair.height, game().terrain, key, record, troops), -1);
    }
    EXPECT_THAT(play::Goals::read().ambushes, testing::IsEmpty());
}

// A battle is lost at the start of the turn that the stage sets, unless that turn wins it.
TEST_F(AmbushTest, ReadsTheTurnThatLosesTheBattle) {
    struct Case {
        int stage;
        int deadline;
        bool holdOut;
    };
    for (const Case& each : std::vector<Case>{{4, 41, false}, {5, 21, false}, {3, 0, true}, {kWoolFair, 0, true}}) {
        load(each.stage, 1);
        const play::Goals goals = play::Goals::read();
        EXPECT_EQ(goals.deadline, each.deadline) << "stage " << each.stage;
        EXPECT_EQ(goals.holdOut, each.holdOut) << "stage " << each.stage;
    }
}

// The vault of the last stage sends up its waves in an order drawn anew each time; what the player fears of them does
// not hang on the draw.
TEST_F(AmbushTest, ThreatOfTheStageIsTheSameWhateverItsDraw) {
    constexpr int kVault = 25;
    const UnitRecord knight = GameLogic::createCMD(
        Record{{"num", CLASS_KNIGHT_ERRANT}, {"lv", 5}, {"wp", ITEM_NONE}, {"ar", ITEM_NONE}, {"om", ITEM_NONE}});
    load(kVault, 1);
    const float harm = play::Threat::ofStage().harmTo(knight);
    EXPECT_GT(harm, 0);
    for (const long seed : {2, 3, 4}) {
        load(kVault, seed);
        EXPECT_FLOAT_EQ(play::Threat::ofStage().harmTo(knight), harm) << "seed " << seed;
    }
}

}  // namespace
