/*
 * Maps design units to pixels and decides whether a frame needs drawing at all. A frame whose
 * commands equal those last shown is dropped; otherwise the damage is worked out, the subclass's
 * show draws, and the frame is kept for the next comparison. The view in memory plugs into this
 * and has no events.
 */
#include <algorithm>

#include "engine/platform/rendered_view.h"

namespace engine {
namespace {

class OffscreenView : public RenderedView {
public:
    OffscreenView(Size size, bool allThroughSdl) : RenderedView(Renderer::software(allThroughSdl)), size_(size) {}

    Size frameSize() const override { return size_; }
    std::optional<ViewEvent> waitEvent(double) override { return std::nullopt; }

protected:
    void show(const Canvas& frame, const DamageGrid& damage) override { renderer().render(frame, screen(), &damage); }

private:
    Size size_;
};

}  // namespace

std::unique_ptr<View> View::offscreen(Size size, bool allThroughSdl) {
    return std::make_unique<OffscreenView>(size, allThroughSdl);
}

void View::setDesignResolution(Size size, ResolutionPolicy policy) {
    design_ = size;
    policy_ = policy;
}

Transform View::designToPixels() const {
    const Size frame = frameSize();
    const Size design = visibleSize();
    Point scale{frame.width / design.width, frame.height / design.height};
    if (policy_ == ResolutionPolicy::ShowAll) scale.x = scale.y = std::min(scale.x, scale.y);
    const Point band = frame.center() - Size{design.width * scale.x, design.height * scale.y}.center();
    // The design's y points up and the frame's down, hence the minus. A 400 x 300 design in a 1000
    // x 600 frame scales by 2 under ShowAll, with bands 100 wide at the sides, and its y = 0 lands
    // at 600.
    return {{scale.x, 0}, {0, -scale.y}, {band.x, frame.height - band.y}};
}

bool RenderedView::present(Canvas frame) {
    if (shown_ && shown_->commands() == frame.commands()) return false;
    damage_.update(frame, screen());
    show(frame, damage_);
    shown_ = std::move(frame);
    return true;
}

Image RenderedView::capture(const Canvas& frame) {
    renderer_.render(frame, screen());
    return renderer_.read();
}

void RenderedView::invalidate() {
    // Otherwise an equal frame would be skipped by present and never redrawn.
    shown_.reset();
    damage_.invalidate();
}

}  // namespace engine
