#pragma once

#include <cstdlib>

#include "logic/game_logic.h"
#include "play/driver.h"

/// The full number of trials with QUORVALENT_LONG set, and else a sample.
inline int trials(int full) {
    return std::getenv("QUORVALENT_LONG") ? full : std::max(full / 20, 1);
}

/// From the launch to the first turn of a stage, with the two commanders of a new game and a few troops.
inline void enterBattle(play::Driver& driver, int stage) {
    driver.skipOpening();
    GameLogic::newGame(false, true);
    GameLogic::set_SN(stage);
    for (int troop = 0; troop < 3; ++troop) GameLogic::getInstance()->mercs.emplace(0, MercRecord{{"num", 1}});
    GameLogic::saveGame(kLastSlot, false);
    driver.load(kLastSlot);
    driver.explore();
    driver.beginBattle();
}

/// Returns false when the player's next turn does not come because the battle has ended, or a class is to be chosen.
inline bool passTurn(play::Driver& driver) {
    driver.tap("sysMenu/turn");
    driver.answer(true);
    return driver.waitForPlayer();
}

inline void suspend(play::Driver& driver) {
    driver.tap("sysMenu/save");
    driver.answer(true);
}
