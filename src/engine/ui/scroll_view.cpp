/*
 * Scrolls a clipped area under the finger and lets it slide on after the finger lifts. The
 * position is one clamped distance from the start, which childOffset turns into a shift of the
 * children. A touch reaches the view directly or is taken over from a child by stealsTouch; either
 * way grab stops a running slide first. PageView replaces the free glide with a slide to a whole
 * page.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// Slides run under this tag, so that a new slide or a finger can stop the earlier one.
constexpr int kScrollAction = 0x5c0;
/// A finger that strays less than this is still tapping.
constexpr float kDragThreshold = 10;
/// A flick glides on for this many times its last move, unless the finger rested before it lifted.
constexpr float kGlideFactor = 12;
constexpr float kGlideSeconds = 0.5f;
// After this many frames without a move, the finger counts as resting.
constexpr unsigned long kRestingFrames = 4;
// The share of a page's height that a drag must exceed to turn it.
constexpr float kPageTurnShare = 0.15f;
constexpr float kPageTurnSeconds = 0.25f;

}  // namespace

Ref<ScrollView> ScrollView::create(Size size, Direction direction) {
    return std::make_shared<ScrollView>(size, direction);
}

ScrollView::ScrollView(Size size, Direction direction) : Layout(size), direction_(direction), innerSize_(size) {
    setTouchable(true);
}

void ScrollView::setInnerSize(Size inner) {
    // An inner size below the view's would make maxScroll negative, and std::clamp needs its upper
    // bound not to be below its lower one.
    innerSize_ = {std::max(inner.width, size().width), std::max(inner.height, size().height)};
    // A slide still running would overwrite the reset position.
    grab();
    scrolled_ = 0;
}

float ScrollView::maxScroll() const {
    return direction_ == Direction::Vertical ? innerSize_.height - size().height : innerSize_.width - size().width;
}

void ScrollView::setScrolled(float distance) {
    scrolled_ = std::clamp(distance, 0.0f, maxScroll());
}

void ScrollView::scrollTo(float distance, float seconds) {
    stopAction(kScrollAction);
    // Each step is clamped, not the target, so a glide aimed past the end runs up to the edge and
    // stays there.
    const auto slide = [this, from = scrolled_, distance](float t) { setScrolled(std::lerp(from, distance, t)); };
    run(act::easeOut(act::progress(seconds, slide), 3), kScrollAction);
}

Point ScrollView::childOffset() const {
    // The y axis points up. With a view 300 high on an area 1000 high, the offset is -700 at the
    // start, which shows the area's top, and 0 when scrolled by 700.
    const float top = size().height - innerSize_.height;
    return direction_ == Direction::Vertical ? Point{0, top + scrolled_} : Point{-scrolled_, top};
}

void ScrollView::grab() {
    stopAction(kScrollAction);
    lastMove_ = 0;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Layout::onTouchBegan(touch)) return false;
    grab();
    return true;
}

bool ScrollView::stealsTouch(const Touch& touch) {
    // The dispatcher asks this before a child gets a move. Movement across the scroll direction
    // does not count, and after a true it passes the same move to onTouchMoved.
    if (std::abs(along(touch.location - touch.start)) < kDragThreshold) return false;
    grab();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const float move = along(touch.location - touch.previous);
    setScrolled(scrolled_ + move);
    const unsigned long frame = Scheduler::getInstance().frame();
    // Moves within one frame add up: 5 and then 7 give 12, while a move in a later frame starts
    // afresh.
    lastMove_ = frame == lastMoveFrame_ ? lastMove_ + move : move;
    lastMoveFrame_ = frame;
}

void ScrollView::onTouchEnded(const Touch&) {
    release(Scheduler::getInstance().frame() - lastMoveFrame_ < kRestingFrames ? lastMove_ : 0);
}

void ScrollView::release(float lastMove) {
    if (lastMove != 0) scrollTo(scrolled_ + lastMove * kGlideFactor, kGlideSeconds);
}

Ref<PageView> PageView::create(Size size) {
    return std::make_shared<PageView>(size);
}

void PageView::addPage(const Ref<Layout>& page) {
    // Earlier pages move up to make room at the bottom. Three pages in a view 400 high end at 800,
    // 400 and 0.
    for (const Ref<Node>& earlier : children()) earlier->setPosition(earlier->position() + Point{0, size().height});
    add(page, {.at = Point{}});
    // This counts the page just added, and scrolls to the start, which the page number below has
    // to match.
    setInnerSize({size().width, size().height * static_cast<float>(children().size())});
    currentPage_ = 0;
}

void PageView::release(float) {
    const float turned = scrolled() / size().height - static_cast<float>(currentPage_);
    // From page 1 of a view 400 high, a drag to 470 gives 0.175 and turns to page 2, while 450
    // gives 0.125 and slides back to 400. The clamped scroll position keeps the page number in
    // range.
    if (std::abs(turned) > kPageTurnShare) currentPage_ += turned > 0 ? 1 : -1;
    scrollTo(static_cast<float>(currentPage_) * size().height, kPageTurnSeconds);
}

}  // namespace engine
