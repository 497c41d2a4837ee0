#pragma once

#include <set>
#include <string>

#include "play/driver.h"

namespace play {

/// Looks at the game between frames, and throws std::runtime_error when the board is corrupt or a battle stands still.
class Watchdog {
public:
    void watch(const Driver& driver, float seconds);

    /// Over all launches of the game.
    const std::set<std::string>& missedAssets() const { return missed_; }

private:
    void checkProgress(const Driver& driver);

    std::set<std::string> missed_;
    float sinceLook_ = 0;
    float sinceChange_ = 0;
    size_t fingerprint_ = 0;
};

}  // namespace play
