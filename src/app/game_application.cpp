/*
 * Brings the game up and reacts to the window's life. Launching opens the window and sound, fits
 * the design size to the frame, and pushes the start scene; going to the background halts
 * animation and sound until the return.
 */
#include "app/game_application.h"

#include "engine/io/log.h"
#include "engine/platform/audio.h"
#include "engine/scene/director.h"
#include "logic/help.h"
#include "scenes/front/start_scene.h"

using namespace engine;

namespace {

/// A frame wider than this is filled by stretching; a narrower one gets black bands.
constexpr float kWideRatio = 1.44f;

}  // namespace

std::unique_ptr<GameApplication> GameApplication::start() {
    log::debug("main", "Quorvalent is starting");
    return std::make_unique<GameApplication>();
}

bool GameApplication::didFinishLaunching() {
    Director& director = Director::getInstance();
    // A view that is already set is kept, and then audio is not opened here either.
    if (!director.view()) {
        director.setView(View::openWindow("Quorvalent", kDesignSize, contextAttributes()));
        audio::open();
    }
    viewDidResize();
    director.setFrameInterval(1.0f / 60);
    Help::setRand();
    director.pushScene(StartScene::createScene());
    return true;
}

void GameApplication::viewDidResize() {
    View& view = *Director::getInstance().view();
    // A frame of 800 by 480 has the ratio 1.67 and is stretched; 640 by 480 has 1.33 and gets
    // bands.
    const bool wide = view.frameSize().width / view.frameSize().height > kWideRatio;
    view.setDesignResolution(kDesignSize, wide ? ResolutionPolicy::Stretch : ResolutionPolicy::ShowAll);
}

void GameApplication::didEnterBackground() {
    Director::getInstance().stopAnimation();
    audio::pauseMusic();
    audio::pauseEffects();
}

void GameApplication::willEnterForeground() {
    Director::getInstance().startAnimation();
    audio::resumeMusic();
    audio::resumeEffects();
}

ContextAttributes GameApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}
