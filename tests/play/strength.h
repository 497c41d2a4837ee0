#pragma once

#include <map>

namespace play {

/// Raises the attack, defence and hit points of the player's own units, and nothing else.
class Strength {
public:
    /// Called after every frame, because units enter, change class and lose their statuses at any time.
    void apply();

private:
    std::map<int, int> hitPoints_;  ///< by tag, as they were a frame ago
    int turn_ = 0;
};

}  // namespace play
