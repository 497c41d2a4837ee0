/*
 * Plays at random: it touches tiles, widgets and arbitrary points of the screen, idles between
 * touches, and counts the states and stages it touched. The touches fall into lives, each of which
 * starts with a bare launch or on a stage brought to a random depth. At intervals a stocktaking
 * looks for the way out of the current state and may then set up a class change, play a victory or
 * let a General make the next move.
 */
#include "play/monkey.h"

#include <iostream>
#include <utility>

#include "engine/ui/widget.h"
#include "play/player.h"
#include "play/way_out.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;
using engine::Director;

namespace play {
namespace {

// A life that starts on a multiple of this and lasts to its end holds five stocktakings and twenty
// pictures.
constexpr int kTouchesPerLife = 2000;
constexpr int kTouchesPerStocktaking = 400;
constexpr int kTouchesPerPicture = 100;
/// As on a slow machine. It makes long waits cheap.
constexpr float kLongestFrame = 0.1f;
constexpr engine::Rect kScreen = engine::Rect::of(support::kScreen);
/// Of the hundred points that a level takes.
constexpr int kAlmostALevel = 99;
constexpr int kIdsPerScript = 100;

/// Pressed as often as the rest, these would end every battle before it has begun.
bool leavesTheGame(const Node& widget) {
    return widget.name() == kExit || widget.name() == kBack || widget.name() == "home" || widget.name() == "Exit";
}

void collectWidgets(const Node& node, std::vector<const Node*>& widgets) {
    // A hidden node takes its whole subtree out of the choice. The grid is left out because tiles
    // are aimed at separately, in someTile.
    if (!node.isVisible() || node.name() == GameEffect::kGridName) return;
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    if (widget && widget->isTouchable() && widget->isEnabled() && kScreen.contains(support::centerOf(node))) {
        widgets.push_back(&node);
    }
    for (const engine::Ref<Node>& child : node.children()) collectWidgets(*child, widgets);
}

/// The tiles on which a tap does something in this state of the battle.
TileSet promisingTiles() {
    if (game().opState == OP_UNIT_SELECTED) return game().moveRange;
    if (!game().deployTiles.empty()) return game().deployTiles;
    // The target of a warp need not hold a unit, so the whole range counts; in the states handled
    // below only occupied tiles do.
    if (game().opState == OP_WARP_TARGET) return game().attackRange;
    TileSet tiles;
    for (const auto& [tile, tag] : game().tileUnit) {
        const bool isOurs = sideOf(tag) == FACTION_PLAYER;
        if (game().opState == OP_IDLE ? isOurs : game().attackRange.contains(tile)) tiles.insert(tile);
    }
    return tiles;
}

/// The player's commanders become one kill or one healing short of a class change, and the first is paid for one.
void ripen(Node& layer) {
    std::vector<int> ripe;
    for (int tag : game().cmdTags) {
        UnitRecord& unit = GameLogic::unit(tag);
        if (sideOf(tag) != FACTION_PLAYER || !isStanding(tag) || !game().promoteTo.contains(unit[PROP_NUM])) continue;
        unit[PROP_LV] = kMaxLevel - 1;
        unit[PROP_EXP] = kAlmostALevel;
        ripe.push_back(tag);
    }
    // One point on top of 99 completes the hundred, so this commander gains its level now; the
    // others wait for their own next gain.
    if (!ripe.empty()) StageScene::awardExperience(layer, ripe.front(), 1);
}

/// Plays the script that the stage's victory brings, as if its goal had just been reached.
void winAtOnce() {
    const int stage = GameLogic::get_SN();
    const int first = stage * StageScene::kEventScript;
    for (const auto& [id, step] : game().stageProcs) {
        if (id < first || id >= first + StageScene::kEventScript || step["action"] != PROC_VICTORY) continue;
        // An offset of 703 from the stage's first id belongs to event 7. Returning here means that
        // only the first victory script found is played.
        return StageScene::doProcedure(stage, (id - first) / kIdsPerScript, StageScene::kEventScript);
    }
}

std::string describe(const Driver& driver) {
    if (driver.screen() != Screen::Battle) return nameOf(driver.screen());
    if (driver.showsEnding()) return "ending";
    if (isScriptRunning()) return "battle, script";
    if (GameLogic::get_TN() == 0) return game().battleOn ? "battle, deployment" : "battle, tour of the map";
    if (game().opState > OP_IDLE) return "battle, computer or animation";
    if (isOneOf(game().opState, OP_LEVELUP_PROMOTE, OP_ITEM_PROMOTE)) return "battle, class change";
    return game().opState == OP_IDLE ? "battle, player idle" : "battle, player commanding";
}

}  // namespace

void Monkey::play(int touches) {
    for (int done = 0; done < touches; ++done) {
        // Zero is a multiple too, so the first touch finds a life begun. A game that has ended is
        // followed by a new life before the next touch.
        if (done % kTouchesPerLife == 0 || !Director::getInstance().hasScenes()) beginLife();
        touch();
        pause();
        if (!Director::getInstance().hasScenes()) continue;
        if (done % kTouchesPerPicture == 0) Director::getInstance().draw();
        if ((done + 1) % kTouchesPerStocktaking == 0) takeStock();
    }
}

void Monkey::beginLife() {
    ++lives_;
    ripens_ = chance(50);
    if (!stage_ && chance(15)) return session_.launch();
    // The argument of value_or is worked out even when a stage is given, so draws are spent on it
    // either way.
    const int stage = stage_.value_or(chance(8) ? kLastStage : session_.roll(kFirstStage, kLastStage));
    // The last victory brings the ending.
    winsAtOnce_ = chance(stage == kLastStage ? 60 : 15);
    Player player(session_, 0);
    player.join(stage);
    if (chance(30)) return;
    player.prepare();
    if (chance(70)) General(session_, {}).deploy();
}

void Monkey::takeStock() {
    findWayOut(session_);
    if (session_.driver().awaitsPlayer() && GameLogic::get_TN() > 0) {
        // The exchange clears the mark, so each of the two happens at most once in a life. When
        // both are set, the victory waits for a later stocktaking.
        if (std::exchange(ripens_, false)) return ripen(session_.driver().layer());
        if (std::exchange(winsAtOnce_, false)) return winAtOnce();
    }
    if (!session_.driver().awaitsPlayer() || chance(50)) return;
    General general(session_, {.caution = 0});
    if (GameLogic::get_TN() == 0) {
        general.deploy();
    } else {
        general.playTurn();
    }
}

Point Monkey::anywhere() {
    return {static_cast<float>(session_.roll(0, static_cast<int>(kScreen.width))),
            static_cast<float>(session_.roll(0, static_cast<int>(kScreen.height)))};
}

std::optional<Point> Monkey::someWidget() {
    const Driver& driver = session_.driver();
    std::vector<const Node*> widgets;
    collectWidgets(driver.shows("questionDialog") && chance(50) ? *driver.find("questionDialog") : driver.layer(),
                   widgets);
    if (chance(97)) std::erase_if(widgets, [](const Node* widget) { return leavesTheGame(*widget); });
    if (widgets.empty()) return std::nullopt;
    // The roll includes its upper bound, hence the minus one, and an empty list has to be turned
    // away first.
    return support::centerOf(*widgets[session_.roll(0, static_cast<int>(widgets.size()) - 1)]);
}

std::optional<Point> Monkey::someTile() {
    if (session_.driver().screen() != Screen::Battle) return std::nullopt;
    std::vector<Point> points;
    for (int tile : promisingTiles()) {
        const Point point = session_.driver().tileOnScreen(tile);
        if (kScreen.contains(point) && point.x < kFieldRight) points.push_back(point);
    }
    if (points.empty()) return std::nullopt;
    return points[session_.roll(0, static_cast<int>(points.size()) - 1)];
}

void Monkey::touch() {
    const Driver& driver = session_.driver();
    // Counted before the finger goes down, so a touch is booked under the state it met, not the
    // one it brought about.
    ++byScreen_[describe(driver)];
    if (driver.screen() == Screen::Battle) ++byStage_[GameLogic::get_SN()];

    std::optional<Point> aim = chance(45) ? someTile() : std::nullopt;
    if (!aim && chance(70)) aim = someWidget();
    Point finger = aim.value_or(anywhere());

    Director& director = Director::getInstance();
    director.touchBegan(finger);
    // A finger that stays down may find the game changed under it.
    if (chance(70)) idle(chance(4) ? 1.5f : support::kFrame);
    for (int moves = chance(8) ? session_.roll(1, 4) : 0; moves > 0; --moves) {
        // Each move covers a quarter of the way to a new random point: from x 100 towards 500 the
        // finger goes to 200.
        finger = finger + (anywhere() - finger) * 0.25f;
        director.touchMoved(finger);
        idle(support::kFrame);
    }
    director.touchEnded(finger);
}

void Monkey::pause() {
    const bool isWatching = session_.driver().screen() == Screen::Battle && game().opState > OP_IDLE;
    if (chance(25)) return;
    // The roll is in hundredths of a second, so a pause lasts at most 3 s, or 0.2 s when the short
    // limit is drawn. The long limit is likelier while the computer or an animation is busy.
    idle(static_cast<float>(session_.roll(1, chance(isWatching ? 60 : 10) ? 300 : 20)) / 100);
}

void Monkey::idle(float seconds) {
    // 0.25 s become steps of 0.1, 0.1 and about 0.05: the last one is cut so that the steps add up
    // to the time asked for.
    for (; seconds > 0; seconds -= kLongestFrame) session_.step(std::min(seconds, kLongestFrame));
}

void Monkey::report() const {
    std::cout << "touches, in " << lives_ << " launches:\n";
    for (const auto& [screen, touches] : byScreen_) std::cout << "  " << screen << ": " << touches << '\n';
    std::cout << "touches in battle, by stage:";
    for (const auto& [stage, touches] : byStage_) std::cout << ' ' << stage << ':' << touches;
    std::cout << std::endl;
}

}  // namespace play
