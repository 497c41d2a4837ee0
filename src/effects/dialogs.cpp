/*
 * Builds three kinds of window on a layer: the speech panel, the help sheet with a hint on it, and
 * the question box. The speech panel is made once and refilled, while the other two are built anew
 * and removed. The game's uiBusy flag ties questions to speeches: opening a question sets it, the
 * speech's arrow ignores taps while it is set, and closeConfirmDialog clears it.
 */
#include "effects/settings.h"
#include "effects/style.h"
#include "effects/widgets.h"
#include "engine/scene/caches.h"
#include "engine/scene/sprite.h"
#include "engine/ui/scroll_view.h"
#include "logic/game_logic.h"

namespace GameEffect {

using namespace engine;

namespace {

constexpr int kDialogZ = 20;
constexpr int kHintZ = 30;
constexpr int kQuestionZ = 100;

/// The speech's block hangs out below its panel. This much of it, before scaling, lies inside.
constexpr float kSpeechHeight = 164;

constexpr Size kHelpSize{672, 480};
constexpr Size kHintSize{480, 400};
constexpr float kHelpMiddle = kHelpSize.center().x;

/// The answers hang over the question's lower edge.
void addAnswer(Node& question, const char* name, const char* label, float fromRight, TouchHandler handler) {
    question.add(createEmbeddedButton2(label, std::move(handler), {96, 48}),
                 {.name = name, .at = Point{kQuestionSize.width - fromRight, -25}, .scale = 0.8f});
}

/// Stopping the panel's actions drops the rest of the line's time, so the script goes on at once.
void dialogCloseCallback(Widget& arrow) {
    GameLogic& game = *GameLogic::getInstance();
    if (game.uiBusy) return;
    arrow.parent()->stopAllActions();
    arrow.parent()->setVisible(false);
    game.procBusy = false;
}

/// Returns the height at which the hint stands above the pages.
float addEnglishHelp(ScrollView& help) {
    constexpr int kPages = 7;
    help.setInnerSize({kHelpSize.width, 5048});
    float bottom = 0;
    // Heights count up from the bottom, so the pages are stacked from the last to the first. With
    // pages 700 high, the last is centred at 350 and the one above it at 1050.
    for (int number = kPages; number >= 1; --number) {
        const Ref<ImageView> page = ImageView::fromFile("Etip" + std::to_string(number) + ".png");
        help.add(page, {.at = Point{kHelpMiddle, bottom + page->size().height / 2}});
        bottom += page->size().height;
    }
    help.add(createMoreArrow(), {.at = Point{kHelpMiddle, 4600}});
    // The hint is 400 high, so centred here it reaches up to 5008, 40 short of the sheet's top.
    return 4808;
}

float addChineseHelp(ScrollView& help) {
    help.setInnerSize({kHelpSize.width, 3914});
    int number = 0;
    // The centres of the pictures, from tip1 near the top down to tip4.
    for (float y : {3048.0f, 2541.0f, 1605.0f, 356.0f}) {
        help.add(ImageView::fromFile("tip" + std::to_string(++number) + ".png"), {.at = Point{kHelpMiddle, y}});
    }
    return 3700;
}

/// In place of any question that is open, with `uiBusy` set until a handler closes it.
Node& openQuestionPanel(Node& layer, Point at) {
    GameLogic::getInstance()->uiBusy = true;
    // The flag stays set through the exchange, and the old question goes unanswered.
    layer.removeChild(kQuestionName);
    return *layer.add(Layout::create(kQuestionSize, kPanelSkin), {.name = kQuestionName, .at = at, .z = kQuestionZ});
}

void addWords(Node& panel, const std::string& words) {
    const Size inside{kQuestionSize.width - 24, kQuestionSize.height - 24};
    RichText* text = panel.add(RichText::create(inside, "", 24), {.name = "question", .at = kQuestionSize.center()});
    // Fitting comes before centring, because the height of the text depends on the font size that
    // fitting settles on.
    setTextToFit(*text, words, 24, inside.height);
    text->centerVertically();
}

}  // namespace

void createConfirmDialog(Node& layer, Point at, const std::string& question, TouchHandler yes, TouchHandler no) {
    Node& panel = openQuestionPanel(layer, at);
    // The answers sit 100 apart and are 96 * 0.8 = 76.8 wide, which leaves a gap of about 23
    // between them.
    addAnswer(panel, "dialogNo", "no", 50, std::move(no));
    addAnswer(panel, "dialogYes", "yes", 150, std::move(yes));
    addWords(panel, question);
}

void createNotice(Node& layer, Point at, const std::string& notice, TouchHandler ok) {
    // A notice uses the question's panel and name, so it replaces an open question, and
    // closeConfirmDialog closes it too.
    Node& panel = openQuestionPanel(layer, at);
    addAnswer(panel, "dialogOk", "ok", 50, std::move(ok));
    addWords(panel, notice);
}

void closeConfirmDialog(Node& layer) {
    layer.removeChild(kQuestionName);
    GameLogic::getInstance()->uiBusy = false;
}

Node& getDialogPanel(Node& layer) {
    if (Node* panel = layer.child(kDialogPanelName)) return *panel;
    Node& panel = *layer.add(Layout::create({544, 304}, kPanelSkin),
                             {.name = kDialogPanelName, .at = Point{172, 48}, .z = kDialogZ, .visible = false});
    panel.add(Sprite::create(), {.name = "pic", .at = Point{48, 352}, .scale = 1.5f, .z = 1});
    panel.add(leftAligned(Text::create("", 32)), {.name = "name", .at = Point{8, 284}, .z = 1});
    // Drawn 1.6 times as large, the block spans 460.8 about its centre at 40, so its top is at
    // 270.4. The 164 that a speech may fill become 262.4, which ends at 8, just inside the panel's
    // lower edge.
    panel.add(RichText::create({300, 288}, "", GameLogic::fontSize, kTextColor),
              {.name = "dialog", .at = Point{248, 40}, .scale = 1.6f, .z = 1});
    panel.add(Button::create("arrow3.png", onTap(dialogCloseCallback)), {.name = "close", .at = Point{504, 37}});
    return panel;
}

void showDialog(Node& layer, const std::string& portrait, const std::string& speaker, const std::string& text) {
    Node& panel = getDialogPanel(layer);
    // An unknown portrait leaves the previous speaker's picture in place.
    if (frameCache::has(portrait)) panel.child<Sprite>("pic")->setFrame(portrait);
    panel.child<Text>("name")->setText(speaker);
    setTextToFit(*panel.child<RichText>("dialog"), text, GameLogic::fontSize, kSpeechHeight);
    panel.run(act::show());
}

void showHint(Node& layer, const std::string& hint) {
    // A call while a hint is open only closes it, and the new text is not shown.
    if (layer.child(kHintPanelName)) return layer.removeChild(kHintPanelName);
    ScrollView& help = *layer.add(ScrollView::create(kHelpSize, ScrollView::Direction::Vertical),
                                  {.name = kHintPanelName, .z = kHintZ});
    help.setBackground(kPanelSkin);
    const float y = settings::isEnglish() ? addEnglishHelp(help) : addChineseHelp(help);
    RichText* text = help.add(RichText::create(kHintSize, "", 32, kTextColor),
                              {.name = "hint", .at = Point{kHelpMiddle, y}, .z = 1});
    setTextToFit(*text, hint, 32, kHintSize.height);
}

}  // namespace GameEffect
