#include "engine/scene/application.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/director.h"

namespace engine {
namespace {

/// After a stall the game loses time rather than leap ahead.
constexpr double kLongestStep = 0.1;
constexpr double kBackgroundSleep = 60;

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
        lastStep = frameStart;
        if (director.isAnimating()) director.draw();

        const auto sleep = [&] {
            return director.isAnimating() ? frameStart + director.frameInterval() - now() : kBackgroundSleep;
        };
        while (director.hasScenes()) {
            const std::optional<ViewEvent> event = director.view()->waitEvent(sleep());
            if (!event) break;
            handle(*event);
        }
    }
    return true;
}

void Application::handle(const ViewEvent& event) {
    Director& director = Director::getInstance();
    switch (event.kind) {
        case ViewEvent::Kind::TouchBegan: return director.touchBegan(event.location);
        case ViewEvent::Kind::TouchMoved: return director.touchMoved(event.location);
        case ViewEvent::Kind::TouchEnded: return director.touchEnded(event.location);
        case ViewEvent::Kind::Resized: return viewDidResize();
        case ViewEvent::Kind::Background: return didEnterBackground();
        case ViewEvent::Kind::Foreground: return willEnterForeground();
        case ViewEvent::Kind::Quit: return director.popAllScenes();
    }
}

}  // namespace engine
