/*
 * Carries out the command buttons of the selected unit. menuCallback sends each button to its
 * handler and passes unknown ones on to systemCommand. Opening a command pushes a new operation
 * state, and undo pops it, so pushes and pops have to stay in step. The handlers share the state
 * in game(): curTag is the unit, curTile the tile it stands on now and tapTile the one it was
 * selected on.
 */
#include "effects/overlays.h"
#include "effects/sound.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;
using GameEffect::Overlay;

namespace {

// The tag is checked first, so sideOf is asked only about a real unit.
bool isCommandingOwnUnit() {
    return isUnit(game().curTag) && sideOf(game().curTag) == FACTION_PLAYER;
}

/// A waiting step could take the unit away in the middle of its command.
bool mayStartCommand() {
    return isOneOf(game().opState, OP_IDLE, OP_UNIT_SELECTED) && !isScriptRunning() && isCommandingOwnUnit() &&
           canAct(game().curTag);
}

// A refusal of the weapon's range returns before the state is pushed, so there is nothing extra
// for undo to pop.
void fight(Node& layer) {
    GameEffect::playSound(SOUND_OPEN);
    if (!mayStartCommand()) return;
    enable(layer, {kConfirm, kUndo});
    disable(layer, {kFight, kMagic});

    const Reach reach = GameLogic::getATRange(game().curTag);
    // A ranged weapon whose shortest range has come down to 1 or less cannot be aimed.
    const bool isBlindArcher = isRangedWeapon(GameLogic::pty(game().curTag, PROP_WP)) && reach.min <= 1;
    if (isBlindArcher) return GameEffect::playSound(SOUND_REFUSED);
    GameEffect::hideRange(mapOf(layer), Overlay::Cover);
    // The inner bound goes in one lower than the shortest range: a reach of 2 to 3 is drawn with 1
    // and 3.
    GameEffect::showAttackRange(mapOf(layer),
                                ring(GameEffect::getStageMapSize(layer), game().curTile, reach.min - 1, reach.max));
    pushState(OP_ATTACK_TARGET);
}

// A commander picks from its spell list first. A troop has one spell, found by its PROP_NUM, and
// goes straight to picking the target.
void magic(Node& layer) {
    GameEffect::playSound(SOUND_OPEN);
    const int tag = game().curTag;
    if (!mayStartCommand() || !hasMagic(tag)) return;
    disableCommands(layer);
    enable(layer, {kUndo});
    if (GameLogic::isCommander(tag)) {
        pushState(OP_MAGIC_LIST);
        StageScene::bindMagicInfo(layer, spellsOf(tag));
    } else {
        enable(layer, {kConfirm});
        StageScene::selectCastTarget(layer, tag, Help::lookUp(game().troopMagic, GameLogic::pty(tag, PROP_NUM)));
    }
}

/// "fight" and "magic" stay as they are: the unit may still act from where it stood.
void walkBack(Node& layer) {
    const int tag = game().curTag;
    const int home = game().tapTile;
    engine::TileMap& map = mapOf(layer);
    disable(layer, {kConfirm, kUndo});
    if (GameLogic::isCommander(tag)) {
        // A confused commander has no command radius, so the range is redrawn around its home tile
        // with 0.
        const int radius = GameLogic::hasStatus(tag, PROP_CONFUSE) ? 0 : GameLogic::pty(tag, PROP_RNG);
        GameEffect::hideRange(map, Overlay::PlayerRange);
        GameEffect::showRange(map, Overlay::PlayerRange, radius, home);
    }
    GameEffect::moveCursor(map, home);
    GameEffect::hideRange(map, Overlay::Cover);

    game().opState = OP_UNIT_MOVING;
    // popState supplies the state that follows the walk, which takes the unit out of its
    // selection.
    StageScene::moveSprite(layer, tag, game().curTile, home, popState(), 0);
    // Updated only after the move, which needs the old value as its starting tile.
    game().curTile = tileOf(tag);
}

void reopenSpellList(Node& layer) {
    disable(layer, {kFight, kMagic, kConfirm});
    StageScene::bindMagicInfo(layer, spellsOf(game().curTag));
    // Both spells may have faded a squad out while the destination was being picked; backing out
    // makes it visible again.
    if (game().curMagic == SPELL_TELEPORT) fadeSquad(layer, game().warpTag, engine::kOpaque, kWarpFadeSeconds);
    if (game().curMagic == SPELL_DIVE) fadeSquad(layer, game().curTag, engine::kOpaque, kWarpFadeSeconds);
}

void reopenCommands(Node& layer) {
    enable(layer, {kFight});
    if (hasMagic(game().curTag)) enable(layer, {kMagic});
    if (game().opState == OP_UNIT_SELECTED) {
        enable(layer, {kConfirm});
        // The range is drawn from the tile of the selection, as the unit may have walked since,
        // and its range does not move along with it.
        GameEffect::showReachableRange(mapOf(layer), game().curTag, game().tapTile);
    } else {
        disable(layer, {kConfirm, kUndo});
    }
}

/// Leaves a list or the picking of a target.
void stepBack(Node& layer) {
    layer.removeChild(kSpellList);
    layer.removeChild(kClassList);
    hidePicking(layer);
    game().opState = popState();
    // From a teleport's destination the way back leads past the choice of its passenger.
    if (game().opState == OP_MAGIC_TARGET) game().opState = popState();
    // A commander's spell was chosen from the list and leads back to it; an attack or a troop's
    // spell leads back to the commands.
    if (game().opState == OP_MAGIC_LIST) {
        reopenSpellList(layer);
    } else {
        reopenCommands(layer);
    }
}

void undo(Node& layer) {
    GameEffect::playSound(SOUND_CANCEL);
    switch (game().opState) {
        case OP_UNIT_SELECTED: walkBack(layer); break;
        case OP_MAGIC_LIST:
        case OP_ATTACK_TARGET:
        case OP_MAGIC_TARGET:
        case OP_WARP_TARGET:
        case OP_ITEM_PROMOTE: stepBack(layer); break;
        default: break;
    }
    // Cleared whatever the state was, so that a later confirmation cannot use a target from before
    // the undo.
    game().targetRef = kNone;
}

// The cycle runs from AUTO to MOVE to STAY and back to AUTO; an unknown order also becomes AUTO.
int orderAfter(int order) {
    if (order == OBJECTIVE_AUTO) return OBJECTIVE_MOVE;
    return order == OBJECTIVE_MOVE ? OBJECTIVE_STAY : OBJECTIVE_AUTO;
}

void cycleOrder(Node& layer) {
    GameEffect::playSound(SOUND_ORDER);
    if (!isCommandingOwnUnit()) return;
    const int order = orderAfter(GameLogic::pty(game().curTag, PROP_ORDER));
    GameLogic::setPty(game().curTag, PROP_ORDER, order);
    // The troops take over the commander's order, so the squad keeps to a single one.
    for (int troop : troopsOf(game().curTag)) GameLogic::setPty(troop, PROP_ORDER, order);
    showOrder(layer, order);
}

}  // namespace

// Taps are dropped while a procedure or the interface is busy, before a sound is played or a state
// changes.
void StageScene::menuCallback(Node& layer, std::string_view button) {
    if (game().procBusy || game().uiBusy) return;
    if (button == kFight) return fight(layer);
    if (button == kMagic) return magic(layer);
    if (button == kUndo) return undo(layer);
    if (button == kConfirm) return confirmCommand(layer);
    if (button == kOrder) return cycleOrder(layer);
    systemCommand(layer, button);
}
