#include "play/session.h"

#include "logic/game_logic.h"

namespace play {

Session::Session(const Options& options) : options_(options), dice_(options.seed), camera_(options.shots) {}

Session::~Session() {
    support::takeOverFrames({});
}

void Session::launch() {
    support::takeOverFrames({});
    driver_.emplace(Driver::Options{.seed = options_.seed + launches_++, .storeFile = data_.path() / "store.json"});
    support::takeOverFrames([this] { step(support::kFrame); });
}

void Session::step(float seconds) {
    meter_.step(*driver_, seconds);
    driver_->sounds().clear();
    if (driver_->screen() == Screen::Battle) lastTurn_ = GameLogic::get_TN();
    if (driver_->showsEnding()) hasShownEnding_ = true;
    if (options_.strong) strength_.apply();
    watchdog_.watch(*driver_, seconds);
    camera_.watch(*driver_, seconds);
}

}  // namespace play
