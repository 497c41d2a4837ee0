/*
 * Works out where two rectangles overlap, the upright box around a transformed rectangle, and the
 * transform that undoes another.
 */
#include "engine/platform/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float low = std::max(y, other.y);
    // Rectangles that lie apart give a negative size, which `empty` reports: 0 to 10 and 15 to 20
    // give 10 - 15 = -5.
    return {left, low, std::min(maxX(), other.maxX()) - left, std::min(maxY(), other.maxY()) - low};
}

Rect Transform::bounds(const Rect& rect) const {
    const Point a = (*this)({rect.x, rect.y});
    const Point b = (*this)({rect.maxX(), rect.y});
    const Point c = (*this)({rect.x, rect.maxY()});
    const Point d = (*this)({rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [low, high] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, low, right - left, high - low};
}

Transform Transform::inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // With no area between the axes nothing can be undone, so every point goes to (-1, -1).
    if (area == 0) return {{0, 0}, {0, 0}, {-1, -1}};
    const Transform turned{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    return turned * translation(origin * -1);
}

}  // namespace engine
