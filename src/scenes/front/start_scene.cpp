#include "scenes/front/start_scene.h"

#include "effects/animations.h"
#include "effects/settings.h"
#include "effects/sound.h"
#include "effects/text.h"
#include "effects/widgets.h"
#include "engine/io/configuration.h"
#include "engine/platform/audio.h"
#include "engine/scene/caches.h"
#include "engine/scene/director.h"
#include "logic/game_logic.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/front/front_screen.h"
#include "scenes/front/record_scene.h"
#include "scenes/screen.h"

using namespace engine;

namespace {

constexpr Point kScreenCenter{400, 240};
constexpr float kOpeningMoveIn = 0.4f;
constexpr float kTitleFadeSeconds = 1;
constexpr int kCoverZ = 1;
constexpr int kMenuZ = 10;
/// The title comes back after each defeat and the slot screen after each victory. Their pictures are kept, so that
/// the frame that leaves a battle need not decode them.
constexpr const char* kReturningPictures[] = {"anime/cover0.jpg", "anime/coverBG.jpg"};

bool hasShownOpening() {
    return GameLogic::getInstance()->titleMode != 0;
}

/// The menu lies on the title's layer.
Node& titleOf(Widget& menuButton) {
    return *menuButton.parent()->parent();
}

/// Only if the first stage's map can be used.
void startCampaign(Widget& button, bool rich) {
    // The rest of the touch that was refused leaves its notice alone.
    if (front::isBusy()) return;
    if (!GameLogic::newGame(false, rich)) return front::refuseUnreadableMap(titleOf(button));
    GameLogic::copyStageData(GameLogic::get_SN());
    audio::stopMusic();
    Director::getInstance().replaceScene(StageScene::createScene());
}

// The title's buttons do not wait for the finger to lift.

void titleEasyCallback(Widget& button, TouchEvent) {
    startCampaign(button, true);
}

void titleHardCallback(Widget& button, TouchEvent) {
    startCampaign(button, false);
}

void titleLoadCallback(Widget&, TouchEvent) {
    GameLogic::getInstance()->opState = OP_TITLE_LOAD;
    Director::getInstance().replaceScene(RecordScene::createScene());
}

void titleExitCallback(Widget&, TouchEvent) {
    GameEffect::exitGame();
}

/// Without its map the opening cannot be played, and the title comes as it would after it.
void skipOpening() {
    GameLogic::getInstance()->titleMode = 1;
    Director::getInstance().replaceScene(StartScene::createScene(), Transition::fade(kTitleFadeSeconds, kWhite));
}

}  // namespace

Ref<Scene> StartScene::createScene() {
    return createSceneOf<StartScene>();
}

void StartScene::init() {
    startLoading();
    GameLogic::getInstance()->uiBusy = false;
    GameLogic::set_TN(0);
    GameEffect::settings::applyVolumes();
    setTag(0);

    const char* cover = hasShownOpening() ? "anime/cover0.jpg" : "anime/coverBG2.jpg";
    add(ImageView::fromFile(cover), {.name = "background", .at = kScreenCenter, .z = kCoverZ});
    if (!hasShownOpening()) return;
    add(ImageView::fromFile("anime/coverBG.jpg"), {.name = "background2", .at = kScreenCenter});
    addMenu();
}

void StartScene::onEnterFinished() {
    if (hasShownOpening()) GameEffect::playBGM(MUSIC_TITLE);
}

void StartScene::startLoading() {
    GameLogic& game = *GameLogic::getInstance();
    game.loadDone = 0;
    game.loadTotal = GameEffect::kSpriteSheets.size();
    for (const std::string sheet : GameEffect::kSpriteSheets) {
        if (!frameCache::hasSheet(sheet + ".plist")) textureCache::loadAsync(sheet + ".png", loadingCallBack);
    }
    if (!frameCache::hasSheet("map_units.plist")) configuration::load(GameEffect::kTextTable);
    for (const char* picture : kReturningPictures) textureCache::preload(picture);
}

void StartScene::loadingCallBack() {
    GameLogic& game = *GameLogic::getInstance();
    if (++game.loadDone != game.loadTotal) return;
    GameEffect::initRes();
    if (hasShownOpening()) return;
    if (!GameLogic::newGame(true, false)) return skipOpening();
    GameLogic::copyStageData(GameLogic::get_SN());
    Director::getInstance().replaceScene(StageScene::createScene(), Transition::moveInFromTop(kOpeningMoveIn));
}

void StartScene::addMenu() {
    Layout* menu = add(Layout::create({528, 48}), {.name = "menu", .at = Point{136, 12}, .z = kMenuZ});
    const auto addButton = [menu](const char* label, float x, TouchHandler handler) {
        return menu->add(GameEffect::createEmbeddedButton2(label, std::move(handler), {96, 48}),
                         {.name = label, .at = Point{x, 24}});
    };
    addButton("Easy", 48, titleEasyCallback);
    addButton("Hard", 192, titleHardCallback);
    Button* load = addButton("Load", 336, titleLoadCallback);
    addButton("Exit", 480, titleExitCallback);
    if (GameLogic::haveContinue()) GameEffect::doBlink(0.5f, load, 127, kOpaque);
}
