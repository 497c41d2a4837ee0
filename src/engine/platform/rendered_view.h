#pragma once

#include "engine/platform/renderer.h"
#include "engine/platform/view.h"

namespace engine {

/// What a window and an offscreen view share: they draw only the frames, and the cells of a frame, that changed.
class RenderedView : public View {
public:
    explicit RenderedView(Renderer renderer) : renderer_(std::move(renderer)) {}

    bool present(Canvas frame) final;
    Image capture(const Canvas& frame) final;

protected:
    /// Brings the frame to the screen. Outside the damage, the screen shows it already.
    virtual void show(const Canvas& frame, const DamageGrid& damage) = 0;

    /// The screen has lost what it showed.
    void invalidate();
    PixelRect screen() const { return Canvas::snap(Rect::of(frameSize())); }
    Renderer& renderer() { return renderer_; }

private:
    Renderer renderer_;
    DamageGrid damage_;
    std::optional<Canvas> shown_;
};

}  // namespace engine
