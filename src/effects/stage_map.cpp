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

/// The map may scroll out from under the commander's panel and the menu. The panel comes with the battle: during
/// the map's preview and the deployment (turn 0) nothing stands at the left, and the map keeps to the window's edge.
constexpr float kLeftPanelWidth = 168;
constexpr float kRightPanelWidth = 80;

/// For a scroll from the middle of the field to its corner.
constexpr float kScrollSeconds = 0.3f;

/// Where the map, in its own units, has to stand to show the point in the middle of a view of that size.
Point centringOffset(const TileMap& map, Point point, Size view, float scale) {
    const float leftPanel = GameLogic::get_TN() > 0 ? kLeftPanelWidth : 0;
    const float width = static_cast<float>(map.columns()) * map.tileSize().width;
    const float height = static_cast<float>(map.rows()) * map.tileSize().height;
    const Point wanted = view.center() - point;
    // Not std::clamp: on a small map the bounds cross, and the lower one wins.
    return {std::max(std::min(wanted.x, leftPanel / scale), view.width - width - kRightPanelWidth / scale),
            std::max(std::min(wanted.y, 0.0f), view.height - height)};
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
    const Size view{getFrameSize().width / scale, getFrameSize().height / scale};
    const Point target = centringOffset(map, point, view, scale) * scale;
    if (map.position() == target) return 0;

    const Point way = map.position() - target;
    const double distance = std::hypot(way.x, way.y) / scale;
    const double toCorner = std::hypot(view.width - (kLeftPanelWidth + kRightPanelWidth) / scale, view.height) / 2;
    if (jump && distance >= toCorner) {
        map.setPosition(target);
        return 0;
    }
    const auto seconds = static_cast<float>(kScrollSeconds * distance / toCorner);
    map.run(act::moveTo(seconds, target));
    return seconds;
}

float moveMapAndCursor(TileMap& map, int tile, bool scroll) {
    moveCursor(map, tile);
    return scroll ? rollStageMap(map, convertTileToPostion(map, tile), true) : 0;
}

}  // namespace GameEffect
