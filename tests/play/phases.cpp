/*
 * Sorts game time into phases, one step at a time. Each step passed to watch goes first to the
 * player's totals, then to the side whose phase is running; a change of side opens a new record,
 * and later steps add to the last one. The report reads these records without changing them, so a
 * phase still running counts with its seconds so far.
 */
#include "play/phases.h"

#include <algorithm>
#include <iomanip>
#include <numeric>

#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace play {
namespace {

const char* nameOf(bool enemies) {
    return enemies ? "enemy" : "ours and allies";
}

// Both bounds are exclusive, so an idle or blocked game does not count, nor does one in which a
// script is running.
bool isComputerFree() {
    return game().opState > OP_IDLE && game().opState < OP_BLOCKED && !isScriptRunning();
}

}  // namespace

// The side is told from the operation state alone, so the ranges below rest on the order of the
// OP_ constants. The current side is passed in because a blocked state does not show whose phase
// it interrupts.
PhaseClock::Side PhaseClock::sideNow(const Driver& driver, Side current) {
    if (driver.screen() != Screen::Battle || GameLogic::get_TN() < 1) return Side::None;
    const int state = game().opState;
    // A banner, an action or a class list goes on with the phase in which it began.
    if (state == OP_BLOCKED || state == OP_LEVELUP_PROMOTE) return current;
    if (state >= OP_TURN_ENDED && state <= OP_ALLY_MOVE) return Side::Allies;
    if (state == OP_ENEMY_TACTIC || state == OP_ENEMY_MOVE) return Side::Enemies;
    // Any other state ends the phase, so the same side coming up again afterwards gets a new
    // record.
    return Side::None;
}

void PhaseClock::watchPlayersPhase(const Driver& driver, float seconds) {
    const bool isPlayers =
        driver.screen() == Screen::Battle && GameLogic::get_TN() > 0 && game().opState <= OP_IDLE && !isScriptRunning();
    if (!isPlayers || !StageScene::isCasualtyPending(driver.layer())) {
        // Ends the unbroken stretch but keeps the totals. With steps of 0.5 s, three with a
        // casualty, one without and two more with one give 2.5 s in total and 1.5 s as the
        // longest.
        players_.sinceFallen = 0;
        return;
    }
    players_.fallenOnMap += seconds;
    players_.sinceFallen += seconds;
    players_.longestFallenOnMap = std::max(players_.longestFallenOnMap, players_.sinceFallen);
    // Reached only while a casualty is pending, unlike the computer's count in watch, which tests
    // the two apart.
    if (StageScene::isClassChangeOwed(driver.layer())) players_.classChangeOwed += seconds;
}

void PhaseClock::watch(const Driver& driver, float seconds) {
    watchPlayersPhase(driver, seconds);
    const Side side = sideNow(driver, current_);
    // A side other than None always has its record at the back of the list: it is added here on
    // entry, and the access to back() below relies on that.
    if (side != current_ && side != Side::None) {
        phases_.push_back({.stage = GameLogic::get_SN(), .turn = GameLogic::get_TN(), .side = side});
    }
    current_ = side;
    if (side == Side::None) return;

    Phase& phase = phases_.back();
    phase.seconds += seconds;
    // The length of the phase has already grown, so banners and scripts count towards it but not
    // towards the two parts below.
    if (!isComputerFree()) return;
    if (StageScene::isCasualtyPending(driver.layer())) phase.fallenOnMap += seconds;
    if (StageScene::isClassChangeOwed(driver.layer())) phase.classChangeOwed += seconds;
}

void PhaseClock::report(std::ostream& out) const {
    out << std::fixed << std::setprecision(1);
    for (const Phase& phase : phases_) {
        out << "phase: stage " << phase.stage << " turn " << phase.turn << ' ' << nameOf(phase.side == Side::Enemies)
            << ": " << phase.seconds << " s, fallen on the map " << phase.fallenOnMap << " s, class change owed "
            << phase.classChangeOwed << " s\n";
    }
    for (Side side : {Side::Allies, Side::Enemies}) {
        std::vector<float> lengths;
        float fallen = 0;
        float owed = 0;
        for (const Phase& phase : phases_) {
            if (phase.side != side) continue;
            lengths.push_back(phase.seconds);
            fallen += phase.fallenOnMap;
            owed += phase.classChangeOwed;
        }
        // A side with no phases has no shortest or longest to dereference, and its mean would
        // divide by zero.
        if (lengths.empty()) continue;
        // The means are taken over all phases of the side, even those in which nobody fell: 1.0 s
        // fallen in one of two phases is reported as 0.5 s.
        const auto count = static_cast<float>(lengths.size());
        const float total = std::accumulate(lengths.begin(), lengths.end(), 0.0f);
        out << "phases, " << nameOf(side == Side::Enemies) << ": " << lengths.size() << " of "
            << *std::ranges::min_element(lengths) << " to " << *std::ranges::max_element(lengths) << " s, mean "
            << total / count << " s, of which fallen on the map " << fallen / count << " s, class change owed "
            << owed / count << " s\n";
    }
    out << "player's phases: fallen on the map " << players_.fallenOnMap << " s, at most "
        << players_.longestFallenOnMap << " s at a time, class change owed " << players_.classChangeOwed << " s\n";
}

}  // namespace play
