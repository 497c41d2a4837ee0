/*
 * Puts a stopwatch round each step of the director and ranks the slowest with their place, stage
 * and turn. Launch steps are ranked by the clock, later ones by processor time, and waits and
 * drawings have rankings of their own. A step during a change of scene is stored under a
 * placeholder, which is swapped for the name of the change once the next settled place is known.
 */
#include "play/meter.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <sys/resource.h>

#include "effects/close_up.h"
#include "logic/game_logic.h"

namespace play {
namespace {

/// Marks the ticks of a change of scene until it is known where it leads.
constexpr const char* kChanging = "changing";
// The same text as the start value of settled_, so the first change is named as one from launch.
constexpr const char* kLaunch = "launch";

double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double clockMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// How often the thread has waited, for a lock, a file or another thread.
long waits() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    // Only voluntary switches count; a thread that is merely preempted leaves this number alone.
    return usage.ru_nvcsw;
}

/// The processor time, and the time by the clock beyond it when the thread waited.
class Stopwatch {
public:
    double processor() const { return processorMilliseconds() - processor_; }
    // 30 ms by the clock with 12 ms of processor time make 18 ms waited. Without a voluntary
    // switch the gap is not held to be a wait. The floor at 0 covers clocks that are read one
    // after the other.
    double waited() const { return waits() == waits_ ? 0 : std::max(clockMilliseconds() - clock_ - processor(), 0.0); }
    double clock() const { return clockMilliseconds() - clock_; }

private:
    // Members are initialised in this order, so the processor's reading comes last and does not
    // include the cost of the other two.
    long waits_ = waits();
    double clock_ = clockMilliseconds();
    double processor_ = processorMilliseconds();
};

long memoryStatus(const std::string& field) {
    constexpr long kKibPerMib = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The field is matched with its colon, and a number is read only after a match. The
        // division rounds down: 2047 KiB give 1.
        if (long kib = 0; word == field && status >> kib) return kib / kKibPerMib;
    }
    return 0;
}

/// Such as "battle", "shop" or "close-up".
std::string placeOf(const Driver* driver) {
    if (!driver) return kLaunch;
    if (!engine::Director::getInstance().hasScenes()) return "end";
    const Screen screen = driver->screen();
    if (screen == Screen::None) return kChanging;
    if (screen == Screen::Preparation && driver->shows("shop")) return "shop";
    if (screen != Screen::Battle) return nameOf(screen);
    if (driver->showsEnding()) return "ending";
    return driver->shows(GameEffect::kCloseUpName) ? "close-up" : "battle";
}

/// None outside a battle.
int turnOf(const Driver* driver) {
    return driver && driver->screen() == Screen::Battle ? GameLogic::get_TN() : -1;
}

}  // namespace

void TickMeter::step(const Driver* driver, float seconds) {
    engine::Director& director = engine::Director::getInstance();
    const std::string before = placeOf(driver);
    if (before != kChanging) settle(before);
    const int stage = GameLogic::get_SN();
    const int turn = turnOf(driver);
    const Stopwatch stepping;
    director.step(seconds);
    const std::string after = placeOf(driver);
    // The steps that begin and end a change belong to it.
    const std::string place = before == after ? before : kChanging;
    // Judged by where the step began, so the one that leaves the loading screen still counts as
    // part of the launch.
    if (before == kLaunch || before == nameOf(Screen::Loading)) {
        launch_.record({stepping.clock(), place, stage, turn});
    } else {
        ticks_.record({stepping.processor(), place, stage, turn});
        if (stepping.waited() > 0) waits_.record({stepping.waited(), place, stage, turn});
    }

    if (draws_ && director.isAnimating() && director.hasScenes()) {
        const Stopwatch drawing;
        director.draw();
        drawings_.record({drawing.processor(), after, GameLogic::get_SN(), turnOf(driver)});
    }
    // A step that goes straight from title to preparation was stored as changing above and gets
    // its name here at once.
    if (after != kChanging) settle(after);
}

void TickMeter::settle(const std::string& place) {
    if (place == settled_) return;
    for (Ranking* ranking : {&launch_, &ticks_, &waits_, &drawings_}) ranking->nameChange(settled_ + " to " + place);
    settled_ = place;
}

void TickMeter::Ranking::record(const Tick& tick) {
    constexpr size_t kKept = 6;  // the slowest and the five after it
    // The comparison is strict, so an equal tick goes behind the older one. With 9, 8, 7, 6, 5 and
    // 4 kept, a new 7 becomes fourth and the 4 drops out.
    const auto place =
        std::ranges::find_if(kept_, [&](const Tick& slower) { return tick.milliseconds > slower.milliseconds; });
    if (place == kept_.end() && kept_.size() == kKept) return;
    kept_.insert(place, tick);
    if (kept_.size() > kKept) kept_.pop_back();
}

void TickMeter::Ranking::nameChange(const std::string& change) {
    for (Tick& tick : kept_) {
        if (tick.place == kChanging) tick.place = change;
    }
}

std::string TickMeter::Ranking::describe(const Tick& tick) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << tick.milliseconds << " ms (" << tick.place;
    if (tick.stage > 0) text << ", stage " << tick.stage;
    if (tick.turn >= 0) text << ", turn " << tick.turn;
    text << ")";
    return text.str();
}

std::string TickMeter::Ranking::slowest() const {
    return kept_.empty() ? "none" : describe(kept_.front());
}

std::string TickMeter::Ranking::nextSlowest() const {
    std::string text;
    for (size_t rank = 1; rank < kept_.size(); ++rank) text += (rank > 1 ? ", " : "") + describe(kept_[rank]);
    return text;
}

long residentMemory() {
    return memoryStatus("VmRSS:");
}

// The kernel's high-water mark, which does not fall when memory is given back.
long peakMemory() {
    return memoryStatus("VmHWM:");
}

}  // namespace play
