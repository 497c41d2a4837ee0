#pragma once

#include <gmock/gmock.h>

#include "engine/io/store.h"
#include "logic/game_logic.h"
#include "play/driver.h"

/// A new campaign on "Easy" at its first preparation screen, with a store on disk.
class FrontFixture : public testing::Test {
protected:
    FrontFixture() { driver.startCampaign(); }

    /// Whether the refusal has sounded since the last time of asking.
    bool refused() { return std::ranges::count(std::exchange(driver.sounds(), {}), "sound/ban.ogg") > 0; }

    support::TempDir data;
    std::filesystem::path storeFile = data.path() / "store.json";
    play::Driver driver{{.storeFile = storeFile}};
    GameLogic& game = *GameLogic::getInstance();
    engine::Store& store = engine::Store::getInstance();
};
