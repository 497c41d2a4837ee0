/*
 * Finds units, tiles and nodes for the battle scene and changes what its parts share: the menus,
 * squad fades and the input state. No state is kept here; unit records, the operating state and
 * its stack live behind game(), and nodes are looked up by name under the layer at each call. Most
 * node helpers dereference what they find, so the map and the unit menu must be built before they
 * run. Searches for a commander answer kNone when nobody matches, and callers have to test for
 * that before they read a record.
 */
#include "scenes/battle/battlefield.h"

#include <algorithm>
#include <cmath>

#include "effects/banners.h"
#include "effects/overlays.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "effects/widgets.h"
#include "logic/help.h"
#include "scenes/battle/stage_scene.h"

namespace battle {
namespace {

// Must differ from kIdleAction, or replacing a fade would also stop a sprite's idle animation.
constexpr int kFadeAction = 3;
constexpr float kAimingPause = 0.5f;
constexpr float kFlightPerTile = 0.04f;

int tagOf(const UnitRecord* unit) {
    return unit ? (*unit)[PROP_TAG] : kNone;
}

void setEnabled(const Node& layer, std::initializer_list<const char*> buttons, bool enabled) {
    for (const char* button : buttons) GameEffect::enableEmbeddedButton(button, *layer.child(kUnitMenu), enabled);
}

void switchMenus(const Node& layer, bool unitMenu) {
    layer.child(kUnitMenu)->setVisible(unitMenu);
    // The opening stage is built without a system menu, so this one may be missing while the unit
    // menu may not.
    if (Node* menu = layer.child(kSystemMenu)) menu->setVisible(!unitMenu);
}

}  // namespace

bool isUnit(int tag) {
    // Tags run on from kFirstTag in step with the list of units. With three units the offsets 0, 1
    // and 2 pass and 3 fails.
    return tag >= kFirstTag && tag < kFirstTag + std::ssize(game().units);
}

bool isStanding(int tag) {
    return GameLogic::isAlive(tag) && GameLogic::isGidValid(tileOf(tag));
}

bool canAct(int tag) {
    return GameLogic::isAlive(tag) && !GameLogic::hasStatus(tag, PROP_ACT) && !GameLogic::hasStatus(tag, PROP_SLEEP);
}

std::vector<int> troopsOf(int tag) {
    std::vector<int> troops;
    for (int tile : GameLogic::troopPosByTag(tag)) {
        if (!GameLogic::isTileEpt(tile)) troops.push_back(GameLogic::getTag(tile));
    }
    return troops;
}

TileSet squadTiles(int tag) {
    TileSet tiles = GameLogic::troopPosByTag(tag);
    tiles.insert(tileOf(tag));
    return tiles;
}

int findCharacter(int role) {
    return tagOf(GameLogic::unitByVal({{PROP_ROLE, role}}));
}

int findCommander(const Record& reference) {
    // Any type other than REF_STAGE is read as a character's number, so callers with other kinds
    // of reference go through findSubject.
    if (reference["type"] != REF_STAGE) return findCharacter(reference["num"]);
    return tagOf(GameLogic::findStageCmd(GameLogic::get_SN(), reference["num"], true));
}

int findSubject(const ProcStep& step) {
    return isOneOf(step["type"], REF_STAGE, REF_ROLE) ? findCommander(step) : kNone;
}

std::vector<int> spellsOf(int tag) {
    const UnitRecord& unit = GameLogic::unit(tag);
    return GameLogic::getMagicList(unit[PROP_NUM], unit[PROP_LV], unit[PROP_WP], unit[PROP_OM]);
}

bool hasMagic(int tag) {
    // Being muted overrules everything else. Magic points are not looked at here, so true does not
    // mean that a spell can be paid for.
    if (GameLogic::hasStatus(tag, PROP_MUTE)) return false;
    return GameLogic::isCommander(tag) ? !spellsOf(tag).empty() : GameLogic::canTroopCast(tag);
}

std::string standingFrame(const UnitRecord& unit) {
    return GameLogic::getMapUnitImg(unit[PROP_XSEQ], unit[PROP_YSEQ]).first;
}

bool isAreaSpell(int spell) {
    return isOneOf(spell, SPELL_HOLY_GRACE, SPELL_DISPEL, SPELL_RESTRAINT, SPELL_SLEEP, SPELL_MUTE, SPELL_BLIND,
                   SPELL_EXORCISM, SPELL_FIRE_RAIN, SPELL_THUNDER_STORM, SPELL_BLIZZARD, SPELL_STORM,
                   SPELL_SPECTRAL_CLAW, SPELL_TEMBLOR, SPELL_METEOR, SPELL_BLACK_HOLE, SPELL_ARMAGEDDON);
}

TileSet diamond(GameEffect::BoardSize board, int centre, int radius) {
    // The centre lies 0 steps away, which is not more than the inner radius of 0, so ring leaves
    // it out and it is added by hand.
    TileSet tiles = ring(board, centre, 0, radius);
    tiles.insert(centre);
    return tiles;
}

TileSet ring(GameEffect::BoardSize board, int centre, int inner, int outer) {
    TileSet tiles;
    for (int tile : GameLogic::getRangeTile(board.width, board.height, centre, outer, GameLogic::kAllTiles)) {
        // The range already ends at the outer radius, so only the inner limit is tested: inner 1
        // and outer 3 keep the tiles 2 and 3 steps away.
        if (GameLogic::getManhattan2(board.width, centre, tile) > inner) tiles.insert(tile);
    }
    return tiles;
}

bool isBesideFoe(GameEffect::BoardSize board, int tile, int side) {
    return std::ranges::any_of(GameLogic::getNearestTiles(tile, board.width, board.height).all(), [side](int beside) {
        return GameLogic::isHostile(side, GameLogic::prop(beside, PROP_FAC));
    });
}

float distance(int width, int from, int to) {
    // The root turns the result of getManhattan into a length, so 25 becomes 5 tiles. Steps along
    // the grid, as ring counts them, come from getManhattan2 instead.
    return std::sqrt(static_cast<float>(GameLogic::getManhattan(width, from, to)));
}

int findFooting(const UnitRecord& unit, int moveMode, const TileList& candidates, int centre, int width) {
    const ScoreList places = GameLogic::initPostion(
        candidates, game().terrain, Help::lookUp(game().terrainCost, moveMode), unit[PROP_MV], centre, width);
    // The first entry of the score list is the best place; its second half is the tile.
    return places.empty() ? kNone : places.begin()->second;
}

engine::TileMap& mapOf(const Node& layer) {
    return *GameEffect::getMap(layer);
}

Point centreOf(const Node& layer, int tile) {
    return GameEffect::convertTileToPostion(mapOf(layer), tile);
}

engine::Text& counterOf(const Node& sprite) {
    return *sprite.child<engine::Text>(kCounterName);
}

int shownHP(const Node& sprite) {
    // Reads the number on display, which can lag behind PROP_HP while the counter runs down.
    return Help::stringToInt(counterOf(sprite).text());
}

void hidePicking(const Node& layer) {
    GameEffect::hideRange(mapOf(layer), GameEffect::Overlay::Cover);
    GameEffect::hideRange(mapOf(layer), GameEffect::Overlay::Targets);
}

void fadeSquad(const Node& layer, int tag, int opacity, float seconds, float delay) {
    // Lets callers pass kNone for a commander who was not found.
    if (!isUnit(tag)) return;
    for (int tile : squadTiles(tag)) {
        Node* sprite = GameEffect::getSPbyTag(layer, GameLogic::getTag(tile));
        if (!sprite) continue;
        // Two fades on one sprite would both set its opacity, so the old one goes first. This
        // happens at once, even when the new fade has a delay.
        sprite->stopAction(kFadeAction);
        sprite->run(act::sequence({act::delay(delay), act::fadeTo(seconds, opacity)}), kFadeAction);
    }
}

void changeSide(const Node& layer, int tag, int side) {
    // The troops are gathered before any side changes, and the commander joins the list to be
    // treated like them.
    std::vector<int> squad = troopsOf(tag);
    squad.push_back(tag);
    for (int member : squad) {
        GameLogic::setPty(member, PROP_FAC, side);
        if (engine::Sprite* sprite = GameEffect::getSPbyTag(layer, member)) sprite->setFlippedX(side == FACTION_ENEMY);
    }
}

void focusLeader(Node& layer) {
    const int leader = GameLogic::getLeaderTag();
    // The leader may be missing, fallen or off the board; then the view stays where it is.
    if (leader != kNone && isStanding(leader)) StageScene::setFocus(layer, tileOf(leader), true);
}

void announceTurn(Node& layer, std::function<void()> then) {
    const int stage = GameLogic::get_SN();
    GameEffect::playBGM(GameLogic::getStageInfo(stage).bgm1);
    GameEffect::showTurn(layer, "Scenario" + std::to_string(stage) + " Turn" + std::to_string(GameLogic::get_TN()),
                         std::move(then));
}

Aiming aim(Node& layer, int from, int to, float delay) {
    if (delay == 0) StageScene::setFocus(layer, from, true);
    // A distance of 5 tiles gives 5 * 0.04 = 0.2 seconds.
    const float flight = kFlightPerTile * distance(mapOf(layer).columns(), from, to);
    // The view turns to the target just as the cursor takes off, and the cursor then rests there
    // for as long as it flew. With a flight of 0.2 the whole action lasts 0.5 + 0.2 + 0.2 = 0.9
    // seconds after the delay. The layer is held by reference and must outlive the action.
    return {act::sequence({act::delay(delay), act::place(centreOf(layer, from)),
                           act::after(kAimingPause, [&layer, to] { StageScene::setFocus(layer, to, true); }),
                           act::moveTo(flight, centreOf(layer, to)), act::delay(flight)}),
            flight};
}

bool isActionPlaying(const Node& layer) {
    // Relies on fights and casts running as actions on these cursors; one that ran on another node
    // would go unnoticed.
    return std::ranges::any_of(std::array{kFightCursor, kShootCursor, kCastCursor},
                               [&](const char* cursor) { return mapOf(layer).child(cursor)->hasActions(); });
}

void closeAction(int nextState) {
    game().targetRef = kNone;
    // An open class list keeps its state, since overwriting it would leave the list without the
    // input state it needs.
    if (game().opState != OP_LEVELUP_PROMOTE) game().opState = nextState;
}

void pushState(int state) {
    // The stack gets the state being left, not the one entered. From OP_IDLE, a push leaves
    // OP_IDLE on the stack.
    game().phaseStack.push_back(game().opState);
    game().opState = state;
}

int previousState() {
    return game().phaseStack.empty() ? OP_IDLE : game().phaseStack.back();
}

int popState() {
    // The state is handed back but not entered; assigning opState is up to the caller. On an empty
    // stack this yields OP_IDLE and removes nothing.
    const int state = previousState();
    if (!game().phaseStack.empty()) game().phaseStack.pop_back();
    return state;
}

void showUnitMenu(Node& layer) {
    // The button that closes the help goes with the system menu.
    layer.removeChild(GameEffect::kHintPanelName);
    switchMenus(layer, true);
}

void showSystemMenu(const Node& layer) {
    switchMenus(layer, false);
}

void showBattleButtons(const Node& layer) {
    const Node& menu = *layer.child(kSystemMenu);
    // The pairs share their places in the column, so one pair has to be hidden when the other is
    // shown.
    for (const char* button : {kReady, kBack}) menu.child(button)->setVisible(false);
    for (const char* button : {kTurn, kSave}) menu.child(button)->setVisible(true);
}

void enable(const Node& layer, std::initializer_list<const char*> buttons) {
    setEnabled(layer, buttons, true);
}

void disable(const Node& layer, std::initializer_list<const char*> buttons) {
    setEnabled(layer, buttons, false);
}

void disableCommands(const Node& layer) {
    // The "order" button is not among these and stays as it was.
    disable(layer, {kFight, kMagic, kConfirm, kUndo});
}

void showOrder(const Node& layer, int order) {
    auto& label = *layer.child(kUnitMenu)->child(kOrder)->child<engine::Text>(kOrderLabel);
    const auto show = [&](const char* text, engine::Color color) {
        label.setText(text);
        label.setColor(color);
    };
    if (order == OBJECTIVE_MOVE) return show("Move", GameEffect::kOrange);
    if (isOneOf(order, OBJECTIVE_AUTO, OBJECTIVE_ASSAULT)) return show("Auto", GameEffect::kGreen);
    // Any order not matched above reads as "Stay".
    show("Stay", engine::kWhite);
}

}  // namespace battle
