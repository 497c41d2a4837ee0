#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/canvas.h"

namespace engine {

enum class ResolutionPolicy {
    Stretch,  ///< each axis is scaled on its own to fill the frame
    ShowAll,  ///< one scale for both axes, with black bands
};

/// Bits of the surface that a GPU is asked for.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

struct ViewEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, Resized, Exposed, Background, Foreground, Quit };

    Kind kind;
    Point location;  ///< of a touch, in design units
};

/// Where frames are shown: a window, or a picture in memory.
class View {
public:
    /// Throws std::runtime_error when there is no display.
    static std::unique_ptr<View> openWindow(const std::string& title, Size size, ContextAttributes attributes = {});
    /// Draws in memory. With `allThroughSdl` SDL draws every command, as it does with a GPU, rather than most of them
    /// being drawn directly, to the same pixels.
    static std::unique_ptr<View> offscreen(Size size, bool allThroughSdl = false);

    virtual ~View() = default;

    /// In pixels.
    virtual Size frameSize() const = 0;
    void setDesignResolution(Size size, ResolutionPolicy policy);
    /// In design units: the design resolution, or the frame size until one is set.
    Size visibleSize() const { return design_.value_or(frameSize()); }
    ResolutionPolicy policy() const { return policy_; }
    Transform designToPixels() const;

    /// Shows the frame. Returns false, having drawn nothing, when it equals the one shown.
    virtual bool present(Canvas frame) = 0;
    /// The frame as a picture.
    virtual Image capture(const Canvas& frame) = 0;

    /// Sleeps until something happens or the time is up.
    virtual std::optional<ViewEvent> waitEvent(double seconds) = 0;

private:
    std::optional<Size> design_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
};

}  // namespace engine
