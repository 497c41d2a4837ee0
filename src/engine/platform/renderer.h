#pragma once

#include <span>

#include "engine/platform/damage_grid.h"
#include "engine/platform/sdl.h"

namespace engine {

/// Carries out a frame's commands with an SDL renderer, on a picture of its own.
class Renderer {
public:
    /// SDL's software renderer. There is one, so that a texture serves all views. Unless `throughSdl`, the picture
    /// lies in memory and most commands are drawn on it directly, with the pixels that SDL would give them.
    static Renderer software(bool throughSdl = false);

    explicit Renderer(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    /// With a damage grid, only its damaged cells are right afterwards.
    void render(const Canvas& frame, const PixelRect& screen, const DamageGrid* damage = nullptr);

    /// Copies an area of the picture to the same place of a surface.
    void copyTo(SDL_Surface& surface, const PixelRect& area);
    Image read();
    /// Shows the picture in the renderer's own window.
    void show();

private:
    void resize(const PixelRect& screen);
    /// Draws the commands, of those that touch the damage only, within it.
    void drawAll(std::span<const DrawCommand> commands, const DamageGrid* damage);
    /// Draws a frame whose last shake the processor can draw: what lies under it is kept from the last such frame, and
    /// only its damage is drawn again. Returns false, having drawn nothing, for another frame.
    bool renderShaken(const Canvas& frame, const PixelRect& screen);
    /// The commands that those after them wholly hide, which need not be drawn.
    std::vector<bool> hiddenCommands(std::span<const DrawCommand> commands);
    void draw(const DrawCommand& command, std::span<const PixelRect> within);
    void drawWithSdl(const DrawCommand& command);
    void drawTexture(const DrawCommand& command);
    void drawRectangle(const DrawCommand& command);
    void drawShake(const DrawCommand& command);
    /// Shakes the picture in memory with the processor, unless SDL draws the shake in a way of its own.
    bool shakeInMemory(const DrawCommand& command);
    bool shakesOnProcessor(const DrawCommand& command) const;

    std::shared_ptr<SDL_Renderer> renderer_;
    std::shared_ptr<SDL_Texture> picture_;
    std::shared_ptr<SDL_Texture> unshaken_;
    PixelRect screen_;
    bool inMemory_ = false;
    Image memory_;
    // The picture of the commands under the last shake of the last frame, while the frames shake, and what changed.
    Image unshakenPicture_;
    DamageGrid unshakenDamage_;
    bool unshakenKept_ = false;
};

}  // namespace engine
