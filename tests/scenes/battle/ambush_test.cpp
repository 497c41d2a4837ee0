#include <array>
#include <map>

#include <gmock/gmock.h>

#include "battle_fixture.h"
#include "logic/help.h"
#include "play/goals.h"

namespace {

using testing::Contains;
using testing::Key;

constexpr int kWoolFair = 12;
// Where the raiders of the wool fair may come in: by the west or east lane, and over the west or east corner.
constexpr std::array kBackWays{1322, 1359, 1483, 1518};

class AmbushTest : public testing::Test {
protected:
    AmbushTest() {
        GameLogic::resetState();
        GameLogic::clearGameData();
        GameLogic::set_SN(kWoolFair);
        GameLogic::set_TN(1);
    }
    ~AmbushTest() override { GameLogic::resetState(); }
};

// One who has played the stage before knows every way the raiders may take, whichever was drawn this time; and
// remembering draws nothing that the game would have drawn, nor changes the stage.
TEST_F(AmbushTest, ForeseesEveryWayThatTheDrawMayGiveAndLeavesTheGameAsItWas) {
    for (const long seed : {1, 2, 3, 4, 5, 6}) {
        Help::setRand(seed);
        GameLogic::copyStageData(kWoolFair);
        const auto commanders = game().stageCmds;
        const auto events = game().stageEvents;

        const std::map<int, int> ambushes = play::Goals::read().ambushes;
        for (const int tile : kBackWays) EXPECT_THAT(ambushes, Contains(Key(tile))) << "seed " << seed;
        EXPECT_EQ(game().stageCmds, commanders);
        EXPECT_EQ(game().stageEvents, events);
        const int next = Help::getRand(0, Help::kRandMax);
        Help::setRand(seed);
        GameLogic::copyStageData(kWoolFair);
        EXPECT_EQ(Help::getRand(0, Help::kRandMax), next) << "seed " << seed;
    }
}

// Those who have entered are seen where they stand.
TEST_F(AmbushTest, ForgetsTheWaysOfThoseWhoHaveEntered) {
    constexpr GameEffect::BoardSize kFair{42, 48};
    game().terrain.assign(kFair.width * kFair.height + 1, TERRAIN_GRASS);
    Help::setRand(1);
    GameLogic::copyStageData(kWoolFair);
    for (const auto& [key, commander] : game().stageCmds) {
        if (commander["fac"] != FACTION_ENEMY || commander["turn"] == 0) continue;
        Record record = commander;
        TroopTable troops;
        ASSERT_NE(GameLogic::initArmy(kFair.width, kFair.height, game().terrain, key, record, troops), -1);
    }
    EXPECT_THAT(play::Goals::read().ambushes, testing::IsEmpty());
}

}  // namespace
