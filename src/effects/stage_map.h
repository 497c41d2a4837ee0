#pragma once

#include "engine/scene/sprite.h"
#include "engine/scene/tile_map.h"

/// The battle's map: finding it, measuring it and scrolling it. Points are in the map's own, unscaled units.
namespace GameEffect {

/// The layer holds the grid, the grid the map, the map the cursor and the units, and each unit its star.
inline constexpr const char* kGridName = "grid";
inline constexpr const char* kStageMapName = "stageMap";
inline constexpr const char* kCursorName = "cursor";
inline constexpr const char* kStarName = "star";
/// On the layer, at the left: the map leaves a band there only while this panel covers it.
inline constexpr const char* kCommanderPanelName = "CmdInfo";

/// In tiles.
struct BoardSize {
    int width = 0;
    int height = 0;
};

/// The visible size of the view, in design units.
engine::Size getFrameSize();

/// Null when the layer has no map.
engine::TileMap* getMap(const engine::Node& layer);
/// 0 by 0 when the layer has no map.
BoardSize getStageMapSize(const engine::Node& layer);
/// The unit's sprite on the map, or null.
engine::Sprite* getSPbyTag(const engine::Node& layer, int tag);
/// The widget that the scene keeps as its selection, or null.
engine::Node* getLayerUserObject(const engine::Node& layer);

/// Always a tile of the board, even for a point outside it.
int convertPostionToTile(const engine::TileMap& map, engine::Point point);
/// The tile's centre.
engine::Point convertTileToPostion(const engine::TileMap& map, int tile);

void moveCursor(engine::TileMap& map, int tile);
/// Centres the point as far as the map's edges allow, and returns the seconds that takes. The map may leave the
/// commander panel's width free at the left while that panel stands, or while a target is picked. With `jump` a far
/// point is reached at once.
float rollStageMap(engine::TileMap& map, engine::Point point, bool jump);
/// Returns the seconds that the scroll takes.
float moveMapAndCursor(engine::TileMap& map, int tile, bool scroll);
/// Takes the map back to the window's left edge, when it stands out from under a commander's panel that has gone.
void closeBand(engine::TileMap& map);

}  // namespace GameEffect
