#pragma once

#include "maps/plan.h"
#include "maps/props.h"

namespace bake {

/// The whole map as one picture, 24 pixels to the tile.
Image paintMap(const Plan& plan, const Props& props);

}  // namespace bake
