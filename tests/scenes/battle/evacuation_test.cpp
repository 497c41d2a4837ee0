// The stages in which the army gets away by an exit: leaving wins them, and the falls that they name lose them.

#include <algorithm>
#include <map>
#include <ostream>
#include <ranges>
#include <vector>

#include "battle_fixture.h"

namespace {

using play::Screen;

constexpr int kStepsPerScript = 100;

struct Evacuation {
    int stage;
    std::vector<int> losing;  ///< characters whose fall loses the stage
    int spared;               ///< one whose fall it survives
};

void PrintTo(const Evacuation& each, std::ostream* out) {
    *out << "stage " << each.stage;
}

class EvacuationTest : public BattleTest, public testing::WithParamInterface<Evacuation> {
protected:
    /// The first turn of the stage, with every character of the army who has a way out.
    void begin() {
        const int stage = GetParam().stage;
        GameLogic::newGame(false, true);
        GameLogic::set_SN(stage);
        GameLogic::copyStageData(stage);
        RosterRecord recruit = game().roster.at(0);
        const int team = GameLogic::getStageInfo(stage).team;
        recruit.set("team", team == StageInfo::kBothTeams ? 0 : team);
        game().roster.clear();
        exitTiles = exits();
        for (const int role : std::views::keys(exitTiles)) {
            if (std::ranges::none_of(std::views::values(game().stageCmds),
                                     [role](const StageCmd& commander) { return commander["role"] == role; })) {
                game().roster[static_cast<int>(game().roster.size())] = recruit;
                game().roster.rbegin()->second.set("role", role);
            }
        }
        ASSERT_TRUE(GameLogic::loadTerrain(stage));
        engine::Director::getInstance().replaceScene(StageScene::createScene());
        driver.explore();
        driver.beginBattle();
    }

    /// From character to the tile by which it leaves the map.
    static std::map<int, int> exits() {
        std::map<int, int> tiles;
        for (const auto& [id, event] : game().stageEvents) {
            const auto step =
                game().stageProcs.find(GetParam().stage * StageScene::kEventScript + event["sn"] * kStepsPerScript + 1);
            if (event["action"] != EV_REACH || event["type"] != REF_ROLE || step == game().stageProcs.end()) continue;
            if (step->second["action"] == PROC_LEAVE && step->second["num"] == event["num"]) {
                tiles[event["num"]] = event["gid"];
            }
        }
        return tiles;
    }

    /// The commanders of the player's side on the map.
    static std::vector<int> army() {
        std::vector<int> tags;
        for (const int tag : game().cmdTags) {
            if (GameLogic::pty(tag, PROP_OFAC) == FACTION_PLAYER && battle::isStanding(tag)) tags.push_back(tag);
        }
        return tags;
    }

    /// Walks the commander to its exit and waits until it has left.
    void leave(int tag) {
        const int role = field(tag, PROP_ROLE);
        ASSERT_TRUE(exitTiles.contains(role)) << "character " << role << " has no way out";
        const int exit = exitTiles.at(role);
        // A foe who stands in the way is struck down.
        if (!GameLogic::isTileEpt(exit)) field(GameLogic::getTag(exit), PROP_HP) = 0;
        ASSERT_TRUE(waitUntil([exit] { return GameLogic::isTileEpt(exit); }));
        StageScene::moveSprite(driver.layer(), tag, tileOf(tag), exit, OP_IDLE, 0);
        ASSERT_TRUE(waitUntil([&] { return !sprite(tag); })) << "character " << role;
        driver.waitForPlayer();
    }

    void leaveAllBut(int kept) {
        for (const int tag : army()) {
            if (tag != kept) leave(tag);
        }
    }

    void fall(int role) {
        const int tag = battle::findCharacter(role);
        ASSERT_TRUE(battle::isStanding(tag)) << "character " << role;
        field(tag, PROP_HP) = 0;
    }

    /// The screen that the battle ends on.
    Screen outcome() {
        waitUntil([&] { return driver.screen() == Screen::Title || driver.screen() == Screen::Slots; });
        return driver.screen();
    }

    std::map<int, int> exitTiles;
};

TEST_P(EvacuationTest, NamedFallOfTheLastOnTheMapLosesTheStage) {
    for (const int role : GetParam().losing) {
        SCOPED_TRACE("character " + std::to_string(role));
        begin();
        leaveAllBut(battle::findCharacter(role));
        fall(role);
        EXPECT_EQ(outcome(), Screen::Title);
        EXPECT_EQ(GameLogic::get_SN(), GetParam().stage);
    }
}

TEST_P(EvacuationTest, ArmyThatLeavesWinsAlsoAfterAFallThatIsSpared) {
    for (const bool spare : {false, true}) {
        SCOPED_TRACE(spare ? "after a fall" : "all of it");
        begin();
        if (spare) {
            fall(GetParam().spared);
            ASSERT_TRUE(driver.waitForPlayer());
        }
        leaveAllBut(battle::kNone);
        EXPECT_EQ(outcome(), Screen::Slots);
        EXPECT_EQ(GameLogic::get_SN(), GetParam().stage + 1);
    }
}

const Evacuation kEvacuations[] = {
    {2, {ROLE_ELWIN, ROLE_RIANA}, ROLE_HEIN},
    {5, {ROLE_ELWIN, ROLE_SHERRY, ROLE_RIANA}, ROLE_HEIN},
    {6, {ROLE_ELWIN, ROLE_SHERRY}, ROLE_HEIN},
    {8, {ROLE_ELWIN, ROLE_SHERRY}, ROLE_HEIN},
    {11, {ROLE_JESSICA, ROLE_SHERRY}, ROLE_SCOTT},
    {14, {ROLE_ELWIN}, ROLE_HEIN},
    {19, {ROLE_SHERRY}, ROLE_SCOTT},
};

INSTANTIATE_TEST_SUITE_P(EveryExit, EvacuationTest, testing::ValuesIn(kEvacuations),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
