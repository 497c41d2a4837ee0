#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A window on a larger area, which the finger drags. Its children are placed in that area, and it starts at the
/// area's top left. A drag cancels the press on a child.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal };

    static Ref<ScrollView> create(Size size, Direction direction);

    ScrollView(Size size, Direction direction);

    /// Never smaller than the view. Setting it scrolls back to the start.
    Size innerSize() const { return innerSize_; }
    void setInnerSize(Size size);

    /// How far the view is from its start, the top or the left.
    float scrolled() const { return scrolled_; }
    /// To the bottom or to the right, slowing down.
    void scrollToEnd(float seconds) { scrollTo(maxScroll(), seconds); }

protected:
    float maxScroll() const;
    void scrollTo(float distance, float seconds);
    /// The finger has lifted; its last move scrolled by `lastMove`.
    virtual void release(float lastMove);
    /// How far a finger's move scrolls.
    float along(Point move) const { return direction_ == Direction::Vertical ? move.y : -move.x; }

    bool clipsChildren() const override { return true; }
    Point childOffset() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool stealsTouch(const Touch& touch) override;

private:
    void grab();
    void setScrolled(float distance);

    Direction direction_;
    Size innerSize_;
    float scrolled_ = 0;
    float lastMove_ = 0;
    unsigned long lastMoveFrame_ = 0;
};

/// Pages as large as the view, the first on top. A drag upwards turns to the next.
class PageView : public ScrollView {
public:
    static Ref<PageView> create(Size size);

    explicit PageView(Size size) : ScrollView(size, Direction::Vertical) {}

    void addPage(const Ref<Layout>& page);
    int currentPage() const { return currentPage_; }

protected:
    void release(float lastMove) override;

private:
    int currentPage_ = 0;
};

}  // namespace engine
