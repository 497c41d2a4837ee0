/*
 * Plays the game through its own user interface: it finds nodes on the running scene, taps or
 * drags them, and waits in stepped time for the outcome. What is on screen is worked out afresh on
 * each call from the scene and the state in GameLogic. The ways through the game build on these
 * taps and waits and depend on their order: startCampaign, explore, then beginBattle. A node or
 * screen that is missing ends in the exception that require throws.
 */
#include "play/driver.h"

#include <algorithm>
#include <stdexcept>

#include "effects/stage_map.h"
#include "engine/platform/audio.h"
#include "engine/ui/scroll_view.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/front/config_scene.h"
#include "scenes/front/record_scene.h"

using namespace engine;

namespace play {
namespace {

/// The part of the battle screen that no panel, menu or strip covers.
constexpr Rect kOpenField{176, 56, 488, 368};

Point clampTo(Point point, const Rect& area) {
    return {std::clamp(point.x, area.x, area.maxX()), std::clamp(point.y, area.y, area.maxY())};
}

const GameLogic& game() {
    return *GameLogic::getInstance();
}

}  // namespace

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

std::string nameOf(Screen screen) {
    // In the order of Screen, whose first value, None, reads as "change". A value added there
    // needs its name at the same place here, or at() throws std::out_of_range.
    constexpr std::array kNames{"change", "loading", "opening", "title", "slots", "preparation", "battle"};
    return kNames.at(static_cast<size_t>(screen));
}

Driver::Driver(const Options& options) : application_(GameApplication::start()) {
    support::resetEngine(options.pack, options.storeFile);
    GameLogic::resetState();
    // Set before the launch, so that effects played during it are recorded too.
    audio::observeEffects([this](const std::string& name) { sounds_.push_back(name); });
    application_->didFinishLaunching();
    Help::setRand(options.seed);
    support::wait();
}

Driver::~Driver() {
    support::resetEngine({});
    GameLogic::resetState();
}

Screen Driver::screen() const {
    const Director& director = Director::getInstance();
    // Asked first because layer() throws when no scene is running, whereas this has to answer
    // None.
    if (!director.runningScene() || director.isChangingScene()) return Screen::None;
    // The opening and the battles are the same kind of scene; stage number 0 marks the opening.
    if (dynamic_cast<StageScene*>(&layer())) return GameLogic::get_SN() == 0 ? Screen::Opening : Screen::Battle;
    if (dynamic_cast<ConfigScene*>(&layer())) return Screen::Preparation;
    if (dynamic_cast<RecordScene*>(&layer())) return Screen::Slots;
    return find("menu") ? Screen::Title : Screen::Loading;
}

Node& Driver::layer() const {
    const Scene* scene = Director::getInstance().runningScene();
    require(scene, "the game has ended");
    return *scene->child("layer");
}

bool Driver::canPress(std::string_view path) const {
    const auto* widget = dynamic_cast<Widget*>(find(path));
    // A frame may hold its button as a child of the same name, and then the button's state is the
    // one that counts.
    if (widget && widget->child(widget->name())) widget = widget->child<Widget>(widget->name());
    return support::isShown(widget) && widget->isEnabled();
}

TileMap& Driver::map() const {
    TileMap* map = GameEffect::getMap(layer());
    require(map, "there is no map on this screen");
    return *map;
}

bool Driver::awaitsPlayer() const {
    if (screen() != Screen::Battle || game().opState != OP_IDLE) return false;
    if (game().uiBusy || game().procBusy || !game().procQueue.empty()) return false;
    // A unit that is no longer alive but still holds a tile means that the battle is not at rest,
    // even with an empty queue.
    return std::ranges::all_of(game().tileUnit, [](const auto& entry) { return GameLogic::isAlive(entry.second); });
}

bool Driver::showsEnding() const {
    return screen() == Screen::Battle && GameLogic::get_TN() > 0 && game().uiBusy && !shows("questionDialog");
}

void Driver::tap(const Node& node) {
    scrollIntoSight(node);
    support::tap(node);
}

void Driver::tap(std::string_view path) {
    require(find(path), "there is no " + std::string(path));
    tap(*find(path));
}

void Driver::tap(std::string_view path, int tag) {
    require(find(path) && find(path)->child(tag), std::string(path) + " has nothing tagged " + std::to_string(tag));
    tap(*find(path)->child(tag));
}

void Driver::scrollIntoSight(const Node& node) {
    constexpr int kMostDrags = 40;
    constexpr float kMargin = 14;
    const auto* view = dynamic_cast<ScrollView*>(node.parent());
    if (!view) return;
    const Rect box = view->toWorld().bounds(Rect::of(view->size()));
    const Rect inside{box.x + kMargin, box.y + kMargin, box.width - 2 * kMargin, box.height - 2 * kMargin};
    // The finger goes from the node, or the nearest point inside the margins, to the middle, so
    // one drag covers half the inside at most. With an inside 200 wide, a node 250 right of the
    // middle comes to 150 and then to 50, where the loop ends. The limit stops it for a node that
    // the view cannot scroll that far.
    for (int drags = 0; drags < kMostDrags && !inside.contains(support::centerOf(node)); ++drags) {
        support::drag(clampTo(support::centerOf(node), inside), inside.center());
    }
}

Point Driver::tileOnScreen(int tile) const {
    return map().toWorld()(GameEffect::convertTileToPostion(map(), tile));
}

int Driver::tileUnder(Point point) const {
    return GameEffect::convertPostionToTile(map(), map().toWorld().inverse()(point));
}

std::optional<Point> Driver::findBareGround(Point near) const {
    constexpr int kColumns = 16;
    constexpr int kRows = 12;
    constexpr Point kNudge{2, 2};
    const auto distance = [&](Point point) { return std::abs(point.x - near.x) + std::abs(point.y - near.y); };
    std::optional<Point> best;
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const int row = cell / kColumns;
        const Point probe{kOpenField.x + kOpenField.width * static_cast<float>(cell % kColumns) / (kColumns - 1),
                          kOpenField.y + kOpenField.height * static_cast<float>(row) / (kRows - 1)};
        const int tile = tileUnder(probe);
        if (!GameLogic::isTileEpt(tile) || game().deployTiles.contains(tile)) continue;
        // A probe on the line between two tiles might be taken for either.
        const Point point = probe + kNudge;
        // The point lies halfway between two others on the same tile, which keeps it off the
        // tile's borders.
        if (tileUnder(probe + kNudge * 2) != tile) continue;
        if (!best || distance(point) < distance(*best)) best = point;
    }
    return best;
}

void Driver::waitForMap() {
    // After 5 seconds this goes on even if the map still moves, and the caller is not told.
    support::waitUntil([&] { return !map().hasActions(); }, 5);
}

bool Driver::dragIntoSight(int tile) {
    constexpr int kMostDrags = 40;
    waitForMap();
    for (int drags = 0; drags < kMostDrags && game().opState == OP_IDLE; ++drags) {
        if (kOpenField.contains(tileOnScreen(tile))) break;
        // A grip on the side where the tile lies leaves the finger the most room to pull. For a
        // tile at (800, 240) the search starts at (664, 240); a grip at (650, 240) is dragged by
        // 420 - 800 = -380 to (270, 240), which takes the tile to the middle of the field. A drag
        // cut short by the screen's edge is continued in the next round.
        const std::optional<Point> grip = findBareGround(clampTo(tileOnScreen(tile), kOpenField));
        if (!grip) break;
        support::drag(*grip, clampTo(*grip + kOpenField.center() - tileOnScreen(tile), Rect::of(support::kScreen)));
    }
    return kOpenField.contains(tileOnScreen(tile));
}

void Driver::tapTile(int tile) {
    if (!dragIntoSight(tile)) map().setPosition(map().position() + kOpenField.center() - tileOnScreen(tile));
    // Asked anew, since the drags or the push have moved the map.
    support::tap(tileOnScreen(tile));
}

void Driver::waitFor(Screen wanted, float seconds) {
    require(support::waitUntil([&] { return screen() == wanted; }, seconds),
            "the " + nameOf(wanted) + " screen did not come");
}

bool Driver::waitForPlayer(float seconds) {
    // A fallen unit, or an event, may yet take the turn away at the next tick of the main loop.
    constexpr int kQuietFrames = 10;
    int quiet = 0;
    const auto settled = [&] {
        // Leaving the battle, even for the None of a scene change, ends the wait without a
        // failure. awaitsPlayer() is false then, and that is what the caller gets.
        if (screen() != Screen::Battle || game().opState == OP_LEVELUP_PROMOTE) return true;
        if (shows("dialogPanel") && !game().uiBusy) support::tap(find("dialogPanel")->toWorld()({504, 37}));
        // One busy look starts the count over: after nine quiet ones and a busy one, ten more are
        // needed.
        quiet = awaitsPlayer() ? quiet + 1 : 0;
        return quiet >= kQuietFrames;
    };
    require(support::waitUntil(settled, seconds), "the battle has stopped advancing");
    return awaitsPlayer();
}

void Driver::skipOpening() {
    // Without the opening's map the title comes at once.
    const auto isAtOpeningOrTitle = [&] { return screen() == Screen::Opening || screen() == Screen::Title; };
    require(support::waitUntil(isAtOpeningOrTitle, 300), "neither the opening nor the title came");
    // Also the way out when the title is already there, so that no tap lands on its menu.
    if (screen() == Screen::Title) return;
    support::tap(support::kScreen.center());
    waitFor(Screen::Title);
}

void Driver::startCampaign(const std::string& difficulty) {
    skipOpening();
    tap("menu/" + difficulty);
    waitFor(Screen::Preparation);
}

void Driver::explore() {
    support::waitUntil(
        [&] { return screen() == Screen::Preparation || (screen() == Screen::Battle && game().battleOn); });
    if (screen() == Screen::Preparation) tap("explore");
    waitFor(Screen::Battle);
    require(waitForPlayer(), "the deployment did not come");
}

void Driver::beginBattle() {
    tap("sysMenu/ready");
    // The deployment waits for the player in the same way, so the turn number has to be 1 as well.
    require(waitForPlayer() && GameLogic::get_TN() == 1, "the first turn did not come");
}

void Driver::load(int slot) {
    skipOpening();
    tap("menu/Load");
    waitFor(Screen::Slots);
    tap("save" + std::to_string(slot));
    // No wait follows: the caller has to wait for the screen on which the saved game opens.
    tap("load");
}

}  // namespace play
