#include <csignal>
#include <random>
#include <ranges>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/store.h"
#include "logic/help.h"
#include "trials.h"

namespace {

/// All that the rest of the battle depends on, a line for each thing.
std::string describeBattle() {
    const GameLogic& game = *GameLogic::getInstance();
    std::ostringstream text;
    const auto list = [&](const auto& title, auto&& numbers) {
        text << title << ':';
        for (const int number : numbers) text << ' ' << number;
        text << '\n';
    };
    list("stage, turn, gold, next tag", std::array{game.stageNo, game.turnNo, game.gold, game.nextTag});
    for (const auto& [tile, tag] : game.tileUnit) {
        list(tile, GameLogic::unit(tag));
        list("troops", GameLogic::troopPosByTag(tag));
    }
    for (const auto& [id, event] : game.stageEvents) list(id, std::array{event["done"]});
    for (const auto& [key, tag] : game.stageCmdTags) list(key, std::array{tag});
    for (const int kind : {KIND_WEAPON, KIND_ARMOR, KIND_ORNAMENT})
        list("items", GameLogic::getInventory(kind) | std::views::values);
    list("exits", game.evaTiles);
    list("terrain", game.terrain);
    return text.str();
}

/// The battle now, and after one more turn with known dice.
std::string describeBattleAndNextTurn(play::Driver& driver) {
    const std::string now = describeBattle();
    // Hint stars draw numbers at moments that depend on how long the scene has been up.
    GameLogic::getInstance()->trsTiles.clear();
    Help::setRand(7);
    passTurn(driver);
    return now + "A turn later\n" + describeBattle();
}

class SuspendedBattle : public testing::TestWithParam<int> {};

TEST_P(SuspendedBattle, GoesOnAlikeInAFreshProcess) {
    const support::TempDir data;
    const play::Driver::Options options{.storeFile = data.path() / "store.json"};
    const auto playAndSuspend = [&] {
        play::Driver driver(options);
        enterBattle(driver, GetParam());
        if (!passTurn(driver) || !passTurn(driver)) _exit(1);
        suspend(driver);
        if (!engine::Store::getInstance().finish()) _exit(1);
        data.write("expected", describeBattleAndNextTurn(driver));
        _exit(0);
    };
    ASSERT_EXIT(playAndSuspend(), testing::ExitedWithCode(0), "");

    play::Driver driver(options);
    driver.load(kContinueSlot);
    ASSERT_TRUE(driver.waitForPlayer());
    EXPECT_EQ(describeBattleAndNextTurn(driver), engine::readFile(data.path() / "expected"));
}

INSTANTIATE_TEST_SUITE_P(Stage, SuspendedBattle, testing::Values(1, 2, 4), testing::PrintToStringParamName());

/// Each save has as many swords as its gold tells, so a mixture of two saves would show. The store writes it in the
/// background, as the game's own saves are.
void saveNumber(int slot, int number) {
    GameLogic::newGame(false, false);
    GameLogic::set_G(number);
    for (int sword = 0; sword < number % 40; ++sword)
        GameLogic::set_mis_data(GameLogic::getInstance()->wpItems, WEAPON_GREAT_SWORD);
    GameLogic::putGame(slot, false);
}

TEST(KilledWhileSaving, LosesNoSlot) {
    const support::TempDir data;
    const auto file = data.path() / "store.json";
    support::resetEngine(support::packDir(), file);
    std::map<int, int> newest;
    for (int slot = kContinueSlot + 1; slot <= kLastSlot; ++slot) saveNumber(slot, newest[slot] = 1);

    std::minstd_rand random(1);
    for (int kill = 1; kill <= trials(200); ++kill) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int count = 0; saver == 0; ++count) {
            saveNumber(kLastSlot - (kill + count) % 4, kill * 10'000 + count);
            if (count > 0) continue;
            if (!engine::Store::getInstance().finish()) _exit(1);
            close(saved[1]);
        }
        // The clock starts once the saver's first save is known to be on disk.
        close(saved[1]);
        char nothing = 0;
        ASSERT_EQ(read(saved[0], &nothing, 1), 0);
        close(saved[0]);
        usleep(random() % 30'000);
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        engine::Store::getInstance().open(file);
        ASSERT_FALSE(std::filesystem::exists(engine::temporaryOf(file))) << "a write cut short is cleared";
        for (auto& [slot, number] : newest) {
            ASSERT_TRUE(GameLogic::loadGame(slot, false)) << "slot " << slot << " after kill " << kill;
            ASSERT_GE(GameLogic::get_G(), std::exchange(number, GameLogic::get_G()));
            ASSERT_EQ(GameLogic::getInstance()->wpItems.size(), number % 40);
        }
        ASSERT_GE(newest[kLastSlot - kill % 4], kill * 10'000);
    }
    support::resetEngine({});
}

}  // namespace
