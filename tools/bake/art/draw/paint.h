#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "art/draw/geometry.h"
#include "art/draw/mask.h"
#include "picture/palette.h"

namespace bake {

/// A pixel that is being painted.
struct Spot {
    int x = 0;
    int y = 0;
    /// Its centre, in the coordinates in which the shape was given.
    Point local;
    const Mask& shape;
};

using Paint = std::function<Colour(const Spot&)>;

Paint flatPaint(Colour colour);

/// Light along the upper left edges and shadow along the lower right. Depths that are not given suit the shape.
Paint shadedPaint(const Ramp& ramp, std::optional<int> shadowDepth = {}, std::optional<int> lightDepth = {});

/// All five tones, as on a glossy ball that fills the shape.
Paint ballPaint(const Ramp& ramp);

/// Runs through the stops as `position` goes from 0 to 1. `softness` is the share of each step that is dithered.
Paint gradientPaint(std::vector<Paint> stops, double softness, std::function<double(const Spot&)> position);

/// Where the spot lies in the box around its shape, from 0 to 1 each way.
Point placeInShape(const Spot& spot);

}  // namespace bake
