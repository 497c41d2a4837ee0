/*
 * Plain values for places, sizes, rectangles, colours and the transforms between coordinate
 * systems, passed around by copy and compared field by field. A `Transform` moves points and
 * rectangles, and chains with others through `*`.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point center() const { return {width / 2, height / 2}; }
    friend bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    // A negative size, as `intersection` gives for rectangles that lie apart, counts as empty too.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// The border counts as inside, here and in `intersects`.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    // Rectangles that only touch intersect, though their `intersection` is empty: 0 to 10 and 10
    // to 20 share the edge at 10, with width 0.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    Rect intersection(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Takes (x, y) to origin + x * xAxis + y * yAxis.
struct Transform {
    // The defaults leave every point where it is.
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    static constexpr Transform translation(Point offset) { return {{1, 0}, {0, 1}, offset}; }

    constexpr Point operator()(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
    Transform inverse() const;
    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // Axes are directions, so they are turned and scaled but not moved; only the inner origin
        // takes the outer origin as well. With an outer shift by (5, 0) and an inner scale of 2,
        // (1, 0) goes to (2, 0) and then to (7, 0).
        const auto turn = [&](Point p) { return outer.xAxis * p.x + outer.yAxis * p.y; };
        return {turn(inner.xAxis), turn(inner.yAxis), outer(inner.origin)};
    }
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    friend bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
// An opacity of this value lets a rectangle be filled without blending.
inline constexpr int kOpaque = 255;

}  // namespace engine
