#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/platform/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct PixelRect;

/// Pixels in memory, row by row from the top, each 0xAARRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    /// A transparent image.
    static Image blank(int width, int height);
    /// Reads a PNG or JPEG file, on any thread. Throws FileError, also before decoding a picture that is larger than
    /// the pack could need or the renderer could hold.
    static Image load(const std::filesystem::path& file);
    /// Refuses, from now on, pictures with a longer side: the renderer in use could not hold them. 0 lifts the limit.
    static void limitToRenderer(int longestSide);
    /// `load` as the whole work of a thread that the program started, which it leaves with nothing of the decoder's.
    static Image loadOnOwnThread(const std::filesystem::path& file);
    /// Throws FileError.
    void savePng(const std::filesystem::path& file) const;

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Color colorAt(int x, int y) const;
    /// A copy of another size in which each pixel averages those it covers.
    Image resampled(int newWidth, int newHeight) const;
};

/// Pixels in memory, each 0xAARRGGBB, with `pitch` pixels from one row to the next.
template <class Pixel>
struct PixelArea {
    Pixel* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;

    Pixel* row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * pitch; }
};

/// An image that can be drawn. Its pixels move to the renderer when it first draws it.
class Texture {
public:
    explicit Texture(Image image);

    Size size() const { return size_; }
    bool isOpaque() const { return opaque_; }

    /// The renderer's copy, or null when it cannot hold one.
    SDL_Texture* upload(const std::shared_ptr<SDL_Renderer>& renderer);
    /// The renderer's copy of one piece alone, kept for the next time, while the texture's own pixels have not moved
    /// there; null once they have. A piece that is the whole picture moves them there instead.
    SDL_Texture* uploadPiece(const std::shared_ptr<SDL_Renderer>& renderer, const PixelRect& piece);
    /// The pixels that SDL's software renderer draws from, as it holds them: the texture's own until they have moved
    /// there, and nothing once they have moved to another renderer.
    PixelArea<const uint32_t> pixelsOnSoftware(const std::shared_ptr<SDL_Renderer>& renderer);
    /// The bytes of pixels held for the picture: its own and those of the renderer's copies.
    size_t bytesHeld() const;

private:
    Image image_;
    Size size_;
    bool opaque_;
    std::shared_ptr<SDL_Texture> uploaded_;
    const SDL_Renderer* uploadedTo_ = nullptr;
    std::map<std::tuple<int, int, int, int>, std::shared_ptr<SDL_Texture>> pieces_;
    const SDL_Renderer* piecesFor_ = nullptr;
};

}  // namespace engine
