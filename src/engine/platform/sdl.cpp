/*
 * Brings decoded surfaces and new textures to one shared pixel format, so that an image's pixels
 * can be uploaded as they are.
 */
#include "engine/platform/sdl.h"

namespace engine::sdl {

Image toImage(Surface surface) {
    if (surface && surface->format->palette) {
        // SDL_ConvertPixels is given a format but no palette, so indexed pixels must get their
        // colours here.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
    }
    if (!surface) return {};
    Image image = Image::blank(surface->w, surface->h);
    const int failed =
        SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                          kPixelFormat, image.pixels.data(), image.width * kBytesPerPixel);
    if (failed) return {};
    return image;
}

std::shared_ptr<SDL_Texture> createTexture(const std::shared_ptr<SDL_Renderer>& renderer, SDL_TextureAccess access,
                                           int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), kPixelFormat, access, width, height);
    if (!texture) return nullptr;
    // The captured pointer holds the renderer until the texture is destroyed.
    return {texture, [renderer](SDL_Texture* owned) { SDL_DestroyTexture(owned); }};
}

}  // namespace engine::sdl
