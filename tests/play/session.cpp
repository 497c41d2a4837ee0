/*
 * Hands the game's frames to step(), which passes each to the meter and then shows the driver to
 * the boost and the observers; launch() swaps the driver between two hooks.
 */
#include "play/session.h"

#include "logic/game_logic.h"

namespace play {

Session::Session(const Options& options)
    : options_(options), dice_(options.seed), meter_(options.draw), camera_(options.shots) {}

Session::~Session() {
    support::takeOverFrames({});
}

void Session::launch() {
    support::takeOverFrames({});
    driver_.reset();
    support::takeOverFrames([this] { step(support::kFrame); });
    // With a seed of 1 the launches get 1, 2, 3 and so on.
    driver_.emplace(Driver::Options{.seed = options_.seed + launches_++, .storeFile = data_.path() / "store.json"});
}

void Session::step(float seconds) {
    // The launch steps its first frame.
    meter_.step(driver_ ? &*driver_ : nullptr, seconds);
    // The optional counts as empty until the Driver's constructor returns, so frames stepped
    // inside it end here.
    if (!driver_) return;
    driver_->sounds().clear();
    if (driver_->screen() == Screen::Battle) lastTurn_ = GameLogic::get_TN();
    if (driver_->showsEnding()) hasShownEnding_ = true;
    if (options_.strong) strength_.apply();
    watchdog_.watch(*driver_, seconds);
    phases_.watch(*driver_, seconds);
    camera_.watch(*driver_, seconds);
}

}  // namespace play
