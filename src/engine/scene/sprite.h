#pragma once

#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

/// A picture, placed by its centre and as large as its frame.
class Sprite : public Node {
public:
    /// Shows nothing until it gets a frame.
    static Ref<Sprite> create(SpriteFrame frame = {});
    static Ref<Sprite> fromFrame(const std::string& frameName);
    static Ref<Sprite> fromFile(const std::string& fileName);

    Sprite() { setAnchor(kCentered); }

    const SpriteFrame& frame() const { return frame_; }
    void setFrame(const SpriteFrame& frame);
    void setFrame(const std::string& frameName);

    /// Mirrors the picture, not the children.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;

private:
    SpriteFrame frame_;
    bool flippedX_ = false;
};

/// A picture that stretches to its size and keeps its corners. It is placed by its centre.
class SlicedSprite : public Node {
public:
    static Ref<SlicedSprite> fromFrame(const std::string& frameName, CapInsets insets, Size size);
    static Ref<SlicedSprite> fromFile(const std::string& fileName, CapInsets insets, Size size);

    SlicedSprite(SpriteFrame frame, CapInsets insets, Size size);

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;

private:
    SpriteFrame frame_;
    CapInsets insets_;
};

/// The parent of many sprites that show one picture file.
class SpriteBatch : public Node {
public:
    static Ref<SpriteBatch> fromFile(const std::string& fileName);

    explicit SpriteBatch(SpriteFrame frame) : frame_(std::move(frame)) {}

    Sprite* addSprite(const Placement& placement = {}) { return add(Sprite::create(frame_), placement); }

private:
    SpriteFrame frame_;
};

}  // namespace engine
