/*
 * Runs the application through a driver, from the loading screen past the opening to the title and
 * into a battle. Each test builds its own driver, while the director, the store and the audio are
 * reached as globals, so the driver has to exist before they are used.
 */
#include <gtest/gtest.h>

#include "engine/io/assets.h"
#include "engine/io/store.h"
#include "engine/platform/audio.h"
#include "engine/scene/caches.h"
#include "logic/game_logic.h"
#include "play/driver.h"
#include "scenes/front/start_scene.h"

using namespace engine;
using play::Screen;

namespace {

TEST(Application, StretchesOnlyWhenTheFrameIsWide) {
    play::Driver driver;
    // The switch lies between the two middle cases: 1450 / 1000 = 1.45 stretches, 1440 / 1000 =
    // 1.44 does not.
    const std::pair<Size, ResolutionPolicy> cases[] = {
        {{1600, 900}, ResolutionPolicy::Stretch},
        {{1450, 1000}, ResolutionPolicy::Stretch},
        {{1440, 1000}, ResolutionPolicy::ShowAll},
        {{480, 800}, ResolutionPolicy::ShowAll},
    };
    for (const auto& [frame, policy] : cases) {
        Director::getInstance().setView(View::offscreen(frame));
        driver.application().viewDidResize();
        EXPECT_EQ(Director::getInstance().view()->policy(), policy) << frame.width;
        // The scenes see the same size under either policy, so no layout depends on the frame.
        EXPECT_EQ(Director::getInstance().visibleSize(), support::kScreen);
    }
}

TEST(Application, NoTimePassesInTheBackground) {
    play::Driver driver;
    driver.application().didEnterBackground();
    // One second in the foreground is enough to leave the loading screen, so five that counted
    // would show here.
    support::wait(5);
    EXPECT_EQ(driver.screen(), Screen::Loading);
    driver.application().willEnterForeground();
    support::wait(1);
    EXPECT_EQ(driver.screen(), Screen::Opening);
}

TEST(Title, FollowsTheOpeningAndActsAsTheFingerGoesDown) {
    for (const auto& [button, gold] : {std::pair{"menu/Easy", 10000}, {"menu/Hard", 0}}) {
        play::Driver driver;
        support::screenshot("loading");
        driver.skipOpening();
        support::screenshot("title");
        EXPECT_EQ(audio::currentMusic(), "sound/bgm24.ogg");
        EXPECT_FALSE(driver.find("menu/Load")->hasActions());

        // No touchEnded follows, so a button that waited for the finger to lift would leave the
        // title on the screen.
        Director::getInstance().touchBegan(support::centerOf(*driver.find(button)));
        support::wait();
        EXPECT_EQ(driver.screen(), Screen::Battle);
        EXPECT_EQ(GameLogic::get_G(), gold);
        EXPECT_TRUE(assets::missed().empty());
    }
}

TEST(Title, ComesBackWithoutLoadingAndWithTheStoredVolume) {
    play::Driver driver;
    driver.skipOpening();
    EXPECT_FALSE(driver.find("menu/Load")->hasActions());
    Store::getInstance().setFloat("musicVolume", 0.3f);
    Store::getInstance().setString("SAVE1UNITS", "{}");  // a suspended battle, as far as the title looks

    Director::getInstance().replaceScene(StartScene::createScene());
    // Asked before any frame passes, while a load begun by the new scene would still be under way.
    EXPECT_FALSE(textureCache::isLoading());
    support::wait();
    EXPECT_EQ(driver.screen(), Screen::Title);
    EXPECT_TRUE(driver.find("menu/Load")->hasActions()) << "Load blinks";
    EXPECT_FLOAT_EQ(audio::musicVolume(), 0.3f);
}

TEST(Title, ExitEndsTheGame) {
    play::Driver driver;
    driver.skipOpening();
    driver.tap("menu/Exit");
    EXPECT_FALSE(Director::getInstance().hasScenes());
}

}  // namespace
