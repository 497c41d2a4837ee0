/*
 * Opens a desktop window through SDL and shows frames in it by one of two routes: a GPU renderer
 * that redraws the whole frame, or a software renderer whose changed areas are copied to the
 * window's surface. The route is chosen when the window opens and then kept. Events are read in
 * waitEvent and become touches in design units or changes of the window's state. Those after which
 * the contents may be gone also invalidate the view, so that the next frame is drawn again.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/platform/rendered_view.h"

namespace engine {
namespace {

using Window = std::shared_ptr<SDL_Window>;

/// Set once the process has begun to end. When the display is lost, Xlib ends the process itself, and destroying the
/// window or its renderer then waits forever on the dead connection; the system takes both back with the process.
std::atomic<bool> isProcessEnding = false;

/// Registered after the director, so that it runs before the director lets go of its view.
void leaveTheWindowToTheSystemAtExit() {
    // A static, so that the handler is registered once however many windows are opened.
    static const bool registered = std::atexit([] { isProcessEnding = true; }) == 0;
    (void)registered;
}

void destroyWindow(SDL_Window* window) {
    if (!isProcessEnding) SDL_DestroyWindow(window);
}

/// With no display SDL would settle for an invisible window, so it is told which drivers count.
bool startVideo() {
    // SDL tries the drivers in the order listed, so X11 comes first even where Wayland is offered.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // At default priority a driver named in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    // The click that gives the window focus also arrives as a button press, and so counts as a
    // touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Without a graphics device, OpenGL is emulated, at several times the cost of SDL's software renderer.
bool wantsGpu() {
    // A driver that was asked for by name settles the matter, and the devices are not looked at.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
    std::error_code ignored;
    // With an error code, a path that cannot be examined counts as absent rather than throwing.
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

std::shared_ptr<SDL_Renderer> createGpuRenderer(const Window& window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return nullptr;
    // A picture that the graphics device cannot hold would draw as nothing; refused, it is named as such.
    if (SDL_RendererInfo info{}; SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
        Image::limitToRenderer(std::min(info.max_texture_width, info.max_texture_height));
    }
    // The captured window outlives the renderer drawing to it, whichever of the view's members
    // goes first.
    return {renderer, [window](SDL_Renderer* owned) {
                if (!isProcessEnding) SDL_DestroyRenderer(owned);
            }};
}

// Has to run before the window is created, since SDL reads these attributes when it sets up the
// window and its context.
void request(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

class WindowView : public RenderedView {
public:
    WindowView(Window window, const std::shared_ptr<SDL_Renderer>& gpu)
        : RenderedView(gpu ? Renderer(gpu) : Renderer::software()),
          window_(std::move(window)),
          onGpu_(gpu != nullptr) {}

    Size frameSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    std::optional<ViewEvent> waitEvent(double seconds) override {
        // The deadline is fixed once, so events that mean nothing here do not prolong the wait.
        // Rounding up keeps a wait of 0.2 ms from becoming none at all.
        const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::ceil(std::max(seconds, 0.0) * 1000));
        // The ticks are unsigned: without the inner minimum, a deadline of 100 read at 105 would
        // wrap round to a huge wait instead of giving 0.
        const auto remaining = [&] { return static_cast<int>(deadline - std::min(deadline, SDL_GetTicks64())); };
        for (SDL_Event event; SDL_WaitEventTimeout(&event, remaining());) {
            if (const auto translated = translate(event)) return translated;
        }
        return std::nullopt;
    }

protected:
    void show(const Canvas& frame, const DamageGrid& damage) override {
        if (onGpu_) {
            // Drawn whole, without the damage, because the back buffer's contents cannot be relied
            // on after a frame has been shown.
            renderer().render(frame, screen());
            return renderer().show();
        }
        // Fetched anew for each frame, since SDL makes the old surface invalid when the window is
        // resized.
        SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        if (!surface) return;
        renderer().render(frame, screen(), &damage);
        std::vector<SDL_Rect> areas;
        for (const PixelRect& area : damage.damage()) {
            renderer().copyTo(*surface, area);
            areas.push_back(sdl::toSdl(area));
        }
        SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
    }

private:
    using Kind = ViewEvent::Kind;

    std::optional<ViewEvent> translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return ViewEvent{Kind::Quit};
            case SDL_WINDOWEVENT: return translate(event.window);
            case SDL_RENDER_TARGETS_RESET: invalidate(); return ViewEvent{Kind::Exposed};
            case SDL_MOUSEMOTION:
                // Motion counts as a touch while the left button is held; mere hovering is
                // dropped.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    return touch(Kind::TouchMoved, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return touch(event.button.state == SDL_PRESSED ? Kind::TouchBegan : Kind::TouchEnded, event.button.x,
                             event.button.y);
            default: break;
        }
        return std::nullopt;
    }

    std::optional<ViewEvent> translate(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_EXPOSED: invalidate(); return ViewEvent{Kind::Exposed};
            case SDL_WINDOWEVENT_SIZE_CHANGED: invalidate(); return ViewEvent{Kind::Resized};
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return setMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
            default: return std::nullopt;
        }
    }

    std::optional<ViewEvent> setMinimised(bool minimised) {
        // SDL may report one change through several events, such as minimised and then hidden.
        // Only the first to change the state is passed on, and a window shown for the first time
        // reports nothing.
        if (std::exchange(minimised_, minimised) == minimised) return std::nullopt;
        // What the window showed before it was hidden may be gone.
        if (!minimised) invalidate();
        return ViewEvent{minimised ? Kind::Background : Kind::Foreground};
    }

    ViewEvent touch(Kind kind, int x, int y) const {
        // Half a pixel is added to aim at the pixel's centre: with a scale of 2 and no bands, a
        // click at x = 10 becomes 10.5 / 2 = 5.25 design units.
        return {kind, designToPixels().inverse()({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})};
    }

    Window window_;
    bool onGpu_;
    bool minimised_ = false;
};

}  // namespace

std::unique_ptr<View> View::openWindow(const std::string& title, Size size, ContextAttributes attributes) {
    if (!startVideo()) throw std::runtime_error("there is no display to open a window on");
    leaveTheWindowToTheSystemAtExit();
    request(attributes);
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    const Window window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_RESIZABLE),
                        destroyWindow);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), width / 4, height / 4);

    const std::shared_ptr<SDL_Renderer> gpu = wantsGpu() ? createGpuRenderer(window) : nullptr;
    // Keeps SDL from putting an accelerated renderer behind the window's surface. It must be set
    // before show first asks for that surface.
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<WindowView>(window, gpu);
}

}  // namespace engine
