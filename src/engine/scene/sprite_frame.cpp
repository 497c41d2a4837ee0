/*
 * Draws a picture that may be trimmed, rotated in its texture or cut into nine slices. Plain and
 * sliced drawing both go through `drawPiece`, which maps a piece of the untrimmed picture to a
 * target box and draws the part that survived trimming. Picture and texture coordinates run down
 * from the top left, while targets run up from the lower left, so y is turned over on the way.
 */
#include "engine/scene/sprite_frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/caches.h"

namespace engine {
namespace {

/// The four lines that cut one axis of a 9-slice picture, in the picture and in its target.
struct Cuts {
    std::array<float, 4> picture;
    std::array<float, 4> target;
};

// Caps keep their length while they fit: a length of 30 with its middle at 10 to 20, drawn 100
// long, is cut at 0, 10, 90, 100. Drawn 10 long, the caps shrink by half and the cuts are 0, 5, 5,
// 10, which leaves the middle empty.
Cuts cut(float length, float middleStart, float middleLength, float targetLength) {
    const float first = std::min(middleStart, length);
    const float second = std::min(middleStart + middleLength, length);
    const float caps = first + length - second;
    const float squeeze = caps > targetLength ? targetLength / caps : 1;
    return {{0, first, second, length}, {0, first * squeeze, targetLength - (length - second) * squeeze, targetLength}};
}

}  // namespace

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture) {
    const Size size = texture ? texture->size() : Size{};
    return {std::move(texture), size, Rect::of(size)};
}

void SpriteFrame::draw(Canvas& canvas, const Transform& transform, const Rect& target, Paint paint) const {
    drawPiece(canvas, transform, Rect::of(size), target, paint);
}

void SpriteFrame::drawSliced(Canvas& canvas, const Transform& transform, const Rect& target, CapInsets insets,
                             Paint paint) const {
    if (!texture) return;
    if (insets == CapInsets{}) {
        const Size cap{std::floor(size.width / 3), std::floor(size.height / 3)};
        // Rounding down keeps the cuts on whole pixels: a side of 32 gives caps of 10 and a middle
        // of 12.
        insets = {cap.width, cap.height, size.width - 2 * cap.width, size.height - 2 * cap.height};
    }
    const Cuts across = cut(size.width, insets.x, insets.width, target.width);
    const Cuts down = cut(size.height, insets.y, insets.height, target.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<float, 4>& xs, const std::array<float, 4>& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            const Rect box = slice(across.target, down.target);
            // Row 0 is the top of the picture, so it is measured down from the top of the target.
            drawPiece(canvas, transform, slice(across.picture, down.picture),
                      {target.x + box.x, target.maxY() - box.maxY(), box.width, box.height}, paint);
        }
    }
}

void SpriteFrame::drawPiece(Canvas& canvas, const Transform& transform, const Rect& piece, const Rect& target,
                            Paint paint) const {
    const Rect kept = piece.intersection(trimmed);
    if (!texture || kept.empty() || target.empty()) return;
    // `kept` lies within `piece` and is not empty, so neither divisor is zero.
    const Point stretch{target.width / piece.width, target.height / piece.height};
    // Trimmed borders stay as gaps: if 10 of 40 are missing on the left and the target is 80 wide,
    // the box starts 20 in.
    const Rect box{target.x + (kept.x - piece.x) * stretch.x, target.y + (piece.maxY() - kept.maxY()) * stretch.y,
                   kept.width * stretch.x, kept.height * stretch.y};
    if (!rotated) {
        const Point corner = textureOrigin + Point{kept.x - trimmed.x, kept.y - trimmed.y};
        return canvas.draw(texture, {corner.x, corner.y, kept.width, kept.height}, transform, box, paint);
    }
    // After the quarter turn the picture's bottom edge lies on the left in the texture, so x
    // counts from the bottom and y from the left; width and height change places.
    const Point corner = textureOrigin + Point{trimmed.maxY() - kept.maxY(), kept.x - trimmed.x};
    // Leads texture x up and texture y to the left, starting from the lower-right corner of the
    // box.
    const Transform turnBack{{0, 1}, {-1, 0}, {box.maxX(), box.y}};
    canvas.draw(texture, {corner.x, corner.y, kept.height, kept.width}, transform * turnBack,
                {0, 0, box.height, box.width}, paint);
}

std::shared_ptr<const Animation> Animation::create(const std::vector<std::string>& frameNames, float frameDelay,
                                                   int loops) {
    Animation animation{{}, frameDelay, loops};
    for (const std::string& name : frameNames) animation.frames.push_back(frameCache::get(name));
    return std::make_shared<const Animation>(std::move(animation));
}

}  // namespace engine
