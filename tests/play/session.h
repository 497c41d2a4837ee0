#pragma once

#include <optional>
#include <random>

#include "play/camera.h"
#include "play/driver.h"
#include "play/meter.h"
#include "play/phases.h"
#include "play/strength.h"
#include "play/watchdog.h"

namespace play {

/// The game under observation, from launch to launch, with a data folder of its own.
class Session {
public:
    struct Options {
        long seed = 1;
        bool strong = false;
        /// Draws every frame, and times the drawing.
        bool draw = false;
        std::filesystem::path shots;
    };

    explicit Session(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Starts the game afresh. Saved games and settings stay.
    void launch();
    Driver& driver() { return *driver_; }
    /// One frame of that length. The waits of support/stepping.h pass through here too.
    void step(float seconds);

    /// For the choices of whoever plays: both bounds are included. The game's own generator is not drawn from.
    int roll(int lower, int upper) { return lower + static_cast<int>(dice_() % (upper - lower + 1)); }

    /// Saves a picture of the screen now, when the session keeps pictures.
    void photograph(const std::string& subject) { camera_.shoot(subject); }

    /// The turn that the last battle reached.
    int lastTurn() const { return lastTurn_; }
    bool hasShownEnding() const { return hasShownEnding_; }
    const Watchdog& watchdog() const { return watchdog_; }
    const TickMeter& meter() const { return meter_; }
    const PhaseClock& phaseClock() const { return phases_; }

private:
    Options options_;
    support::TempDir data_;
    std::mt19937 dice_;
    Watchdog watchdog_;
    TickMeter meter_;
    PhaseClock phases_;
    Camera camera_;
    Strength strength_;
    std::optional<Driver> driver_;
    int launches_ = 0;
    int lastTurn_ = 0;
    bool hasShownEnding_ = false;
};

}  // namespace play
