/*
 * Gives the front screens their shared backdrop, side buttons, questions and notices. Handlers
 * made by onTap() carry the layer along, so that callbacks can be plain functions of the layer.
 * isBusy() reads one flag that GameLogic keeps for all these screens, and their callbacks test it
 * before they act.
 */
#include "scenes/front/front_screen.h"

#include "effects/sound.h"
#include "effects/text.h"
#include "effects/widgets.h"
#include "logic/game_logic.h"

using namespace engine;

namespace front {
namespace {

constexpr Point kQuestionPosition{208, 208};
constexpr Color kBackdropShade{60, 60, 84};

}  // namespace

void addBackdrop(Node& layer) {
    layer.add(ImageView::fromFile("anime/coverBG.jpg"), {.at = layer.size().center(), .z = -1})
        ->setColor(kBackdropShade);
}

// The handler keeps a reference to the layer, so the layer must outlive the widget that holds the
// handler.
TouchHandler onTap(Node& layer, std::function<void(Node& layer)> callback) {
    return engine::onTap([&layer, callback = std::move(callback)](Widget&) { callback(layer); });
}

void addSideButton(Node& layer, const SideButton& button, int z) {
    // The name serves later lookups: showRecord() uses it to see whether the button is there
    // already.
    layer.add(GameEffect::createEmbeddedButton(button.name, button.image, {80, 80}, button.scale,
                                               onTap(layer, button.callback)),
              {.at = Point{720, button.y}, .z = z});
}

void ask(Node& layer, const std::string& question, std::function<void(Node& layer)> confirmed) {
    const auto yes = [confirmed = std::move(confirmed)](Node& asking) {
        // Closed first, so that the action starts on a layer without the question.
        GameEffect::closeConfirmDialog(asking);
        confirmed(asking);
    };
    const auto no = [](Node& asking) {
        GameEffect::closeConfirmDialog(asking);
        GameEffect::playSound(SOUND_CANCEL);
    };
    GameEffect::createConfirmDialog(layer, kQuestionPosition, question, onTap(layer, yes), onTap(layer, no));
}

void refuseUnreadableMap(Node& layer) {
    refuse();
    const auto ok = [](Node& told) {
        GameEffect::closeConfirmDialog(told);
        GameEffect::playSound(SOUND_CONFIRM);
    };
    GameEffect::createNotice(layer, kQuestionPosition, GameEffect::getNotice(GameEffect::Notice::UnreadableMap),
                             onTap(layer, ok));
}

bool isBusy() {
    return GameLogic::getInstance()->uiBusy;
}

void refuse() {
    GameEffect::playSound(SOUND_REFUSED);
}

}  // namespace front
