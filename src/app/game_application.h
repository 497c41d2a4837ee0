#pragma once

#include <memory>

#include "engine/scene/application.h"

class GameApplication : public engine::Application {
public:
    static constexpr engine::Size kDesignSize{800, 480};

    /// The start hook: `main` calls it once, before the frame loop.
    static std::unique_ptr<GameApplication> start();

    /// Throws std::runtime_error when it needs a window and there is no display.
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void viewDidResize() override;
    engine::ContextAttributes contextAttributes() const override;
};
