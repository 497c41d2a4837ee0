#pragma once

#include "maps/painting.h"

namespace bake {

/// Paints everything flat: land, floors and water, with their banks and foam.
void paintGround(Painting& painting);

}  // namespace bake
