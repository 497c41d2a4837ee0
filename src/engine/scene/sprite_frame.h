#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/canvas.h"

namespace engine {

/// The middle of a 9-slice picture, which stretches, measured from its top left. All 0 means its middle third.
using CapInsets = Rect;

/// A picture as a piece of a texture. Without a texture it is blank.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Size size;             ///< with the transparent border that was trimmed off
    Rect trimmed;          ///< what is left, measured from the top left of the whole picture
    Point textureOrigin;   ///< the top left of what is left, in the texture
    bool rotated = false;  ///< it lies in the texture turned a quarter clockwise

    static SpriteFrame whole(std::shared_ptr<Texture> texture);

    void draw(Canvas& canvas, const Transform& transform, const Rect& target, Paint paint) const;
    void drawSliced(Canvas& canvas, const Transform& transform, const Rect& target, CapInsets insets,
                    Paint paint) const;

private:
    void drawPiece(Canvas& canvas, const Transform& transform, const Rect& piece, const Rect& target,
                   Paint paint) const;
};

struct Animation {
    std::vector<SpriteFrame> frames;
    float frameDelay = 0;
    int loops = 1;

    /// From the names of frames in the frame cache.
    static std::shared_ptr<const Animation> create(const std::vector<std::string>& frameNames, float frameDelay,
                                                   int loops = 1);
};

}  // namespace engine
