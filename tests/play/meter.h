#pragma once

#include <memory>
#include <string>

#include "play/driver.h"

namespace play {

/// Steps the director, and times the steps in which the battle's main loop ticks. It counts the thread's processor
/// time, which a busy machine does not inflate.
class TickMeter {
public:
    void step(const Driver& driver, float seconds);

    /// Such as "2.1 ms (stage 22, turn 3)".
    std::string slowestTick() const;

private:
    void follow(engine::Node& layer);

    std::weak_ptr<engine::Node> followed_;
    bool hasTicked_ = false;
    double slowestMilliseconds_ = 0;
    int stage_ = 0;
    int turn_ = 0;
};

/// The memory of this process, in MiB.
long residentMemory();
long peakMemory();

}  // namespace play
