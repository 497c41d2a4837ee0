#pragma once

#include "maps/painting.h"

namespace bake {

/// Paints what spreads over many tiles as one body with a top and a south face: bridges, decks, walls and cliffs.
void paintBlocks(Painting& painting);

}  // namespace bake
