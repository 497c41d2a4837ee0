/*
 * Does the arithmetic under the shapes: angles in degrees, affine maps, boxes of whole pixels, and
 * curves cut into short straight pieces. A shape sends its points through a Transform and takes a
 * box around them; the inverse then brings pixels back to the coordinates the shape was given in.
 * An empty box is Box{}, which intersection() returns and united() skips.
 */
#include "art/draw/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Also the limit to which boxAround() clamps, so that its casts to int stay in range.
constexpr double kFarthest = 1e6;
constexpr int kStepsPerSpan = 8;

// The signed area that a unit square is mapped to: 6 for scaled(2, 3), and 0 for a map that
// flattens everything onto a line.
double determinant(const Transform& transform) {
    return transform.across.x * transform.down.y - transform.across.y * transform.down.x;
}

}  // namespace

double Point::length() const {
    return std::sqrt(dot(*this));
}

double Point::angle() const {
    return std::atan2(y, x) / kRadiansPerDegree;
}

Point direction(double degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Transform Transform::operator*(const Transform& inner) const {
    // The unit steps are directions, so they must not pick up this map's origin; only the inner
    // origin is moved by it.
    const Transform linear{across, down};
    return {linear(inner.across), linear(inner.down), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const double area = determinant(*this);
    // What is squashed flat covers nothing.
    if (area == 0) return {{}, {}, {kFarthest, kFarthest}};
    const Transform linear{Point{down.y, -across.y} * (1 / area), Point{-down.x, across.x} * (1 / area)};
    // Undoes the shift first and the linear part second. If the map doubles and then moves by 10,
    // x = 14 goes back to 4 and then to 2.
    return linear * moved(origin * -1);
}

double Transform::magnification() const {
    // The root of the area's growth: scaled(4, 1) gives 2.
    return std::sqrt(std::abs(determinant(*this)));
}

Box boxAround(std::span<const Point> points, double margin) {
    Point low{kFarthest, kFarthest}, high{-kFarthest, -kFarthest};
    for (const Point point : points) {
        low = {std::min(low.x, point.x - margin), std::min(low.y, point.y - margin)};
        high = {std::max(high.x, point.x + margin), std::max(high.y, point.y + margin)};
    }
    const auto pixel = [](double at) { return static_cast<int>(std::floor(std::clamp(at, -kFarthest, kFarthest))); };
    // The 1 counts both end pixels: 2.3 to 5.7 spans pixels 2 to 5, a width of 4. With no points
    // the width comes out negative, which intersection() turns into an empty box.
    return {pixel(low.x), pixel(low.y), pixel(high.x) - pixel(low.x) + 1, pixel(high.y) - pixel(low.y) + 1};
}

Box grown(Box box, int margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

Box intersection(Box first, Box second) {
    const int x = std::max(first.x, second.x), y = std::max(first.y, second.y);
    const int width = std::min(first.x + first.width, second.x + second.width) - x;
    const int height = std::min(first.y + first.height, second.y + second.height) - y;
    return width > 0 && height > 0 ? Box{x, y, width, height} : Box{};
}

Box united(Box first, Box second) {
    // An empty box sits at the origin, and without these two checks it would stretch the union to
    // there.
    if (first.width == 0) return second;
    if (second.width == 0) return first;
    const int x = std::min(first.x, second.x), y = std::min(first.y, second.y);
    return {x, y, std::max(first.x + first.width, second.x + second.width) - x,
            std::max(first.y + first.height, second.y + second.height) - y};
}

std::vector<Point> smoothed(const std::vector<Point>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // Neighbours past the ends wrap around on a closed curve; on an open one the end point stands
    // in for them.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // A span leaves out its end c, because the next span starts there. Three points give 24
        // when closed, and 17 when open, with the last one added after the loop.
        for (int step = 0; step < kStepsPerSpan; ++step) {
            const double t = double{1} * step / kStepsPerSpan;
            // A Catmull-Rom span from b to c.
            curve.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace bake
