#pragma once

#include <set>

#include "effects/stage_map.h"

/// The tinted tiles that are laid over the map.
namespace GameEffect {

enum class Overlay {
    PlayerRange,  ///< command ranges, in the order of FACTION: blue, green, red
    AllyRange,
    EnemyRange,
    Targets,     ///< yellow: a spell's area, the units that can be picked
    Deployment,  ///< violet: deployment tiles and exits
    Cover,       ///< darkens the tiles that cannot be picked
};

/// Above the units and the effects.
inline constexpr int kCoverZ = 700;

/// Gives a new map its overlays, all hidden.
void initRange(engine::TileMap& map);
/// The parent of an overlay's sprites.
engine::Node& getOverlay(const engine::TileMap& map, Overlay overlay);

/// Marks the diamond around the tile. It hides nothing first.
void showRange(engine::TileMap& map, Overlay overlay, int radius, int tile);
void hideRange(engine::TileMap& map, Overlay overlay);
/// Hides the ranges of all three sides.
void hideCommandRanges(engine::TileMap& map);
/// Marks these tiles and no others, as far as the overlay's sprites last.
void markPos(engine::TileMap& map, Overlay overlay, const std::set<int>& tiles);

void coverMap(engine::TileMap& map);
/// Darkens all other tiles, and makes these the `attackRange`. The caller hides the cover first.
void showAttackRange(engine::TileMap& map, const std::set<int>& tiles);
/// Works out the unit's `moveRange` and darkens all other tiles. The caller hides the cover first.
void showReachableRange(engine::TileMap& map, int tag, int from);

/// Shows the stars of the unit's squad and its commander's range. It hides nothing first.
void showFlagAndRange(engine::TileMap& map, int tag);
void hideFlag(engine::TileMap& map);

/// Turns the `hollowTiles` into craters, on the map and in the terrain.
void markHollow(const engine::Node& layer);

}  // namespace GameEffect
