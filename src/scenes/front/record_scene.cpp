/*
 * Lists the save slots as cards and loads, writes or deletes the selected one, or moves on to the
 * next stage. A tapped card becomes the layer's user object, whose tag the button callbacks read
 * through selectedSlot(). Saving and deleting end in showRecordWhenWritten(), which waits for the
 * slot to be written and then lets showRecord() replace the cards and clear the selection. The
 * mode in `opState` decides which buttons are enabled and where the way back leads.
 */
#include "scenes/front/record_scene.h"

#include "effects/item_panels.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "effects/text.h"
#include "effects/widgets.h"
#include "engine/io/log.h"
#include "engine/scene/director.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/front/front_screen.h"
#include "scenes/front/start_scene.h"
#include "scenes/saving.h"
#include "scenes/screen.h"

using namespace engine;
using namespace front;
using GameEffect::Question;

namespace {

constexpr int kNoSlot = 0;
constexpr int kWidgetZ = 10;

int selectedSlot(const Node& layer) {
    return layer.userObject() ? layer.userObject()->tag() : kNoSlot;
}

std::string slotTitle(int slot) {
    // Titles run one behind the slot numbers: slot 2 is "Save1".
    return slot == kContinueSlot ? "Continue" : "Save" + Help::intToString(slot - 1);
}

void recordCardCallback(Node& layer, Layout& card) {
    if (isBusy()) return;
    if (auto* previous = dynamic_cast<Layout*>(layer.userObject())) {
        // The old card gets back the skin of its kind. A second tap on the same card passes
        // through here too and leaves it highlighted.
        previous->setBackground(previous->tag() == kContinueSlot ? GameEffect::kButtonSkin : GameEffect::kPanelSkin);
    }
    layer.setUserObject(&card);
    card.setBackground(GameEffect::kHighlightSkin);
}

void addCard(Node& layer, int slot) {
    GameEffect::SaveCard texts{.title = slotTitle(slot), .secondLine = "No Data", .large = slot == kContinueSlot};
    if (const auto summary = GameLogic::getSlotSummary(slot)) {
        texts.secondLine = "Scenario" + Help::intToString(summary->stage);
        if (texts.large) texts.thirdLine = "Turn" + Help::intToString(summary->turn);
        texts.timeStamp = summary->date;
    }
    const std::string name = "save" + Help::intToString(slot);
    // The small cards stand in a row that begins with slot 2, so slot 4 lies at 180 * 2 = 360.
    const Point corner = texts.large ? Point{0, 360} : Point{180.0f * static_cast<float>(slot - 2), 0};
    layer.removeChild(name);
    Layout* card = layer.add(GameEffect::drawSaveInfo(texts), {.name = name, .tag = slot, .at = corner, .z = kWidgetZ});
    card->setTouchHandler(onTap(layer, [card](Node& screen) { recordCardCallback(screen, *card); }));
}

/// A slot of a real stage whose map cannot be used is not damaged itself: it could be played with the map mended.
bool lacksStageMap(int slot) {
    // The slot must hold a game, as the summary is used unchecked; recordLoadCallback() asks
    // haveGame() first.
    const int stage = GameLogic::getSlotSummary(slot)->stage;
    // A stage number out of range gives false, which leaves the slot to the caller's checks for
    // damage.
    return stage >= kFirstStage && stage <= kLastStage && !GameLogic::hasStageMap(stage);
}

void recordLoadCallback(Node& layer) {
    const int slot = selectedSlot(layer);
    if (slot == kNoSlot || isBusy() || !GameLogic::haveGame(slot)) return refuse();
    if (lacksStageMap(slot)) return refuseUnreadableMap(layer);
    // An army without a commander could not be shown on the preparation screen.
    if (GameLogic::countSavedCommanders(slot) == 0 || !GameLogic::loadGame(slot, slot == kContinueSlot)) {
        log::warn("The saved game \"" + slotTitle(slot) + "\" (slot " + Help::intToString(slot) + ") is damaged");
        return refuse();
    }
    Director::getInstance().replaceScene(StageScene::createScene());
}

/// The cards change once the disk has the change.
void showRecordWhenWritten(Node& layer, int slot) {
    // A failed write is only heard. The cards are rebuilt either way, from what the slots hold by
    // then.
    whenSlotWritten(layer, slot, [&layer](bool written) {
        if (!written) refuse();
        RecordScene::showRecord(layer);
    });
}

void save(Node& layer, int slot) {
    GameLogic::deleteGame(slot);
    GameLogic::putGame(slot, false);
    showRecordWhenWritten(layer, slot);
}

void recordSaveYesCallback(Node& layer) {
    GameEffect::playSound(SOUND_CONFIRM);
    // The slot is read when "yes" is tapped. recordSaveCallback() has already ruled out the
    // Continue slot and a missing selection.
    save(layer, selectedSlot(layer));
}

void recordSaveCallback(Node& layer) {
    const int slot = selectedSlot(layer);
    if (slot == kNoSlot || slot == kContinueSlot || isBusy()) return refuse();
    GameEffect::playSound(SOUND_CONFIRM);
    if (!GameLogic::haveGame(slot)) return save(layer, slot);
    ask(layer, GameEffect::getQuestion(Question::Overwrite), recordSaveYesCallback);
}

void recordDeleteYesCallback(Node& layer) {
    GameEffect::playSound(SOUND_CONFIRM);
    GameLogic::deleteGame(selectedSlot(layer));
    GameLogic::flushSlot(selectedSlot(layer));
    // The slot number is passed on by value, because showRecord() clears the selection.
    showRecordWhenWritten(layer, selectedSlot(layer));
}

void recordDeleteCallback(Node& layer) {
    const int slot = selectedSlot(layer);
    // The Continue slot may be deleted, though it cannot be saved to. On an empty slot the button
    // only makes its sound.
    if (slot == kNoSlot || isBusy()) return refuse();
    GameEffect::playSound(SOUND_CONFIRM);
    if (GameLogic::haveGame(slot)) ask(layer, GameEffect::getQuestion(Question::Delete), recordDeleteYesCallback);
}

/// The army waits here, ready to be saved, while the next stage's map cannot be used.
void recordNextCallback(Node& layer) {
    if (isBusy()) return;
    if (!GameLogic::loadTerrain(GameLogic::get_SN())) return refuseUnreadableMap(layer);
    // Reached only once the next stage's terrain is loaded, so a refusal leaves before anything is
    // cleared.
    GameLogic::clearGameData();
    GameLogic::copyStageData(GameLogic::get_SN());
    Director::getInstance().replaceScene(StageScene::createScene());
}

void recordPreviousCallback(Node&) {
    GameLogic& game = *GameLogic::getInstance();
    if (isBusy()) return;
    // The title is built anew, whereas the camp's scene still lies below this one and is popped
    // back to, provided that the roster is not empty. After a victory neither branch applies.
    if (game.opState == OP_TITLE_LOAD) {
        Director::getInstance().replaceScene(StartScene::createScene());
    } else if (game.opState == OP_CAMP_SAVE && !game.roster.empty()) {
        game.opState = OP_IDLE;
        Director::getInstance().popScene();
    }
}

// clang-format off
constexpr SideButton kButtons[] = {
    {"load",     "load.png",   0.72f, 392, recordLoadCallback},
    {"save",     "save.png",   0.72f, 296, recordSaveCallback},
    {"delete",   "no.png",     0.8f,  200, recordDeleteCallback},
    {"next",     "next.png",   0.72f, 104, recordNextCallback},
    {"previous", "return.png", 0.72f,   8, recordPreviousCallback},
};
// clang-format on

}  // namespace

Ref<Scene> RecordScene::createScene() {
    return createSceneOf<RecordScene>();
}

void RecordScene::init() {
    // The flag lives in GameLogic and outlasts a scene; left set, it would block the callbacks
    // here.
    GameLogic::getInstance()->uiBusy = false;
    setTag(0);
    addBackdrop(*this);
}

void RecordScene::showRecord(Node& layer) {
    // The selected card is about to be removed, and recordCardCallback() would otherwise reach for
    // it to restore its skin.
    layer.setUserObject(nullptr);
    for (const SideButton& button : kButtons) {
        if (!layer.child(button.name)) addSideButton(layer, button, kWidgetZ);
    }
    const int mode = GameLogic::getInstance()->opState;
    // The buttons stay while the cards are rebuilt, so their state is set again from the mode on
    // each call.
    GameEffect::enableEmbeddedButton("save", layer, mode != OP_TITLE_LOAD);
    GameEffect::enableEmbeddedButton("next", layer, mode != OP_TITLE_LOAD && mode != OP_CAMP_SAVE);
    GameEffect::enableEmbeddedButton("previous", layer, mode != OP_STAGE_WON);
    for (int slot = kContinueSlot; slot <= kLastSlot; ++slot) addCard(layer, slot);
}
