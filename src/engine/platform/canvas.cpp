/*
 * Turns drawing calls in float coordinates into a list of commands in whole pixels. Each call
 * works out its target rectangle and the bounds it may change, then hands both to `push`, which
 * cuts the bounds to the current clip and drops what would not show. A later change of clip leaves
 * recorded commands as they are.
 */
#include "engine/platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// With sixteen degrees of opacity, a slow fade leaves most frames unchanged.
constexpr int kOpacityStep = 16;
constexpr int kFarthestPixel = 1 << 20;

// Edges often lie exactly between two pixels. Rounding a little off the middle keeps the noise of floats from
// sending two neighbours different ways.
int toPixel(float coordinate) {
    // Written as a negation so that NaN gives 0 too. Below, the sum is a double and keeps the
    // fraction: 10.48 becomes 10, while 10.49 and 10.5 become 11.
    if (!(std::abs(coordinate) < kFarthestPixel)) return 0;
    // Shifted above 0, where cutting off the fraction rounds down.
    return static_cast<int>(coordinate + (kFarthestPixel + 0.5137)) - kFarthestPixel;
}

// The target keeps its unturned size around the transformed centre. Pixels run downwards, so an
// unmirrored transform has a negative determinant, and a positive one means a mirror image. An up
// axis that points right gives 90 degrees.
void turn(DrawCommand& command, const Transform& transform, const Rect& target) {
    const Point across = transform.xAxis;
    const Point up = transform.yAxis;
    const Size size{std::hypot(across.x, across.y) * target.width, std::hypot(up.x, up.y) * target.height};
    const Point corner = transform(target.center()) - size.center();
    command.target = Canvas::snap({corner.x, corner.y, size.width, size.height});
    command.flipX = across.x * up.y - across.y * up.x > 0;
    command.angle = std::atan2(up.x, -up.y) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

// Without an overlap the size can be negative, which `empty` accepts: 0 to 10 against 20 to 25
// gives a width of -10.
PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
}

Rect PixelRect::toRect() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

// Rounds the edges, not the size, so that boxes sharing an edge meet without a gap: from 10.4 to
// 15.6 becomes 10 to 16.
PixelRect Canvas::snap(const Rect& bounds) {
    const int x = toPixel(bounds.x);
    const int y = toPixel(bounds.y);
    return {x, y, toPixel(bounds.maxX()) - x, toPixel(bounds.maxY()) - y};
}

void Canvas::draw(const std::shared_ptr<Texture>& texture, const Rect& source, const Transform& transform,
                  const Rect& target, Paint paint) {
    PixelRect bounds = snap(transform.bounds(target));
    if (!texture || bounds.intersection(clip_).empty()) return;

    DrawCommand command{.texture = texture, .source = snap(source), .target = bounds, .paint = paint};
    if (transform.xAxis.y == 0 && transform.yAxis.x == 0) {
        command.flipX = transform.xAxis.x < 0;
        command.flipY = transform.yAxis.y > 0;
    } else {
        turn(command, transform, target);
        constexpr int kSpill = 3;  // a turned picture is not drawn to the pixel
        // Only the bounds grow, not the target.
        bounds = {bounds.x - kSpill, bounds.y - kSpill, bounds.width + 2 * kSpill, bounds.height + 2 * kSpill};
    }
    push(std::move(command), bounds);
}

void Canvas::stamp(const std::shared_ptr<Texture>& texture, Point topLeftPixel, Paint paint) {
    const PixelRect source = snap(Rect::of(texture->size()));
    const PixelRect target{toPixel(topLeftPixel.x), toPixel(topLeftPixel.y), source.width, source.height};
    push({.texture = texture, .source = source, .target = target, .paint = paint}, target);
}

void Canvas::fill(Paint paint) {
    push({.target = clip_, .paint = paint}, clip_);
}

void Canvas::shake(GridShake shake) {
    // Needs at least one column: with none, the command counts as a plain rectangle over the clip.
    push({.target = clip_, .shake = shake}, clip_);
}

void Canvas::push(DrawCommand command, PixelRect bounds) {
    int& opacity = command.paint.opacity;
    // Rounds to the nearest step: 100 becomes 96, and 7 becomes 0, which is dropped below. The cap
    // is for values that round up past `kOpaque`.
    opacity = std::min((opacity + kOpacityStep / 2) / kOpacityStep * kOpacityStep, kOpaque);
    command.covered = bounds.intersection(clip_);
    if (opacity > 0 && !command.covered.empty()) commands_.push_back(std::move(command));
}

}  // namespace engine
