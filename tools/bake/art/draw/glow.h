#pragma once

#include <vector>

#include "art/draw/canvas.h"

namespace bake {

/// Turns shapes into light: they melt together, and each pixel's colour tells how deep inside them it lies.
struct Glow {
    /// From the rim to the core.
    std::vector<Colour> tones;
    /// How many pixels the shapes bleed.
    int spread = 2;
    /// At 1 the inside of a thick shape just reaches the core's tone.
    double heat = 1;
    /// How much heat is lost in the coldest patches.
    double rough = 0;
    /// The width of those patches, and how far they have risen.
    double grain = 4;
    double drift = 0;
};

void drawGlow(Canvas& canvas, const Layer& shapes, const Glow& glow);

}  // namespace bake
