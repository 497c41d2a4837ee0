#pragma once

#include "engine/platform/view.h"

namespace engine {

/// The base of a game's application object: it hears the events of the program's life, and runs the frame loop.
class Application {
public:
    virtual ~Application() = default;

    /// Gives the director a view, unless it has one, and its first scene.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    virtual void viewDidResize() {}
    virtual ContextAttributes contextAttributes() const { return {}; }

    /// Launches, then steps, draws and sleeps until the window is closed or the last scene is gone.
    /// Returns false when the launch failed.
    bool run();

private:
    void handleEventsUntil(double deadline);
    void handle(const ViewEvent& event);
};

}  // namespace engine
