/*
 * Turns the touches that the dispatcher delivers into Began, Moved, Ended and Cancelled events for
 * a widget's handler, and draws the plain widgets. Widget keeps the pressed state, which is
 * updated before each report so that the handler sees the new one. Layout, ImageView and Button
 * add frames on top of this and differ in how they draw and how they are placed.
 */
#include "engine/ui/widget.h"

#include <utility>

#include "engine/scene/caches.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.1f;

Ref<Button> listening(Ref<Button> button, TouchHandler handler) {
    // This makes the button touchable even when the handler is empty.
    button->setTouchHandler(std::move(handler));
    return button;
}

}  // namespace

TouchHandler onTap(std::function<void(Widget& sender)> action) {
    return [action = std::move(action)](Widget& sender, TouchEvent event) {
        // Calling an empty std::function throws, so the action has to be set.
        if (event == TouchEvent::Ended) action(sender);
    };
}

void Widget::setTouchHandler(TouchHandler handler) {
    handler_ = std::move(handler);
    touchable_ = true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    // Declining lets the dispatcher offer the touch to the nodes that lie beneath.
    if (!touchable_ || !enabled_ || !covers(touch.location)) return false;
    pressed_ = true;
    report(TouchEvent::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    // The press ends when the finger slides off and comes back when it returns, as long as the
    // touch is held.
    pressed_ = covers(touch.location);
    report(TouchEvent::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    pressed_ = false;
    // The hit test is made when the finger lifts, so a widget that was disabled or hidden during
    // the touch reports Cancelled.
    report(isHit(touch) ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void Widget::onTouchCancelled(const Touch&) {
    pressed_ = false;
    report(TouchEvent::Cancelled);
}

bool Widget::isHit(const Touch& touch) const {
    // A hidden ancestor hides the widget too, though its own flag still says visible.
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return enabled_ && covers(touch.location);
}

void Widget::report(TouchEvent event) {
    // A copy, because the handler may set another in its place.
    if (const TouchHandler handler = handler_) handler(*this, event);
}

Ref<Layout> Layout::create(Size size) {
    return std::make_shared<Layout>(size);
}

Ref<Layout> Layout::create(Size size, const Skin& background) {
    Ref<Layout> layout = create(size);
    layout->setBackground(background);
    return layout;
}

Layout::Layout(Size size) {
    // Replaces the centred anchor that the Widget constructor has set, so a position means the
    // lower-left corner.
    setAnchor({});
    setSize(size);
}

void Layout::setBackground(const Skin& skin) {
    background_ = frameCache::get(skin.frame);
    insets_ = skin.insets;
}

void Layout::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    background_.drawSliced(canvas, transform, Rect::of(size()), insets_, paint);
}

Ref<ImageView> ImageView::fromFrame(const std::string& frameName) {
    return std::make_shared<ImageView>(frameCache::get(frameName));
}

Ref<ImageView> ImageView::fromFile(const std::string& fileName) {
    return std::make_shared<ImageView>(SpriteFrame::whole(textureCache::get(fileName)));
}

Ref<ImageView> ImageView::sliced(const Skin& skin, Size size) {
    return std::make_shared<ImageView>(skin, size);
}

ImageView::ImageView(SpriteFrame frame) : frame_(std::move(frame)) {
    // Reads the member, because the parameter has been moved from.
    setSize(frame_.size);
}

// Setting the insets is what makes draw stretch the frame in slices; the other constructor leaves
// them empty and the frame is scaled whole.
ImageView::ImageView(const Skin& skin, Size size) : frame_(frameCache::get(skin.frame)), insets_(skin.insets) {
    setSize(size);
}

void ImageView::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    if (insets_) return frame_.drawSliced(canvas, transform, Rect::of(size()), *insets_, paint);
    frame_.draw(canvas, transform, Rect::of(size()), paint);
}

Ref<Button> Button::create(const std::string& frameName, TouchHandler handler) {
    return listening(std::make_shared<Button>(frameCache::get(frameName)), std::move(handler));
}

Ref<Button> Button::sliced(const Skin& skin, Size size, TouchHandler handler) {
    return listening(std::make_shared<Button>(skin, size), std::move(handler));
}

void Button::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    // The shift keeps the centre in place. For a width of 100 it is -5, so the edges go from 0 and
    // 100 to -5 and 105 while 50 stays at 50.
    const Transform zoom{{kPressedZoom, 0}, {0, kPressedZoom}, size().center() * (1 - kPressedZoom)};
    // The zoom is applied before the widget's own transform, in its local coordinates. It affects
    // the drawing alone and leaves the widget's size as it is.
    ImageView::draw(canvas, zoomOnPress_ && isPressed() ? transform * zoom : transform, paint);
}

}  // namespace engine
