/*
 * Turns outlines into masks in canvas pixels, each pixel either fully covered or not at all.
 * Rectangles and ellipses are tests on local coordinates: shapeWhere() boxes the transformed
 * corners and brings each pixel back through the inverse. Polygons and strokes transform their
 * points first and are worked out in pixels. Each mask is cut to Canvas::relevantPart(), so a huge
 * shape costs no more than the picture and its margin.
 */
#include "art/draw/shapes.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Below this width a stroke is a clean run of single pixels.
constexpr double kHairline = 1.3;

Mask shapeWhere(const Canvas& canvas, Point low, Point high, auto&& holds) {
    const Transform& place = canvas.transform;
    // All four corners are needed, since after a rotation any of them can be the outermost.
    const std::array corners{place(low), place({high.x, low.y}), place(high), place({low.x, high.y})};
    Mask mask(canvas.relevantPart(boxAround(corners)));
    const Transform toLocal = place.inverse();
    forEachPixel(mask.area(), [&](int x, int y) {
        if (holds(toLocal(pixelCentre(x, y)))) mask.cover(x, y);
    });
    return mask;
}

bool withinRadii(Point offset, Point radii) {
    const Point unit{offset.x / radii.x, offset.y / radii.y};
    // The radii are checked first, so a division by zero above cannot count as inside. This is
    // also how a hole with no radii stays empty.
    return radii.x > 0 && radii.y > 0 && unit.dot(unit) < 1;
}

void coverHairline(Mask& mask, Point from, Point to) {
    const Box start = boxAround(std::array{from}), end = boxAround(std::array{to});
    const double dx = end.x - start.x, dy = end.y - start.y;
    // One step for each pixel of the longer direction leaves no gaps: 6 across and 2 down takes 6
    // steps. The 1.0 avoids a division by zero when both ends share a pixel.
    const int steps = static_cast<int>(std::max({std::abs(dx), std::abs(dy), 1.0}));
    for (int step = 0; step <= steps; ++step) {
        mask.cover(start.x + static_cast<int>(std::lround(dx * step / steps)),
                   start.y + static_cast<int>(std::lround(dy * step / steps)));
    }
}

void coverCapsule(Mask& mask, Point from, Point to, double fromRadius, double toRadius) {
    const Point axis = to - from;
    // The minimum covers two ends at the same place, where the capsule becomes a disc of the first
    // radius.
    const double span = std::max(axis.dot(axis), 1e-9);
    const Box box = boxAround(std::array{from, to}, std::max(fromRadius, toRadius));
    forEachPixel(intersection(box, mask.area()), [&](int x, int y) {
        const Point offset = pixelCentre(x, y) - from;
        // The nearest place on the axis, from 0 to 1. Clamping it rounds the ends, and the radius
        // there follows it: from 4 to 2, it is 3 halfway.
        const double along = std::clamp(offset.dot(axis) / span, 0.0, 1.0);
        if ((offset - axis * along).length() < std::lerp(fromRadius, toRadius, along)) mask.cover(x, y);
    });
}

}  // namespace

Mask rectangleShape(const Canvas& canvas, Point corner, Point size, double cornerRadius) {
    const Point centre = corner + size * 0.5;
    const double radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    return shapeWhere(canvas, corner, corner + size, [&](Point point) {
        const Point beyond{std::abs(point.x - centre.x) - size.x / 2, std::abs(point.y - centre.y) - size.y / 2};
        if (beyond.x >= 0 || beyond.y >= 0) return false;
        // Both parts are positive only in the square around a rounded corner. In a 20 by 20
        // rectangle with radius 5, the point (1, 1) gives (4, 4), whose length of 5.7 leaves it
        // out.
        const Point inCorner = beyond + Point{radius, radius};
        return inCorner.x <= 0 || inCorner.y <= 0 || inCorner.length() < radius;
    });
}

Mask polygonShape(const Canvas& canvas, std::vector<Point> corners) {
    std::ranges::transform(corners, corners.begin(), canvas.transform);
    Mask mask(canvas.relevantPart(boxAround(corners)));
    const Box area = mask.area();
    std::vector<double> crossings;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const double level = pixelCentre(0, y).y;
        crossings.clear();
        // Starting from the last corner closes the outline, so there must be at least one.
        Point from = corners.back();
        for (const Point to : corners) {
            // Counting a corner on the level as below it on the page makes two edges that meet
            // there agree. Level edges never pass, so the division has no zero.
            if ((from.y < level) != (to.y < level)) {
                crossings.push_back(from.x + (to.x - from.x) * (level - from.y) / (to.y - from.y));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        size_t passed = 0;
        // A pixel is inside when an odd number of crossings lies to its left: 2.2 and 5.8 cover
        // pixels 2 to 5. Where an outline overlaps itself, the count is even and leaves a hole.
        for (int x = area.x; x < area.x + area.width && passed < crossings.size(); ++x) {
            while (passed < crossings.size() && crossings[passed] < pixelCentre(x, y).x) ++passed;
            if (passed % 2 == 1) mask.cover(x, y);
        }
    }
    return mask;
}

Mask ellipseShape(const Canvas& canvas, const Ellipse& ellipse) {
    // A thickness as large as a radius leaves no hole, and the ellipse is solid.
    const Point hole = ellipse.thickness ? ellipse.radii - Point{*ellipse.thickness, *ellipse.thickness} : Point{};
    const double sweep = ellipse.to - ellipse.from;
    return shapeWhere(canvas, ellipse.centre - ellipse.radii, ellipse.centre + ellipse.radii, [&](Point point) {
        const Point offset = point - ellipse.centre;
        if (!withinRadii(offset, ellipse.radii) || withinRadii(offset, hole)) return false;
        if (sweep >= 360) return true;
        // The angle is taken after scaling to a circle, so on radii of 20 and 10, 45 degrees
        // points to about (14.1, 7.1).
        const double turn = Point{offset.x / ellipse.radii.x, offset.y / ellipse.radii.y}.angle() - ellipse.from;
        // Brings the turn into 0 to 360, so an arc may cross zero. From 350 to 370, a point at 5
        // gives -345, then 15, which is within the sweep of 20.
        return turn - 360 * std::floor(turn / 360) <= sweep;
    });
}

Mask strokeShape(const Canvas& canvas, std::vector<Point> points, double firstWidth, double lastWidth) {
    // The nudge puts a point that rounding left just short of a pixel border, such as
    // 2.9999999999, into pixel 3.
    std::ranges::transform(points, points.begin(), [&](Point at) { return canvas.transform(at) + Point{1e-6, 1e-6}; });
    const double firstRadius = firstWidth * canvas.transform.magnification() / 2;
    const double lastRadius = lastWidth * canvas.transform.magnification() / 2;
    Mask mask(canvas.relevantPart(boxAround(points, std::max({firstRadius, lastRadius, 0.0}))));
    // Without this a stroke of no width would still draw its hairline.
    if (firstRadius <= 0 && lastRadius <= 0) return mask;
    // The width changes by point number and not by length, so unevenly spaced points taper
    // unevenly. A single point never gets here, which avoids a division by zero.
    const auto radius = [&](size_t at) {
        return std::lerp(firstRadius, lastRadius, static_cast<double>(at) / static_cast<double>(points.size() - 1));
    };
    for (size_t i = 1; i < points.size(); ++i) {
        // Drawn under thick strokes too: where a capsule tapers off it can slip between pixel
        // centres, and this run keeps the stroke unbroken.
        coverHairline(mask, points[i - 1], points[i]);
        if (2 * std::max(radius(i - 1), radius(i)) < kHairline) continue;
        coverCapsule(mask, points[i - 1], points[i], radius(i - 1), radius(i));
    }
    return mask;
}

}  // namespace bake
