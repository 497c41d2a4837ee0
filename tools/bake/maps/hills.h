#pragma once

#include "maps/painting.h"

namespace bake {

/// Raises the hill tiles as one rolling relief, which is highest where they lie thickest.
void paintHills(Painting& painting);

}  // namespace bake
