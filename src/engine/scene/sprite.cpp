/*
 * Makes sprites from cached frames or whole picture files and draws them in their content box.
 * Each way of giving a `Sprite` its picture ends in the `setFrame` that takes a `SpriteFrame`,
 * which also sets the size. A `SlicedSprite` keeps the size it was given, and its frame is
 * stretched to fit.
 */
#include "engine/scene/sprite.h"

#include "engine/scene/caches.h"

namespace engine {

Ref<Sprite> Sprite::create(SpriteFrame frame) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setFrame(frame);
    return sprite;
}

Ref<Sprite> Sprite::fromFrame(const std::string& frameName) {
    return create(frameCache::get(frameName));
}

Ref<Sprite> Sprite::fromFile(const std::string& fileName) {
    return create(SpriteFrame::whole(textureCache::get(fileName)));
}

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    // Replaces any size set earlier; with a centred anchor the picture grows or shrinks around its
    // position.
    setSize(frame.size);
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(frameCache::get(frameName));
}

void Sprite::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    // Turns x into width - x: in a sprite 40 wide, 10 lands on 30. Applied before `transform`, it
    // mirrors within the content box.
    const Transform mirror{{-1, 0}, {0, 1}, {size().width, 0}};
    frame_.draw(canvas, flippedX_ ? transform * mirror : transform, Rect::of(size()), paint);
}

Ref<SlicedSprite> SlicedSprite::fromFrame(const std::string& frameName, CapInsets insets, Size size) {
    return std::make_shared<SlicedSprite>(frameCache::get(frameName), insets, size);
}

Ref<SlicedSprite> SlicedSprite::fromFile(const std::string& fileName, CapInsets insets, Size size) {
    return std::make_shared<SlicedSprite>(SpriteFrame::whole(textureCache::get(fileName)), insets, size);
}

SlicedSprite::SlicedSprite(SpriteFrame frame, CapInsets insets, Size size) : frame_(std::move(frame)), insets_(insets) {
    setAnchor(kCentered);
    setSize(size);
}

void SlicedSprite::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    frame_.drawSliced(canvas, transform, Rect::of(size()), insets_, paint);
}

Ref<SpriteBatch> SpriteBatch::fromFile(const std::string& fileName) {
    return std::make_shared<SpriteBatch>(SpriteFrame::whole(textureCache::get(fileName)));
}

}  // namespace engine
