#pragma once

#include "maps/painting.h"

namespace bake {

/// What grows or rises on one tile. Each may reach a little into the tile above.

void paintCrag(Painting& painting, int column, int row);
void paintWood(Painting& painting, int column, int row);
void paintOrchard(Painting& painting, int column, int row);
void paintBushes(Painting& painting, int column, int row);
void paintPines(Painting& painting, int column, int row);

}  // namespace bake
