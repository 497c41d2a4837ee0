#include "play/meter.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "logic/game_logic.h"
#include "scenes/battle/stage_scene.h"

namespace play {
namespace {

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

long memoryStatus(const std::string& field) {
    constexpr long kKibPerMib = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (long kib = 0; word == field && status >> kib) return kib / kKibPerMib;
    }
    return 0;
}

}  // namespace

void TickMeter::step(const Driver& driver, float seconds) {
    const int stage = GameLogic::get_SN();
    const int turn = GameLogic::get_TN();
    hasTicked_ = false;
    const double start = threadMilliseconds();
    engine::Director::getInstance().step(seconds);
    if (const double spent = hasTicked_ ? threadMilliseconds() - start : 0; spent > slowestMilliseconds_) {
        slowestMilliseconds_ = spent;
        stage_ = stage;
        turn_ = turn;
    }
    if (driver.screen() == Screen::Battle && followed_.expired()) follow(driver.layer());
}

/// A timer that starts in the same frame as the main loop's fires in the same frames.
void TickMeter::follow(engine::Node& layer) {
    followed_ = layer.weak_from_this();
    layer.schedule("tickMeter", StageScene::kMainLoopInterval, [this] { hasTicked_ = true; });
}

std::string TickMeter::slowestTick() const {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << slowestMilliseconds_ << " ms (stage " << stage_ << ", turn " << turn_
         << ")";
    return text.str();
}

long residentMemory() {
    return memoryStatus("VmRSS:");
}

long peakMemory() {
    return memoryStatus("VmHWM:");
}

}  // namespace play
