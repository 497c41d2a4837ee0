#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "effects/stage_map.h"
#include "engine/ui/text.h"
#include "logic/game_logic.h"

/// What the files of the battle scene share: the names of its nodes, and short ways to them and to the units.
namespace battle {

using engine::Node;
using engine::Point;
namespace act = engine::act;

// Children of the layer

inline constexpr const char* kUnitMenu = "menu";
inline constexpr const char* kSystemMenu = "sysMenu";
inline constexpr const char* kCommanderPanel = GameEffect::kCommanderPanelName;
inline constexpr const char* kTroopPanel = "mercInfo";
inline constexpr const char* kTerrainPanel = "terrInfo";
inline constexpr const char* kSpellList = "magicInfo";
inline constexpr const char* kClassList = "proList";  ///< tagged with the commander it is for
inline constexpr const char* kRosterStrip = "scrollRole";

// Buttons of the unit menu and of the system menu

inline constexpr const char* kFight = "fight";
inline constexpr const char* kMagic = "magic";
inline constexpr const char* kConfirm = "confirm";
inline constexpr const char* kUndo = "undo";
inline constexpr const char* kOrder = "order";
inline constexpr const char* kOrderLabel = "textOrder";

inline constexpr const char* kBack = "back";
inline constexpr const char* kReady = "ready";
inline constexpr const char* kSave = "save";
inline constexpr const char* kTurn = "turn";
inline constexpr const char* kSetting = "setting";
inline constexpr const char* kHint = "hint";
inline constexpr const char* kExit = "exit";

// Children of the map and of a unit's sprite. Fights and casts run on their cursors.

inline constexpr const char* kFightCursor = "cursorFight";
inline constexpr const char* kShootCursor = "cursorShoot";
inline constexpr const char* kCastCursor = "cursorCast";
inline constexpr const char* kCounterName = "hp";

enum LayerZ : int {
    kCommanderPanelZ = 2,
    kTerrainPanelZ = 5,
    kTroopPanelZ = 10,
    kMenuZ = 10,
    kListZ = 50,
    kRosterStripZ = 999,
    kSlideZ = 1000,
    kPortraitStripZ = 2000,
    kPromptZ = 20000,
};

enum MapZ : int {
    kCursorZ = 50,
    kHintStarZ = 99,
    kUnitZ = 100,  ///< plus the unit's class or troop type
    kActionCursorZ = 600,
};

/// What a panel or a sprite carries.
inline constexpr int kContentZ = 5;
inline constexpr int kMarkZ = 10;

/// The field lies between the commander's panel and the menus, above the troop's panel.
inline constexpr float kFieldLeft = 168;
inline constexpr float kFieldRight = 720;
inline constexpr float kFieldBottom = 48;
inline constexpr Point kOffMap{-1000, -1000};

/// How long a step lasts that has nothing to show.
inline constexpr float kBriefStep = 0.064f;
/// How long a squad takes to sink or to reappear.
inline constexpr float kWarpFadeSeconds = 2;

/// No tile, or no unit.
inline constexpr int kNone = -1;

// Units

inline GameLogic& game() {
    return *GameLogic::getInstance();
}

inline int tileOf(int tag) {
    return GameLogic::pty(tag, PROP_GID);
}

inline int sideOf(int tag) {
    return GameLogic::pty(tag, PROP_FAC);
}

/// Whether the tag has a row.
bool isUnit(int tag);
/// Alive and on the board.
bool isStanding(int tag);
/// Alive, awake, and yet to act in this phase.
bool canAct(int tag);
/// The commander's living troops on the board, in the order of their tiles.
std::vector<int> troopsOf(int tag);
/// The tiles of the commander and of its living troops.
TileSet squadTiles(int tag);
/// The first commander who is that character, fallen or not; or kNone.
int findCharacter(int role);
/// The commander whom the "type" and "num" of a step or an event name, fallen or not; or kNone.
int findCommander(const Record& reference);
/// The same for a step that acts on a unit, which a reference to the roster does not name.
int findSubject(const ProcStep& step);
std::vector<int> spellsOf(int tag);
/// Whether the unit has a spell and the voice for it.
bool hasMagic(int tag);
/// The first of the two frames of a unit on the map.
std::string standingFrame(const UnitRecord& unit);

// Tiles

/// Whether the spell covers a diamond around the tile it is aimed at.
bool isAreaSpell(int spell);
/// The centre and all tiles up to `radius` steps from it.
TileSet diamond(GameEffect::BoardSize board, int centre, int radius);
/// The tiles more than `inner` and at most `outer` steps from the centre.
TileSet ring(GameEffect::BoardSize board, int centre, int inner, int outer);
/// Whether a unit hostile to the side stands next to the tile.
bool isBesideFoe(GameEffect::BoardSize board, int tile, int side);
/// As the crow flies, in tiles.
float distance(int width, int from, int to);
/// The nearest of the candidates that the unit can be put down on, or kNone.
int findFooting(const UnitRecord& unit, int moveMode, const TileList& candidates, int centre, int width);

// The scene

/// A battle's layer has its map from the start.
engine::TileMap& mapOf(const Node& layer);
Point centreOf(const Node& layer, int tile);
/// The hit points that a unit's sprite shows.
engine::Text& counterOf(const Node& sprite);
int shownHP(const Node& sprite);
/// Hides the dark cover and the yellow marks.
void hidePicking(const Node& layer);
/// Fades the commander and its troops, in place of any fade they are in.
void fadeSquad(const Node& layer, int tag, int opacity, float seconds, float delay = 0);
/// Puts the commander and its troops on that side. Enemies face the other way.
void changeSide(const Node& layer, int tag, int side);
void focusLeader(Node& layer);
/// Plays the music of the player's phase, shows the turn's banner, and calls back when it has gone.
void announceTurn(Node& layer, std::function<void()> then);

/// The flight of a cursor from the unit that acts to its target.
struct Aiming {
    engine::Action action;
    float flight = 0;  ///< seconds in the air
};
/// Without a delay the view turns to the acting unit at once.
Aiming aim(Node& layer, int from, int to, float delay);

/// Whether a step is playing or waiting to.
inline bool isScriptRunning() {
    return game().procBusy || !game().procQueue.empty();
}

/// The last action of a step.
inline engine::Action endOfStep() {
    return act::call([] { game().procBusy = false; });
}

/// Whether a fight or a cast has yet to close.
bool isActionPlaying(const Node& layer);
/// The end of a fight or a cast. An open class list stays, and goes on to `nextState` when it is confirmed.
void closeAction(int nextState);

/// Enters a state of the player's input, which "undo" can leave again.
void pushState(int state);
/// The state that was pushed last; OP_IDLE when there is none.
int previousState();
int popState();

// The menus

void showUnitMenu(Node& layer);
void showSystemMenu(const Node& layer);
/// Puts "turn" and "save" in the place of "ready" and "back".
void showBattleButtons(const Node& layer);
/// These two take buttons of the unit menu.
void enable(const Node& layer, std::initializer_list<const char*> buttons);
void disable(const Node& layer, std::initializer_list<const char*> buttons);
void disableCommands(const Node& layer);
/// Writes a standing order on the "order" button.
void showOrder(const Node& layer, int order);

}  // namespace battle
