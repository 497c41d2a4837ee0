#include "effects/stage_map.h"

#include <algorithm>
#include <cmath>

#include "effects/settings.h"
#include "engine/scene/director.h"
#include "logic/game_logic.h"
#include "logic/ids.h"

namespace GameEffect {

using namespace engine;

namespace {

/// The map may scroll out from under the commander's panel and the menu. It leaves a band at the left only while
/// the panel stands there to cover it (the preview has none, and an empty tile takes it away), or while a target
/// is picked.
constexpr float kLeftPanelWidth = 168;
constexpr float kRightPanelWidth = 80;

/// For a scroll from the middle of the field to its corner.
constexpr float kScrollSeconds = 0.3f;
/// Only one scroll runs at a time: the moves add up, so an older one would carry the map past a newer target.
constexpr int kScrollAction = 0x5c1;

bool isLeftPanelShown(const TileMap& map) {
    const Node* layer = map.parent() ? map.parent()->parent() : nullptr;
    return layer && layer->child(kCommanderPanelName);
}

/// While the player picks a target the view follows his taps, and a target at the left edge comes out to the
/// field right of the panel's place even when an empty tile has taken the panel away.
bool isPickingTarget() {
    return isOneOf(GameLogic::getInstance()->opState, OP_ATTACK_TARGET, OP_MAGIC_TARGET, OP_WARP_TARGET);
}

Size viewOf(float scale) {
    return {getFrameSize().width / scale, getFrameSize().height / scale};
}

/// The nearest offset that keeps the map's edges at the panels, in the map's own units.
/// Not std::clamp: on a small map the bounds cross, and the lower one wins.
Point clampOffset(const TileMap& map, Point wanted, Size view, float scale) {
    const float leftPanel = isLeftPanelShown(map) || isPickingTarget() ? kLeftPanelWidth : 0;
    const float width = static_cast<float>(map.columns()) * map.tileSize().width;
    const float height = static_cast<float>(map.rows()) * map.tileSize().height;
    return {std::max(std::min(wanted.x, leftPanel / scale), view.width - width - kRightPanelWidth / scale),
            std::max(std::min(wanted.y, 0.0f), view.height - height)};
}

/// Returns the seconds that the scroll takes.
float scrollTo(TileMap& map, Point target, bool jump) {
    map.stopAction(kScrollAction);
    if (map.position() == target) return 0;

    const float scale = settings::mapScale();
    const Size view = viewOf(scale);
    const Point way = map.position() - target;
    const double distance = std::hypot(way.x, way.y) / scale;
    const double toCorner = std::hypot(view.width - (kLeftPanelWidth + kRightPanelWidth) / scale, view.height) / 2;
    if (jump && distance >= toCorner) {
        map.setPosition(target);
        return 0;
    }
    const auto seconds = static_cast<float>(kScrollSeconds * distance / toCorner);
    map.run(act::moveTo(seconds, target), kScrollAction);
    return seconds;
}

}  // namespace

Size getFrameSize() {
    return Director::getInstance().visibleSize();
}

TileMap* getMap(const Node& layer) {
    const Node* grid = layer.child(kGridName);
    return grid ? grid->child<TileMap>(kStageMapName) : nullptr;
}

BoardSize getStageMapSize(const Node& layer) {
    const TileMap* map = getMap(layer);
    return map ? BoardSize{map->columns(), map->rows()} : BoardSize{};
}

Sprite* getSPbyTag(const Node& layer, int tag) {
    const TileMap* map = getMap(layer);
    return map && tag >= kFirstTag ? map->child<Sprite>(tag) : nullptr;
}

Node* getLayerUserObject(const Node& layer) {
    return layer.userObject();
}

int convertPostionToTile(const TileMap& map, Point point) {
    const int column = static_cast<int>(std::ceil(point.x / map.tileSize().width));
    const int row = map.rows() - static_cast<int>(std::ceil(point.y / map.tileSize().height));
    return std::clamp(row * map.columns() + column, 1, map.columns() * map.rows());
}

Point convertTileToPostion(const TileMap& map, int tile) {
    const float row = std::floor(static_cast<float>(tile - 1) / static_cast<float>(map.columns()));
    const auto column = static_cast<float>((tile - 1) % map.columns());
    return {std::trunc((column + 0.5f) * map.tileSize().width),
            std::trunc((static_cast<float>(map.rows()) - row - 0.5f) * map.tileSize().height)};
}

void moveCursor(TileMap& map, int tile) {
    map.child(kCursorName)->setPosition(convertTileToPostion(map, tile));
}

float rollStageMap(TileMap& map, Point point, bool jump) {
    const float scale = settings::mapScale();
    const Size view = viewOf(scale);
    return scrollTo(map, clampOffset(map, view.center() - point, view, scale) * scale, jump);
}

float moveMapAndCursor(TileMap& map, int tile, bool scroll) {
    moveCursor(map, tile);
    return scroll ? rollStageMap(map, convertTileToPostion(map, tile), true) : 0;
}

void closeBand(TileMap& map) {
    // A scroll that is still on its way out stops where it is.
    map.stopAction(kScrollAction);
    const float scale = settings::mapScale();
    const Point nearest = clampOffset(map, map.position() * (1 / scale), viewOf(scale), scale) * scale;
    if (map.position().x > nearest.x) scrollTo(map, {nearest.x, map.position().y}, false);
}

}  // namespace GameEffect
