#pragma once

#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

/// A touch ends on the widget, or is cancelled when the finger lifts elsewhere or a scroll view takes it.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

class Widget;
using TouchHandler = std::function<void(Widget& sender, TouchEvent event)>;

/// A handler that acts only when the touch ends on the widget.
TouchHandler onTap(std::function<void(Widget& sender)> action);

/// A node that can be touched. Widgets are placed by their centre, except layouts and scroll views.
class Widget : public Node {
public:
    Widget() { setAnchor(kCentered); }

    /// Buttons, scroll views, sliders and check boxes are touchable from the start.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// A disabled widget takes no touch.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Also makes the widget touchable.
    void setTouchHandler(TouchHandler handler);

protected:
    /// The finger is down, and on the widget.
    bool isPressed() const { return pressed_; }
    /// Whether lifting the finger now is a tap: it is on the widget, which is still shown and enabled.
    bool isHit(const Touch& touch) const;

    bool passesOpacityOn() const override { return true; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void report(TouchEvent event);

    TouchHandler handler_;
    bool touchable_ = false;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// The name of a frame together with how it stretches.
struct Skin {
    const char* frame;
    CapInsets insets;
};

/// A box, placed by its lower-left corner, with or without a 9-slice background.
class Layout : public Widget {
public:
    static Ref<Layout> create(Size size);
    static Ref<Layout> create(Size size, const Skin& background);

    explicit Layout(Size size);

    void setBackground(const Skin& skin);

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;

private:
    SpriteFrame background_;
    CapInsets insets_;
};

/// A picture that can be touched.
class ImageView : public Widget {
public:
    static Ref<ImageView> fromFrame(const std::string& frameName);
    static Ref<ImageView> fromFile(const std::string& fileName);
    static Ref<ImageView> sliced(const Skin& skin, Size size);

    explicit ImageView(SpriteFrame frame);
    ImageView(const Skin& skin, Size size);

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;

private:
    SpriteFrame frame_;
    std::optional<CapInsets> insets_;
};

/// A picture, the same in every state, that takes touches.
class Button : public ImageView {
public:
    static Ref<Button> create(const std::string& frameName, TouchHandler handler = {});
    static Ref<Button> sliced(const Skin& skin, Size size, TouchHandler handler = {});

    using ImageView::ImageView;

    /// The picture grows a little while it is pressed.
    void setZoomOnPress(bool zoom) { zoomOnPress_ = zoom; }

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;

private:
    bool zoomOnPress_ = false;
};

}  // namespace engine
