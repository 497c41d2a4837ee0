#include "play/meter.h"

#include <algorithm>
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
    if (hasTicked_) record({threadMilliseconds() - start, stage, turn});
    if (driver.screen() == Screen::Battle && followed_.expired()) follow(driver.layer());
}

/// A timer that starts in the same frame as the main loop's fires in the same frames.
void TickMeter::follow(engine::Node& layer) {
    followed_ = layer.weak_from_this();
    layer.schedule("tickMeter", StageScene::kMainLoopInterval, [this] { hasTicked_ = true; });
}

void TickMeter::record(const Tick& tick) {
    constexpr size_t kKept = 6;  // the slowest and the five after it
    const auto place =
        std::ranges::find_if(slowest_, [&](const Tick& slower) { return tick.milliseconds > slower.milliseconds; });
    if (place == slowest_.end() && slowest_.size() == kKept) return;
    slowest_.insert(place, tick);
    if (slowest_.size() > kKept) slowest_.pop_back();
}

std::string TickMeter::describe(const Tick& tick) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << tick.milliseconds << " ms (stage " << tick.stage << ", turn "
         << tick.turn << ")";
    return text.str();
}

std::string TickMeter::slowestTick() const {
    return describe(slowest_.empty() ? Tick{} : slowest_.front());
}

std::string TickMeter::nextSlowestTicks() const {
    std::string text;
    for (size_t rank = 1; rank < slowest_.size(); ++rank) text += (rank > 1 ? ", " : "") + describe(slowest_[rank]);
    return text;
}

long residentMemory() {
    return memoryStatus("VmRSS:");
}

long peakMemory() {
    return memoryStatus("VmHWM:");
}

}  // namespace play
