#include <cmath>

#include "effects/animations.h"
#include "effects/overlays.h"
#include "effects/sound.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;
using GameEffect::Overlay;

namespace {

constexpr float kSelectionBlink = 0.2f;

/// Beyond the map's edges it is the tile that the map clamps the point to.
int tileUnder(const engine::TileMap& map, Point location) {
    const float unscale = 1 / map.scale();
    const Point point = location * unscale - map.position() * unscale;
    const auto cellCentre = [](float at, float cell) { return cell * std::floor(at / cell) + cell * 0.5f; };
    return GameEffect::convertPostionToTile(
        map, {cellCentre(point.x, map.tileSize().width), cellCentre(point.y, map.tileSize().height)});
}

void offerCommands(Node& layer, int tag, int tile) {
    showUnitMenu(layer);
    showOrder(layer, GameLogic::pty(tag, PROP_ORDER));
    disableCommands(layer);
    if (!canAct(tag)) return;

    game().curTile = tile;
    enable(layer, {kFight});
    if (hasMagic(tag)) enable(layer, {kMagic});
    if (GameLogic::hasStatus(tag, PROP_RESTRAINT)) return;

    enable(layer, {kConfirm, kUndo});
    GameEffect::showReachableRange(mapOf(layer), tag, tile);
    GameEffect::doBlink(kSelectionBlink, GameEffect::getSPbyTag(layer, tag), 1, engine::kOpaque);
    pushState(OP_UNIT_SELECTED);
}

/// False when nobody is on the tile.
bool selectUnit(Node& layer, int tile) {
    const int tag = GameLogic::getTag(tile);
    const bool found = GameEffect::getSPbyTag(layer, tag) != nullptr;
    GameEffect::undoBlink(GameEffect::getSPbyTag(layer, game().curTag));
    StageScene::setFocus(layer, tile, found);
    showSystemMenu(layer);
    if (!found) return false;

    GameEffect::playSound(SOUND_SELECT);
    game().curTag = tag;
    if (sideOf(tag) != FACTION_PLAYER) {
        GameEffect::showReachableRange(mapOf(layer), tag, tile);
    } else if (game().deployTiles.empty()) {
        offerCommands(layer, tag, tile);
    }
    return true;
}

/// True when the tap found nothing to do.
bool tapWhileIdle(Node& layer, int tile) {
    hidePicking(layer);
    game().tapTile = tile;
    if (!game().deployTiles.contains(tile)) return !selectUnit(layer, tile);
    StageScene::toggleDeployment(layer, tile);
    return false;
}

/// The unit may walk again and again, always within the range it had when it was selected.
void walkTo(Node& layer, int tile) {
    if (!GameLogic::isTileEpt(tile)) StageScene::setFocus(layer, tile, true);
    if (!GameLogic::isTileEpt(tile) || !game().moveRange.contains(tile)) return GameEffect::playSound(SOUND_REFUSED);
    game().opState = OP_UNIT_MOVING;
    StageScene::moveSprite(layer, game().curTag, game().curTile, tile, OP_UNIT_SELECTED, 0);
    game().curTile = tileOf(game().curTag);
}

void pickTarget(Node& layer, int tile) {
    StageScene::setFocus(layer, tile, true);
    // The state stays while the confirmed action plays, but there is nothing left to pick.
    if (isActionPlaying(layer)) return;

    // One who has fallen leaves at the next sweep, in the middle of whatever is aimed at it alone.
    const bool hasFallen = !GameLogic::isTileEpt(tile) && !GameLogic::isAlive(GameLogic::getTag(tile));
    const bool aimsAtOne = game().opState != OP_MAGIC_TARGET || !isAreaSpell(game().curMagic);
    const bool inRange = game().attackRange.contains(tile) && !(hasFallen && aimsAtOne);
    game().targetRef = inRange ? tile : kNone;
    if (!inRange) GameEffect::playSound(SOUND_REFUSED);
    if (game().opState == OP_MAGIC_TARGET && isAreaSpell(game().curMagic)) {
        GameEffect::hideRange(mapOf(layer), Overlay::Targets);
        GameEffect::showRange(mapOf(layer), Overlay::Targets, GameLogic::getCastRange(game().curTag), tile);
    }
}

}  // namespace

bool StageScene::TouchBegan(const engine::Touch& touch) {
    if (game().uiBusy || touch.location.x < 0 || touch.location.x > kFieldRight) return false;
    // A unit picked while the class list opens would stay picked under it, with nothing left to command it.
    if (isScriptRunning() || isClassChangeOwed(*this)) return false;

    const int tile = tileUnder(mapOf(*this), touch.location);
    switch (game().opState) {
        case OP_IDLE: return tapWhileIdle(*this, tile);
        case OP_UNIT_SELECTED: walkTo(*this, tile); return false;
        case OP_ATTACK_TARGET:
        case OP_MAGIC_TARGET:
        case OP_WARP_TARGET: pickTarget(*this, tile); return false;
        default: return true;
    }
}

void StageScene::TouchMoved(const engine::Touch& touch) {
    engine::TileMap& map = mapOf(*this);
    map.setPosition(map.position() + (touch.location - touch.previous));
}

void StageScene::selectCastTarget(Node& layer, int casterTag, int spell) {
    const Reach reach = GameLogic::getCastDistance(casterTag, spell);
    TileSet tiles = ring(GameEffect::getStageMapSize(layer), game().curTile, reach.min, reach.max);
    if (reach.min == 0) tiles.insert(game().curTile);
    GameEffect::hideRange(mapOf(layer), Overlay::Cover);
    GameEffect::showAttackRange(mapOf(layer), tiles);
    game().curMagic = spell;
    pushState(OP_MAGIC_TARGET);

    if (spell == SPELL_GRACE) game().targetRef = tileOf(casterTag);
    if (isOneOf(spell, SPELL_TERROR, SPELL_SEDUCE)) markCommamder(layer, FACTION_PLAYER, true);
    if (isOneOf(spell, SPELL_BLESS, SPELL_MAGIC_SHIELD, SPELL_TELEPORT)) markCommamder(layer, FACTION_PLAYER, false);
}
