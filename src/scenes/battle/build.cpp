/*
 * Builds the battle layer: the map with its cursors, the touch and timer callbacks, and the two
 * menus. The menus come from tables of buttons, and a tap on one passes its name to
 * StageScene::menuCallback. The names given to nodes here are the ones by which the battle helpers
 * find them later, so both sides must agree. The map is added first, because what follows may look
 * it up.
 */
#include <span>

#include "effects/banners.h"
#include "effects/close_up.h"
#include "effects/overlays.h"
#include "effects/settings.h"
#include "effects/style.h"
#include "effects/widgets.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/screen.h"

using namespace battle;

namespace {

constexpr float kHintStarInterval = 1.6f;

// Five rows of 80 fill the height of 400, so rows 0 to 4 fit.
constexpr engine::Size kMenuSize{80, 400};
constexpr Point kMenuPosition{kFieldRight, 46};
constexpr engine::Size kButtonSize{80, 80};
constexpr int kOrderButtonZ = 40;

struct MenuButton {
    const char* name;
    const char* image;
    float scale;
    float row;  ///< from the bottom
    bool visible = true;
};

// clang-format off
constexpr MenuButton kUnitButtons[] = {
    {kFight,   "fight.png",   0.5f,  1},
    {kMagic,   "cast.png",    0.5f,  2},
    {kConfirm, "yes2.png",    0.6f,  4},
    {kUndo,    "no2.png",     0.6f,  3},
};

// "ready" and "turn" share row 1, "back" and "save" share row 0. The second of each pair starts
// hidden until showBattleButtons swaps them.
constexpr MenuButton kSystemButtons[] = {
    {kExit,    "home.png",    0.7f,  4},
    {kHint,    "hint.png",    0.7f,  3},
    {kSetting, "setting.png", 1.28f, 2},
    {kReady,   "battle.png",  0.7f,  1},
    {kTurn,    "turn.png",    0.9f,  1, false},
    {kBack,    "return.png",  0.7f,  0},
    {kSave,    "save.png",    0.7f,  0, false},
};

// Each action cursor needs an entry here, as isActionPlaying dereferences all three.
constexpr std::pair<const char*, const char*> kActionCursors[] = {
    {kFightCursor, "cursor_fight.png"},
    {kShootCursor, "cursor_shoot.png"},
    {kCastCursor,  "cursor_cast.png"},
};
// clang-format on

void addMap(Node& layer, int stage) {
    // The map hangs below a grid node of the frame's size, not directly below the layer.
    Node& grid = *layer.add(engine::GridNode::create(), {.name = GameEffect::kGridName});
    grid.setSize(GameEffect::getFrameSize());
    engine::TileMap& map = *grid.add(engine::TileMap::load(GameLogic::getMapName(stage)),
                                     {.name = GameEffect::kStageMapName, .scale = GameEffect::settings::mapScale()});
    GameEffect::initRange(map);
    map.add(engine::Sprite::fromFrame("cursor.png"), {.name = GameEffect::kCursorName, .scale = 0.5f, .z = kCursorZ});
    for (const auto& [name, frame] : kActionCursors) {
        // The cursors wait off the map instead of being hidden, so placing one on a tile is enough
        // to bring it into view.
        map.add(engine::Sprite::fromFrame(frame), {.name = name, .at = kOffMap, .scale = 0.8f, .z = kActionCursorZ});
    }
}

engine::TouchHandler command(Node& layer, const char* button) {
    // The button's name is kept as a bare pointer, so it must outlive the handler, as the string
    // constants in the header do.
    return engine::onTap([&layer, button](engine::Widget&) { StageScene::menuCallback(layer, button); });
}

Node& addMenu(Node& layer, const char* name, std::span<const MenuButton> buttons) {
    Node& menu = *layer.add(engine::Layout::create(kMenuSize), {.name = name, .at = kMenuPosition, .z = kMenuZ});
    for (const MenuButton& button : buttons) {
        // A row becomes a height above the menu's bottom edge: row 3 lies at 3 * 80 = 240.
        menu.add(GameEffect::createEmbeddedButton(button.name, button.image, kButtonSize, button.scale,
                                                  command(layer, button.name)),
                 {.at = Point{0, button.row * kButtonSize.height}, .z = kContentZ, .visible = button.visible});
    }
    return menu;
}

void addUnitMenu(Node& layer) {
    Node& menu = addMenu(layer, kUnitMenu, kUnitButtons);
    menu.setVisible(false);
    // Finds the menu through the layer by its name, so it has to come after addMenu.
    disableCommands(layer);

    // The order button is made apart from the table because it carries a picture and a changing
    // label. It takes row 0, which the table leaves free.
    auto& order = *menu.add(engine::Button::sliced(GameEffect::kButtonSkin, kButtonSize, command(layer, kOrder)),
                            {.name = kOrder, .at = kButtonSize.center(), .z = kOrderButtonZ});
    order.setZoomOnPress(true);
    order.add(engine::ImageView::fromFrame("order.png"), {.at = Point{38, 42}, .scale = 0.6f});
    // showOrder looks for this text directly under the button, so it must not be nested any
    // deeper.
    order.add(engine::Text::create("order", GameLogic::fontName, GameLogic::fontSize),
              {.name = kOrderLabel, .at = Point{38, 14}, .z = kContentZ});
}

void connect(StageScene& layer) {
    // The callbacks hold the layer by reference and are registered on that same layer.
    layer.setTouchListener({.began = [&layer](const engine::Touch& touch) { return layer.TouchBegan(touch); },
                            .moved = [&layer](const engine::Touch& touch) { layer.TouchMoved(touch); }});
    layer.schedule("mainLoop", StageScene::kMainLoopInterval, [&layer] { StageScene::mainLoop(layer); });
    layer.schedule("trsSchedule", kHintStarInterval, [&layer] { StageScene::trsSchedule(layer); });
    // The close-up is looked up anew at each run, since it comes and goes during a battle.
    layer.schedule("collisionDetection", GameEffect::kHitTestInterval,
                   [&layer] { GameEffect::collisionDetection(layer.child(GameEffect::kCloseUpName)); });
}

}  // namespace

engine::Ref<engine::Scene> StageScene::createScene() {
    return createSceneOf<StageScene>();
}

void StageScene::init() {
    const int stage = GameLogic::get_SN();
    addMap(*this, stage);

    // The last battle may have been left in the middle of a step.
    game().procQueue.clear();
    // Steps clear this flag with their last action, which does not run if the old scene goes
    // first. Left set, it would make isScriptRunning true with no step playing and keep casualties
    // from being swept.
    game().procBusy = false;

    connect(*this);
    GameEffect::getDialogPanel(*this);
    addUnitMenu(*this);
    GameEffect::createBattleBackground(*this);
    // The opening stage gets slides in place of the system menu, which is why switchMenus checks
    // for that menu.
    if (stage == kOpeningStage) {
        showSlides(*this);
    } else {
        addMenu(*this, kSystemMenu, kSystemButtons);
    }
    GameEffect::showScenarioName(*this);
}
