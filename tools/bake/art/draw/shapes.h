#pragma once

#include <vector>

#include "art/draw/canvas.h"

namespace bake {

/// Whole numbers lie between pixels, and a shape covers the pixels whose centres it holds.
Mask rectangleShape(const Canvas& canvas, Point corner, Point size, double cornerRadius = 0);
Mask polygonShape(const Canvas& canvas, std::vector<Point> corners);

struct Ellipse {
    Point centre;
    Point radii;
    /// Makes it a ring that reaches this far inwards.
    std::optional<double> thickness;
    /// The sector that is kept, in degrees clockwise from the right.
    double from = 0;
    double to = 360;
};

Mask ellipseShape(const Canvas& canvas, const Ellipse& ellipse);

/// A line through the points with round ends, whose width changes evenly. However thin, it has no gaps.
Mask strokeShape(const Canvas& canvas, std::vector<Point> points, double firstWidth, double lastWidth);

}  // namespace bake
