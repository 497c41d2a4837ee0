/*
 * Turns touches on a slider or a check box into a value, and draws that value from sprite frames.
 * Touches arrive through the Widget overrides, change the stored value first and then call the
 * change handler. The slider looks its frames up once when built, the check box at each draw.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/caches.h"

namespace engine {

Ref<Slider> Slider::create(Size size, const Look& look) {
    return std::make_shared<Slider>(size, look);
}

Slider::Slider(Size size, const Look& look) : track_(frameCache::get(look.track)), fill_(frameCache::get(look.fill)) {
    if (!look.thumb.empty()) thumb_ = frameCache::get(look.thumb);
    setSize(size);
    setTouchable(true);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

// The thumb is centred on the end of the fill. With a 200 by 10 slider at 25 percent and a 20 by
// 20 thumb, the fill is 50 wide and the corner is (40, -5).
Rect Slider::thumbBox() const {
    const Point corner = Point{fillWidth(), size().height / 2} - thumb_.size.center();
    return {corner.x, corner.y, thumb_.size.width, thumb_.size.height};
}

void Slider::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    track_.drawSliced(canvas, transform, Rect::of(size()), {}, paint);
    fill_.drawSliced(canvas, transform, {0, 0, fillWidth(), size().height}, {}, paint);
    thumb_.draw(canvas, transform, thumbBox(), paint);
}

bool Slider::onTouchBegan(const Touch& touch) {
    // The thumb sticks out past the track, so it is tested apart from the widget's own box.
    const bool onThumb = thumbBox().contains(toWorld().inverse()(touch.location));
    if (!isTouchable() || !isEnabled() || !(onThumb || covers(touch.location))) return false;
    // The value jumps to the finger at once, without waiting for a move.
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    const int before = percent_;
    setPercent(static_cast<int>(std::lround(toWorld().inverse()(touch.location).x / size().width * 100)));
    // A finger dragged on past an end keeps giving the same clamped value, so the handler is not
    // called again.
    if (percent_ != before && handler_) handler_(percent_);
}

Ref<CheckBox> CheckBox::create(const Look& look) {
    return std::make_shared<CheckBox>(look);
}

CheckBox::CheckBox(const Look& look) : look_(look) {
    setSize(frameCache::get(look.box).size);
    setTouchable(true);
}

void CheckBox::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    const auto show = [&](const std::string& name) {
        frameCache::get(name).draw(canvas, transform, Rect::of(size()), paint);
    };
    show(!isEnabled() ? look_.disabledBox : isPressed() ? look_.pressedBox : look_.box);
    if (checked_) show(isEnabled() ? look_.mark : look_.disabledMark);
}

void CheckBox::onTouchEnded(const Touch& touch) {
    // This runs the touch handler, which may hide or disable the box; the hit test below then
    // leaves the mark as it was.
    Widget::onTouchEnded(touch);
    if (!isHit(touch)) return;
    checked_ = !checked_;
    if (handler_) handler_(checked_);
}

}  // namespace engine
