#pragma once

#include <functional>
#include <vector>

#include "art/draw/geometry.h"
#include "art/draw/mask.h"
#include "art/draw/paint.h"

namespace bake {

/// A clear film as large as the picture. It notes where it was drawn on, so small things on large pictures stay cheap.
struct Layer {
    Image image;
    Box used;

    /// What is drawn on it, as a shape.
    Mask shape() const;
    /// The pixels just outside what is drawn on it.
    Mask rim(bool withCorners) const;
};

/// A picture in the making: a stack of layers, and the transform from the artist's coordinates to its pixels.
class Canvas {
public:
    Canvas(int width, int height);

    Transform transform;

    Box area() const { return area_; }
    /// The part of the box that matters to a shape. It reaches past the edges, or they would be shaded as its own.
    Box relevantPart(Box box) const;
    Layer& top() { return layers_.back(); }

    void fill(const Mask& shape, const Paint& paint);
    /// Draws the image with its upper left corner at the point, through the transform.
    void stamp(const Image& image, Point corner);

    /// Runs `draw` on a fresh layer, and then hands that to `merge`, with the layer below on top again.
    void withLayer(const std::function<void()>& draw, const std::function<void(const Layer&)>& merge);
    /// Makes each pixel of the top layer in the box `rule(the layer's pixel, its own)`.
    void combine(const Layer& layer, Box box, const std::function<Colour(Colour, Colour)>& rule);

private:
    Box area_;
    std::vector<Layer> layers_;
    std::vector<Layer> spares_;
};

}  // namespace bake
