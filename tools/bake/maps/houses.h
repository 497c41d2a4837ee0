#pragma once

#include "maps/painting.h"
#include "maps/props.h"

namespace bake {

/// Cuts the roofed tiles into whole houses, as boxes of tiles. Neighbours with different letters stay apart.
std::vector<Box> findHouses(const Plan& plan);

void paintHouse(Painting& painting, const Props& props, Box tiles);

}  // namespace bake
