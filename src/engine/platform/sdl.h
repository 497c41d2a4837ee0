#pragma once

#include <memory>

#include <SDL.h>

#include "engine/platform/canvas.h"

/// What the files of this folder share of SDL. No other folder includes it.
namespace engine::sdl {

template <auto destroy>
struct Deleter {
    template <class T>
    void operator()(T* object) const {
        if (object) destroy(object);
    }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Deleter<destroy>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
inline constexpr int kBytesPerPixel = 4;

inline SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Empty when the surface is null or cannot be converted.
Image toImage(Surface surface);

/// A texture that keeps its renderer alive; null when the renderer cannot make it.
std::shared_ptr<SDL_Texture> createTexture(const std::shared_ptr<SDL_Renderer>& renderer, SDL_TextureAccess access,
                                           int width, int height);

}  // namespace engine::sdl
