/*
 * Keeps a stack of equally large layers and paints masks onto the top one. Painting widens the
 * layer's used box, and later steps scan that box instead of the whole picture. Effects borrow a
 * clear layer through withLayer(), which wipes it after the merge and keeps it for the next
 * effect.
 */
#include "art/draw/canvas.h"

#include "art/draw/shapes.h"

namespace bake {
namespace {

constexpr int kOverhang = 48;

}  // namespace

Mask Layer::shape() const {
    Mask mask(used);
    forEachPixel(used, [&](int x, int y) { mask.cover(x, y, image.at(x, y).a); });
    return mask;
}

Mask Layer::rim(bool withCorners) const {
    // One pixel wider than the drawing, since the rim lies outside it.
    Mask mask(grown(used, 1));
    forEachPixel(mask.area(), [&](int x, int y) {
        const auto drawn = [&](int dx, int dy) { return image.sample(x + dx, y + dy).a != 0; };
        if (drawn(0, 0)) return;
        const bool beside = drawn(-1, 0) || drawn(1, 0) || drawn(0, -1) || drawn(0, 1);
        if (beside || (withCorners && (drawn(-1, -1) || drawn(1, -1) || drawn(-1, 1) || drawn(1, 1)))) mask.cover(x, y);
    });
    return mask;
}

Canvas::Canvas(int width, int height) : area_{0, 0, width, height} {
    layers_.push_back({Image(width, height)});
}

Box Canvas::relevantPart(Box box) const {
    return intersection(box, grown(area_, kOverhang));
}

void Canvas::fill(const Mask& shape, const Paint& paint) {
    // A mask may reach past the picture, so it is clipped before its pixels are blended.
    const Box box = intersection(shape.bounds(), area_);
    const Transform toLocal = transform.inverse();
    forEachPixel(box, [&](int x, int y) {
        const uint8_t coverage = shape.at(x, y);
        if (coverage == 0) return;
        const Colour colour = paint({x, y, toLocal(pixelCentre(x, y)), shape});
        top().image.blend(x, y, coverage == Mask::kFull ? colour : faded(colour, coverage / double{Mask::kFull}));
    });
    top().used = united(top().used, box);
}

void Canvas::stamp(const Image& image, Point corner) {
    const Point size{static_cast<double>(image.width()), static_cast<double>(image.height())};
    // One local unit is one image pixel, so under a transform that doubles lengths each image
    // pixel fills 2 by 2 canvas pixels.
    fill(rectangleShape(*this, corner, size), [&](const Spot& spot) {
        return image.sample(static_cast<int>(spot.local.x - corner.x), static_cast<int>(spot.local.y - corner.y));
    });
}

void Canvas::withLayer(const std::function<void()>& draw, const std::function<void(const Layer&)>& merge) {
    // An image is made only when no spare is left, so their number follows the deepest nesting of
    // calls.
    if (spares_.empty()) spares_.push_back({Image(area_.width, area_.height)});
    // This may move the layers in memory, so a reference from top() must not be held across it.
    layers_.push_back(std::move(spares_.back()));
    spares_.pop_back();
    draw();
    Layer layer = std::move(layers_.back());
    layers_.pop_back();
    merge(layer);
    // Only the used box is wiped. Code that draws straight into a layer's image must therefore
    // widen `used` itself, or its pixels would show up in the next effect.
    forEachPixel(layer.used, [&](int x, int y) { layer.image.at(x, y) = {}; });
    spares_.push_back({std::move(layer.image)});
}

void Canvas::combine(const Layer& layer, Box box, const std::function<Colour(Colour, Colour)>& rule) {
    Layer& below = top();
    forEachPixel(box, [&](int x, int y) { below.image.at(x, y) = rule(layer.image.at(x, y), below.image.at(x, y)); });
    below.used = united(below.used, box);
}

}  // namespace bake
