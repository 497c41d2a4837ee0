/*
 * Brings a launched session from the screen it is on to a place of rest: the title, or a battle
 * that waits with its system menu open and no panel over it. findWayOut steps frame after frame
 * and, as long as there is no rest, calls tryOnce at intervals. The frames go through
 * Session::step, so the watchdog can end the search with an exception as well.
 */
#include "play/way_out.h"

#include "effects/settings.h"
#include "effects/widgets.h"
#include "scenes/battle/battlefield.h"

using namespace battle;

namespace play {
namespace {

/// Longer than the ending, and than the phases of the largest armies.
constexpr float kPatience = 3600;
constexpr float kFrame = 0.1f;
/// Frames between two attempts.
constexpr int kFramesToThink = 5;

bool pressIfPossible(Driver& driver, const char* path) {
    if (!driver.canPress(path)) return false;
    driver.tap(path);
    return true;
}

bool isPanelOpen(const Driver& driver) {
    return driver.shows(GameEffect::kHintPanelName) || driver.shows(GameEffect::kSettingsPanelName);
}

bool isAtRest(const Driver& driver) {
    if (driver.screen() == Screen::Title) return true;
    return driver.awaitsPlayer() && game().battleOn && driver.shows(kSystemMenu) && !isPanelOpen(driver);
}

void tryInBattle(Driver& driver) {
    // An open panel comes first, since isAtRest refuses a battle that shows one.
    if (driver.shows(GameEffect::kHintPanelName) && pressIfPossible(driver, "sysMenu/hint")) return;
    if (driver.shows(GameEffect::kSettingsPanelName) && pressIfPossible(driver, "sysMenu/setting")) return;
    if (pressIfPossible(driver, "dialogPanel/close")) return;
    if (game().opState < OP_IDLE) pressIfPossible(driver, "menu/undo");
    if (game().opState == OP_LEVELUP_PROMOTE) pressIfPossible(driver, "menu/confirm");
    // The state is read afresh, as a press above may have changed it. Rest needs the system menu,
    // so bare ground is tapped only while that is not shown.
    if (game().opState != OP_IDLE || driver.shows(kSystemMenu)) return;
    if (const auto ground = driver.findBareGround(support::kScreen.center())) support::tap(*ground);
}

void tryOnce(Driver& driver) {
    if (driver.screen() == Screen::None || pressIfPossible(driver, "questionDialog/dialogNo")) return;
    switch (driver.screen()) {
        case Screen::Opening: support::tap(support::kScreen.center()); break;
        case Screen::Slots: driver.tap(driver.canPress("next") ? "next" : "previous"); break;
        case Screen::Preparation: driver.tap("explore"); break;
        case Screen::Battle: tryInBattle(driver); break;
        default: break;
    }
}

}  // namespace

void findWayOut(Session& session) {
    Driver& driver = session.driver();
    int calmFrames = 0;
    for (int frame = 0; static_cast<float>(frame) * kFrame < kPatience; ++frame) {
        // A single restless frame starts the count again, so a short lull does not pass for rest.
        calmFrames = isAtRest(driver) ? calmFrames + 1 : 0;
        // The eleventh calm frame in a row returns, 1 second of game time after the first.
        if (calmFrames > 2 * kFramesToThink) return;
        if (calmFrames == 0 && frame % kFramesToThink == 0) tryOnce(driver);
        session.step(kFrame);
    }
    // Reached after about 36000 frames; the picture has to be taken before the failing require
    // ends the search.
    support::screenshot("dead-end");
    require(false,
            "a dead end on the " + nameOf(driver.screen()) + " screen, in state " + std::to_string(game().opState));
}

}  // namespace play
