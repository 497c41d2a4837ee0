#pragma once

#include "art/output/pictures.h"
#include "maps/props.h"

namespace bake {

/// The sheet "terrain": a sample of each terrain type, painted like the maps, and the craters of searched tiles.
Sheet paintTerrainSheet(const std::filesystem::path& sources, const Legend& legend, const Props& props);

}  // namespace bake
