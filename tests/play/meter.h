#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/driver.h"

namespace play {

/// Steps the director, and times the steps in which the battle's main loop ticks. It counts the thread's processor
/// time, which a busy machine does not inflate.
class TickMeter {
public:
    void step(const Driver& driver, float seconds);

    /// Such as "2.1 ms (stage 22, turn 3)".
    std::string slowestTick() const;
    /// The ones that come after it, slowest first, such as "2.0 ms (stage 21, turn 9), 1.9 ms (stage 3, turn 1)".
    std::string nextSlowestTicks() const;

private:
    struct Tick {
        double milliseconds = 0;
        int stage = 0;
        int turn = 0;
    };

    void follow(engine::Node& layer);
    void record(const Tick& tick);
    static std::string describe(const Tick& tick);

    std::weak_ptr<engine::Node> followed_;
    bool hasTicked_ = false;
    /// The slowest few, slowest first.
    std::vector<Tick> slowest_;
};

/// The memory of this process, in MiB.
long residentMemory();
long peakMemory();

}  // namespace play
