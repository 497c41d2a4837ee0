#pragma once

#include "audio/clip.h"
#include "audio/recipe.h"

namespace bake {

/// The finished sound: mono, at the level that all sounds share.
Clip synthesise(const Recipe& recipe);

}  // namespace bake
