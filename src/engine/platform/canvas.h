#pragma once

#include <memory>
#include <vector>

#include "engine/platform/texture.h"

namespace engine {

/// Whole pixels, measured from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(const PixelRect& other) const;
    Rect toRect() const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Paint {
    Color color;
    int opacity = kOpaque;

    friend bool operator==(const Paint&, const Paint&) = default;
};

/// A distortion of all that was drawn before: the inner corners of a grid of cells each move at random.
struct GridShake {
    int columns = 0;
    int rows = 0;
    float range = 0;
    unsigned seed = 0;

    friend bool operator==(const GridShake&, const GridShake&) = default;
};

/// One thing to draw: a piece of a texture, a shake, or else a plain rectangle.
struct DrawCommand {
    std::shared_ptr<Texture> texture;
    PixelRect source;
    PixelRect target;  ///< before it is turned about its centre
    float angle = 0;   ///< degrees, clockwise
    bool flipX = false;
    bool flipY = false;
    Paint paint;
    PixelRect covered;  ///< all pixels it may change: its bounds, cut to the clip
    GridShake shake;

    bool isShake() const { return shake.columns > 0; }
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

/// A frame as a list of commands, so that a view can tell what changed since the last one.
/// Transforms given to it lead from y-up coordinates to pixels.
class Canvas {
public:
    explicit Canvas(PixelRect clip = {}) : clip_(clip) {}

    /// Shows the piece `source` of the texture, upright, in the rectangle `target`.
    void draw(const std::shared_ptr<Texture>& texture, const Rect& source, const Transform& transform,
              const Rect& target, Paint paint);
    /// Shows the whole texture pixel for pixel.
    void stamp(const std::shared_ptr<Texture>& texture, Point topLeftPixel, Paint paint);
    /// Covers the clip with one colour.
    void fill(Paint paint);
    void shake(GridShake shake);

    PixelRect clip() const { return clip_; }
    void setClip(PixelRect clip) { clip_ = clip; }
    /// The pixels that a box with these bounds covers.
    static PixelRect snap(const Rect& bounds);

    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    void push(DrawCommand command, PixelRect bounds);

    PixelRect clip_;
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
