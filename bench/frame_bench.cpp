#include <benchmark/benchmark.h>

#include "engine/platform/font.h"
#include "engine/scene/scene.h"
#include "logic/game_logic.h"
#include "play/driver.h"

using engine::Director;

namespace {

constexpr int kMostCrowdedStage = 22;

int unitsAround(int centre, const engine::TileMap& map) {
    constexpr int kAboutAScreen = 6;
    return std::ssize(
        GameLogic::getRangeTile(map.columns(), map.rows(), centre, kAboutAScreen, GameLogic::kOccupiedTiles));
}

/// The first turn of the stage with the most units, looking at the thickest of them, with all panels open.
void enterCrowd(play::Driver& driver, benchmark::State& state) {
    GameLogic& game = *GameLogic::getInstance();
    driver.skipOpening();
    GameLogic::newGame(false, true);
    GameLogic::set_SN(kMostCrowdedStage);
    for (int key = 2; key < 10; ++key) (game.roster[key] = game.roster[0]).set("role", ROLE_ELWIN + key);
    for (int troop = 0; troop < 60; ++troop) game.mercs.emplace(troop % 10, MercRecord{{"num", 1}});
    GameLogic::saveGame(kLastSlot, false);
    driver.load(kLastSlot);
    driver.explore();
    driver.beginBattle();

    const auto crowd = [&](const auto& entry) { return unitsAround(entry.first, driver.map()); };
    driver.tapTile(std::ranges::max_element(game.tileUnit, {}, crowd)->first);
    support::wait(1);
    support::screenshot("crowd");
    state.counters["units"] = static_cast<double>(game.tileUnit.size());
}

void FrameUpdate(benchmark::State& state) {
    play::Driver driver;
    enterCrowd(driver, state);
    for (auto _ : state) support::wait();
}
BENCHMARK(FrameUpdate)->Unit(benchmark::kMillisecond);

/// The map moves, so that every frame is drawn in full.
void FrameDrawnInFull(benchmark::State& state) {
    play::Driver driver;
    enterCrowd(driver, state);
    float step = 1;
    for (auto _ : state) {
        driver.map().setPosition(driver.map().position() + engine::Point{step = -step, 0});
        Director::getInstance().draw();
    }
}
BENCHMARK(FrameDrawnInFull)->Unit(benchmark::kMillisecond);

/// Updating, and drawing what changed, while the player thinks.
void FrameWhileWaiting(benchmark::State& state) {
    play::Driver driver;
    enterCrowd(driver, state);
    for (auto _ : state) {
        support::wait();
        Director::getInstance().draw();
    }
}
BENCHMARK(FrameWhileWaiting)->Unit(benchmark::kMillisecond);

/// The whole screen shakes, as in a cataclysm, while the battle under it goes on: updating, and drawing the whole
/// screen distorted.
void FrameWhileShaking(benchmark::State& state) {
    play::Driver driver;
    enterCrowd(driver, state);
    auto& grid = dynamic_cast<engine::GridNode&>(*driver.map().parent());
    unsigned seed = 0;
    for (auto _ : state) {
        support::wait();
        grid.setShake(engine::GridShake{10, 10, 5, ++seed});
        Director::getInstance().draw();
    }
}
BENCHMARK(FrameWhileShaking)->Unit(benchmark::kMillisecond);

/// Lines of text that have not been shown before, as the first frame of a screen of lists renders them, in the two
/// fonts of the game's texts.
void NewLinesOfText(benchmark::State& state) {
    constexpr int kLinesOnAScreen = 40;
    play::Driver driver;
    const auto fonts = {engine::Font::outline(GameLogic::fontName, 20),
                        engine::Font::outline(engine::Font::kDefaultFile, 20)};
    long round = 0;
    for (auto _ : state) {
        for (int line = 0; line < kLinesOnAScreen; ++line) {
            for (const auto& font : fonts) {
                benchmark::DoNotOptimize(
                    font->render("Hired " + std::to_string(round++) + " lancers, 120 gold", {1, 1}));
            }
        }
        engine::Font::trimCache();
    }
}
BENCHMARK(NewLinesOfText)->Unit(benchmark::kMillisecond);

}  // namespace
