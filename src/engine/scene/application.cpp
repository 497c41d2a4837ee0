/*
 * Runs the frame loop: each pass steps the director by the time since the last pass, draws, and
 * spends what is left of the frame handling view events. Touches go to the director from there,
 * while life-cycle events go to the virtual hooks. The loop ends once the director has no scenes.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/director.h"

namespace engine {
namespace {

/// After a stall the game loses time rather than leap ahead.
constexpr double kLongestStep = 0.1;
constexpr double kLongestRest = 60;
/// While the picture stands still, it is looked at less often.
constexpr float kFramesPerStillFrame = 2;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool Application::run() {
    if (!didFinishLaunching()) return false;
    Director& director = Director::getInstance();
    for (double lastStep = now(); director.hasScenes();) {
        const double frameStart = now();
        director.step(static_cast<float>(std::min(frameStart - lastStep, kLongestStep)));
        const bool drawn = director.isAnimating() && director.draw();
        lastStep = frameStart;

        if (director.isAtRest()) {
            if (const auto event = director.view()->waitEvent(kLongestRest)) handle(*event);
            // The rest is not game time. Without this, the next step would count it, up to the cap
            // of 0.1 seconds.
            lastStep = now();
        }
        // Counted from the frame's start, so stepping and drawing use up part of the wait. With an
        // interval of 0.02, an undrawn frame ends at 0.04.
        handleEventsUntil(frameStart + director.frameInterval() * (drawn ? 1 : kFramesPerStillFrame));
    }
    return true;
}

// The wait shrinks with each event, so a burst of them does not restart it.
void Application::handleEventsUntil(double deadline) {
    while (const auto event = Director::getInstance().view()->waitEvent(deadline - now())) handle(*event);
}

void Application::handle(const ViewEvent& event) {
    Director& director = Director::getInstance();
    switch (event.kind) {
        case ViewEvent::Kind::TouchBegan: return director.touchBegan(event.location);
        case ViewEvent::Kind::TouchMoved: return director.touchMoved(event.location);
        case ViewEvent::Kind::TouchEnded: return director.touchEnded(event.location);
        case ViewEvent::Kind::Resized: return viewDidResize();
        case ViewEvent::Kind::Exposed: return;  // it only has to wake the loop, which then draws
        case ViewEvent::Kind::Background: return didEnterBackground();
        case ViewEvent::Kind::Foreground: return willEnterForeground();
        case ViewEvent::Kind::Quit: return director.popAllScenes();
    }
}

}  // namespace engine
