/*
 * Puts short-lived notices over a battle layer: a turn banner, a scenario title, acquisition tips
 * and a closing picture. The turn banner and the title come from one builder, which looks a panel
 * up by name and makes it when the layer has none. State lives in the scene, since a panel's
 * presence or visibility tells the next call whether to reuse it, wait or do nothing. Tips also
 * draw on the message queue of `GameLogic`, one notice per successful call. Timing is left to
 * action sequences, so these functions return at once and the hiding, removal or callback happens
 * later.
 */
#include "effects/banners.h"

#include <algorithm>

#include "effects/overlays.h"
#include "effects/settings.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "effects/text.h"
#include "effects/unit_panels.h"
#include "logic/game_logic.h"

namespace GameEffect {

using namespace engine;

namespace {

constexpr float kTurnSeconds = 1.6f;
constexpr float kTitleSeconds = 3;
constexpr float kSlideSeconds = 0.8f;

/// A panel with one line on it. Both bear the name.
struct Banner {
    // Serves twice: to find the panel in the layer, and to find the text inside the panel.
    const char* name;
    Skin skin;
    Size size;
    Point at;
    int z;
    Point textAt;
    float textScale;
};

// clang-format off
constexpr Banner kTurnBanner {"hint",         kPanelSkin,  {288, 76}, {300, 202},  20, {144, 38}, 0.6f};
constexpr Banner kTurnPlaque {"showTurn",     kPlaqueSkin, {200, 36}, {600, 444},  10, {100, 18}, 0.5f};
constexpr Banner kTitleBanner{"ScenarioName", kPanelSkin,  {648, 80}, { 16, 240}, 100, {336, 40}, 0.8f};
// clang-format on

/// Builds it, with that text, if the layer has none.
Node& getBanner(Node& layer, const Banner& banner, const std::string& text) {
    // A panel that exists keeps its old text, so a caller that wants new words must set them, or
    // remove the panel first.
    if (Node* panel = layer.child(banner.name)) return *panel;
    constexpr float kOrnament = 20;
    // The text is centred on `textAt`, so its room is twice the distance to the right border less
    // the ornament. Dividing by the scale gives the width before scaling: for the turn banner, 2 *
    // (288 - 144 - 20) / 0.6 is about 413.
    const float room = 2 * (banner.size.width - banner.textAt.x - kOrnament) / banner.textScale;
    Node* panel =
        layer.add(Layout::create(banner.size, banner.skin), {.name = banner.name, .at = banner.at, .z = banner.z});
    panel->add(fitted(Text::bitmap(text, kBannerFont), room),
               {.name = banner.name, .at = banner.textAt, .scale = banner.textScale, .z = 10});
    return *panel;
}

/// What a notice is about.
struct Gain {
    std::string name;
    Ref<ImageView> icon;
    float iconScale = 1;
};

Gain describe(const TipMessage& tip) {
    if (tip.kind == TipMessage::kGold) return {std::to_string(tip.value) + "G"};
    if (tip.kind == TipMessage::kTroop) return {getTroopName(tip.value), getTroopImage(tip.value)};
    if (tip.kind == TipMessage::kSpell) {
        return {getMagicName(tip.value), ImageView::fromFrame(GameLogic::getSkillImg(tip.value)), 0.5f};
    }
    // The position of the tip's kind within `kItems` is the item kind that the name and picture
    // lookups expect.
    const auto kind = static_cast<int>(std::ranges::find(TipMessage::kItems, tip.kind) - TipMessage::kItems.begin());
    return {getItemName(kind, tip.value), ImageView::fromFrame(GameLogic::getItemImg(tip.value, kind)), 2};
}

void fillTip(Node& panel, const Gain& gain) {
    // The one panel is reused for successive tips, so the last notice's icon and label have to go
    // first.
    panel.removeAllChildren();
    if (gain.icon) panel.add(gain.icon, {.at = Point{24, 24}, .scale = gain.iconScale});
    // With an icon the text starts at 48 and has 404 of the panel's 452 left; without one it
    // starts at 8 and has 444.
    const float left = gain.icon ? 48 : 8;
    const auto label = rimmed(Text::create(gain.name + " Acquired!", 24, gain.icon ? kGreen : kYellow));
    panel.add(leftAligned(fitted(label, panel.size().width - left)), {.at = Point{left, 24}});
}

}  // namespace

void showTurn(Node& layer, const std::string& text, std::function<void()> then) {
    Node& banner = getBanner(layer, kTurnBanner, text);
    banner.child<Text>(kTurnBanner.name)->setText(text);
    // The banner is hidden rather than removed, so the next turn finds it again. The callback
    // comes last, when the banner is already out of sight.
    banner.run(act::sequence({act::show(), act::delay(kTurnSeconds), act::hide(), act::call(std::move(then))}));

    const Node& plaque = getBanner(layer, kTurnPlaque, "Turn0");
    // An empty text leaves the plaque as it was, or at "Turn0" if it has just been built.
    if (!text.empty()) plaque.child<Text>(kTurnPlaque.name)->setText(text);
}

void showScenarioName(Node& layer) {
    const int stage = GameLogic::get_SN();
    if (!settings::isEnglish() || stage < kFirstStage || GameLogic::get_TN() != 0) return;
    const std::string& title = GameLogic::getInstance()->scenarioNames.at(stage);
    // `getBanner` would hand back a title still on show with its old text, so that one is removed
    // to force a new build.
    layer.removeChild(kTitleBanner.name);
    getBanner(layer, kTitleBanner, "Scenario" + std::to_string(stage) + " " + title)
        .run(act::sequence({act::delay(kTitleSeconds), act::removeSelf()}));
}

void showTip(Node& layer) {
    Node* panel = layer.child("tip");
    if (!panel) {
        panel = layer.add(Layout::create({452, 48}), {.name = "tip", .at = Point{168, 48}, .z = 20, .visible = false});
    }
    auto& queue = GameLogic::getInstance()->msgQueue;
    // The panel's visibility is the busy flag. A notice that cannot be shown yet stays in the
    // queue for a later call.
    if (panel->isVisible() || queue.empty()) return;

    // Copied, because `pop_back` destroys the element that `back` refers to.
    const TipMessage tip = queue.back();
    queue.pop_back();
    fillTip(*panel, describe(tip));
    playSound(tip.kind == TipMessage::kGold ? SOUND_COINS : SOUND_LEVEL_UP);
    // Made transparent before it becomes visible, so that it fades in from nothing. It is on show
    // for 0.48 + 0.64 = 1.12 seconds, and hiding it frees the panel for the next notice.
    panel->setOpacity(0);
    panel->setVisible(true);
    panel->run(act::sequence({act::fadeTo(0.48f, kOpaque), act::delay(0.64f), act::hide()}));
}

void gameOver(Node& layer, bool failed, float seconds) {
    const std::string name = failed ? "fail" : "clear";
    // The picture is not removed after its slide but rests off the screen, so a repeated call with
    // the same outcome does nothing.
    if (layer.child(name)) return;
    if (TileMap* map = getMap(layer); map && failed) coverMap(*map);

    // On victory the cover comes off once the picture has left; on defeat it goes on before the
    // picture enters. The map is looked up again when this runs.
    const auto lightUp = [&layer, failed] {
        if (TileMap* map = getMap(layer); map && !failed) hideRange(*map, Overlay::Cover);
    };
    // The two slides and the pause add up to `seconds`: for 3 seconds the picture rests for 3 -
    // 1.6 = 1.4. A value below 1.6 would make the pause negative.
    layer.add(Sprite::fromFrame(name + ".png"), {.name = name, .at = Point{1025, 240}})
        ->run(act::sequence({act::moveTo(kSlideSeconds, {444, 240}), act::delay(seconds - 2 * kSlideSeconds),
                             act::moveTo(kSlideSeconds, {-225, 240}), act::call(lightUp)}));
}

}  // namespace GameEffect
