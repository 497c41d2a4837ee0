#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/driver.h"

namespace play {

/// Steps the director and times each step, on every screen. With `draws` it also draws each frame after its step, as
/// the program's main loop does, and times the drawing apart; that takes a few times as long.
///
/// A time is the thread's processor time, which a busy machine does not inflate. The time that a step spent waiting,
/// for another thread, a lock or a file, is counted apart. In stepped time the game runs many times as fast as it does
/// on screen, so that it waits for pictures that are decoded ahead and, at its own pace, would be ready.
class TickMeter {
public:
    explicit TickMeter(bool draws) : draws_(draws) {}

    /// The driver is null in the first frame, which its launch steps.
    void step(const Driver* driver, float seconds);

    bool draws() const { return draws_; }

    /// The steps before the opening or the title count apart, by the clock: in them the loading screen waits for its
    /// pictures.
    std::string slowestLaunchStep() const { return launch_.slowest(); }
    /// Such as "2.1 ms (battle, stage 22, turn 3)".
    std::string slowestTick() const { return ticks_.slowest(); }
    /// The ones that come after it, slowest first, such as "2.0 ms (close-up, stage 21, turn 9), 1.9 ms (title)".
    std::string nextSlowestTicks() const { return ticks_.nextSlowest(); }
    /// The longest time by the clock beyond the processor's, in a step that waited.
    std::string longestWait() const { return waits_.slowest(); }
    std::string slowestDrawing() const { return drawings_.slowest(); }
    std::string nextSlowestDrawings() const { return drawings_.nextSlowest(); }

private:
    struct Tick {
        double milliseconds = 0;
        /// Such as "battle", "shop" or, while the scene changes, "title to preparation".
        std::string place;
        int stage = 0;
        int turn = -1;  ///< none outside a battle
    };

    /// The slowest few, slowest first.
    class Ranking {
    public:
        void record(const Tick& tick);
        /// Names the change of scene in the ticks that were recorded during it.
        void nameChange(const std::string& change);
        std::string slowest() const;
        std::string nextSlowest() const;

    private:
        static std::string describe(const Tick& tick);

        std::vector<Tick> kept_;
    };

    void settle(const std::string& place);

    bool draws_;
    Ranking launch_;
    Ranking ticks_;
    Ranking waits_;
    Ranking drawings_;
    /// The last screen that was not changing.
    std::string settled_ = "launch";
};

/// The memory of this process, in MiB.
long residentMemory();
long peakMemory();

}  // namespace play
