#include "effects/settings.h"
#include "effects/sound.h"
#include "effects/text.h"
#include "effects/widgets.h"
#include "engine/platform/audio.h"
#include "engine/scene/director.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/front/start_scene.h"
#include "scenes/saving.h"

using namespace battle;
using GameEffect::Question;

namespace {

constexpr Point kQuestionPosition{kFieldLeft, 208};
constexpr Point kSettingsPosition{188, 48};

bool isIdle() {
    return game().opState == OP_IDLE;
}

/// The player's own turn.
bool isBattleOn() {
    return isIdle() && GameLogic::get_TN() > 0;
}

void ask(Node& layer, Question question, std::function<void()> onYes) {
    const auto answer = [&layer](int sound, std::function<void()> action) {
        return engine::onTap([&layer, sound, action](Node&) {
            GameEffect::playSound(sound);
            GameEffect::closeConfirmDialog(layer);
            action();
        });
    };
    GameEffect::createConfirmDialog(layer, kQuestionPosition, GameEffect::getQuestion(question),
                                    answer(SOUND_CONFIRM, onYes), answer(SOUND_CANCEL, [] {}));
}

void endTurn() {
    if (isIdle()) game().opState = OP_TURN_ENDED;
}

void suspend(Node& layer) {
    if (GameLogic::haveGame(kContinueSlot)) GameLogic::deleteGame(kContinueSlot);
    GameLogic::putGame(kContinueSlot, true);
    whenSlotWritten(layer, kContinueSlot, [](bool written) {
        if (!written) GameEffect::playSound(SOUND_REFUSED);
    });
}

void quit() {
    engine::audio::stopMusic();
    engine::Director::getInstance().replaceScene(StartScene::createScene());
}

void goBack(Node& layer) {
    const bool hasPreparation = GameLogic::getStageInfo(GameLogic::get_SN()).init == 0;
    if (!isIdle() || !hasPreparation) return GameEffect::playSound(SOUND_REFUSED);
    GameEffect::playSound(SOUND_SYSTEM);
    StageScene::returnToPreparation(layer);
}

/// It waits for a class list that is due: closed over one that a sweep had opened meanwhile, the panel would leave the
/// battle in neither.
void toggleSettings(Node& layer) {
    if (layer.child(GameEffect::kSettingsPanelName)) {
        layer.removeChild(GameEffect::kSettingsPanelName);
        game().opState = OP_IDLE;
    } else if (isIdle() && !StageScene::isClassChangeOwed(layer)) {
        game().opState = OP_BLOCKED;
        GameEffect::showConfigration(layer, kSettingsPosition);
    }
}

void toggleHint(Node& layer) {
    GameEffect::showHint(layer, GameEffect::getLocalText("hint" + std::to_string(GameLogic::get_SN())));
}

}  // namespace

void StageScene::systemCommand(Node& layer, std::string_view button) {
    if (button == kBack) return goBack(layer);
    // A save holds no steps: made between two, it would lose the rest of a script whose event is already done.
    if ((button == kSave || button == kExit) && isScriptRunning()) return;

    if (button != kSave) GameEffect::playSound(SOUND_SYSTEM);
    // The fallen who are still on the map have yet to pay their experience and items, which a save would lose.
    if (button == kSave && isBattleOn() && !isCasualtyPending(layer)) {
        ask(layer, Question::Suspend, [&layer] { suspend(layer); });
    }
    if (button == kTurn && isBattleOn()) ask(layer, Question::EndTurn, endTurn);
    if (button == kExit && isIdle()) ask(layer, Question::Quit, quit);
    if (button == kReady && isIdle() && !game().deployTiles.empty()) endDeployment(layer);
    if (button == kSetting) toggleSettings(layer);
    if (button == kHint) toggleHint(layer);
}
