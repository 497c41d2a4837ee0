#pragma once

#include <span>
#include <vector>

#include "picture/image.h"

namespace bake {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double dot(Point other) const { return x * other.x + y * other.y; }
    double length() const;
    /// In degrees, clockwise from the right.
    double angle() const;
};

/// The point one unit away at that angle.
Point direction(double degrees);

/// Where a pixel is sampled: a hair off its centre, so that an edge through the centre takes one side only.
inline Point pixelCentre(int x, int y) {
    return {x + 0.50001, y + 0.50002};
}

/// An affine map: where the two unit steps and the origin go.
struct Transform {
    Point across{1, 0};
    Point down{0, 1};
    Point origin;

    static Transform moved(Point by) { return {.origin = by}; }
    static Transform scaled(double x, double y) { return {{x, 0}, {0, y}}; }
    static Transform rotated(double degrees) { return {direction(degrees), direction(degrees + 90)}; }

    Point operator()(Point point) const { return across * point.x + down * point.y + origin; }
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
    /// How much lengths grow, on average.
    double magnification() const;
};

/// The pixels that the points span, and `margin` more on each side.
Box boxAround(std::span<const Point> points, double margin = 0);
Box grown(Box box, int margin);
Box intersection(Box first, Box second);
Box united(Box first, Box second);

void forEachPixel(Box box, auto&& visit) {
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) visit(x, y);
    }
}

/// Many points along a smooth curve through the given ones.
std::vector<Point> smoothed(const std::vector<Point>& points, bool closed);

}  // namespace bake
