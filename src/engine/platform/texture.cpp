#include "engine/platform/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <string_view>

#include <SDL_image.h>

#include "engine/io/files.h"
#include "engine/platform/canvas.h"
#include "engine/platform/sdl.h"

namespace engine {
namespace {

constexpr int kAlphaShift = 24;

// The largest picture that the pack may hold. Its largest, the background sheet of 1608 x 3100, decodes to 20 MB;
// these leave it room to grow threefold, and refuse a damaged header before its decoding takes all memory.
constexpr int64_t kLargestSide = 8192;
constexpr int64_t kLargestArea = int64_t{4096} * 4096;

/// The longest side of a texture that the renderer in use can hold; 0 while none has said.
std::atomic<int> rendererSide = 0;

struct PictureSize {
    int64_t width;
    int64_t height;
};

int64_t readBigEndian(std::string_view bytes, size_t at, size_t count) {
    int64_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    // The signature, then the header chunk's length and name, then its width and height.
    constexpr size_t kNameAt = 12, kWidthAt = 16, kHeightAt = 20, kEnd = 24;
    if (bytes.size() < kEnd || bytes.substr(kNameAt, 4) != "IHDR") return std::nullopt;
    return PictureSize{readBigEndian(bytes, kWidthAt, 4), readBigEndian(bytes, kHeightAt, 4)};
}

bool isJpegFrameHeader(uint8_t marker) {
    constexpr uint8_t kFirst = 0xc0, kLast = 0xcf, kHuffmanTable = 0xc4, kExtension = 0xc8, kArithmeticTable = 0xcc;
    return marker >= kFirst && marker <= kLast && marker != kHuffmanTable && marker != kExtension &&
           marker != kArithmeticTable;
}

/// Markers that stand alone, without a length and a segment.
bool isJpegStandalone(uint8_t marker) {
    constexpr uint8_t kTemporary = 0x01, kFirstRestart = 0xd0, kLastRestart = 0xd7;
    return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
}

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    // Segments follow the start, each a marker and its length, up to the frame header that gives the size. The image
    // data begins only after it.
    constexpr uint8_t kMarkerStart = 0xff, kStartOfScan = 0xda, kEndOfImage = 0xd9;
    constexpr size_t kLengthAt = 2, kHeightAt = 5, kWidthAt = 7, kFrameHeaderEnd = 9;
    for (size_t at = 2; at + kLengthAt + 2 <= bytes.size();) {
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        if (static_cast<uint8_t>(bytes[at]) != kMarkerStart) return std::nullopt;
        if (marker == kMarkerStart || isJpegStandalone(marker)) {
            at += marker == kMarkerStart ? 1 : 2;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage) return std::nullopt;
        if (isJpegFrameHeader(marker)) {
            if (at + kFrameHeaderEnd > bytes.size()) return std::nullopt;
            return PictureSize{readBigEndian(bytes, at + kWidthAt, 2), readBigEndian(bytes, at + kHeightAt, 2)};
        }
        at += 2 + static_cast<size_t>(readBigEndian(bytes, at + kLengthAt, 2));
    }
    return std::nullopt;
}

/// Refuses a picture, before it is decoded, whose header gives no size, or one that the renderer could not hold or
/// that no picture of the pack comes near.
void refuseOversized(const std::filesystem::path& file, std::string_view bytes) {
    const std::optional<PictureSize> size = bytes.starts_with("\x89PNG\r\n\x1a\n") ? pngSize(bytes)
                                            : bytes.starts_with("\xff\xd8")        ? jpegSize(bytes)
                                                                                   : std::nullopt;
    if (!size) throw FileError(file, "no PNG or JPEG header");
    const int renderable = rendererSide.load();
    const int64_t side = renderable > 0 ? std::min<int64_t>(kLargestSide, renderable) : kLargestSide;
    if (size->width > side || size->height > side || size->width * size->height > kLargestArea) {
        throw FileError(file, std::to_string(size->width) + " x " + std::to_string(size->height) +
                                  " pixels, more than a picture may have");
    }
}

/// Sums pixels so that transparent ones add no colour.
class PixelMix {
public:
    void add(uint32_t pixel, float weight) {
        const float cover = static_cast<float>(pixel >> kAlphaShift) * weight;
        for (int i = 0; i < 3; ++i) channels_[i] += static_cast<float>(pixel >> (8 * i) & 0xff) * cover;
        cover_ += cover;
        weight_ += weight;
    }

    uint32_t average() const {
        if (cover_ <= 0) return 0;
        auto pixel = static_cast<uint32_t>(std::lround(cover_ / weight_)) << kAlphaShift;
        for (int i = 0; i < 3; ++i) pixel |= static_cast<uint32_t>(std::lround(channels_[i] / cover_)) << (8 * i);
        return pixel;
    }

private:
    float channels_[3] = {};
    float cover_ = 0;
    float weight_ = 0;
};

/// The source pixels along one axis that a resampled pixel covers.
struct Span {
    Span(int index, int newLength, int length)
        : from(static_cast<float>(index * length) / static_cast<float>(newLength)),
          to(static_cast<float>((index + 1) * length) / static_cast<float>(newLength)),
          first(static_cast<int>(from)),
          end(std::min(length, static_cast<int>(std::ceil(to)))) {}

    float share(int pixel) const {
        return std::min(to, static_cast<float>(pixel + 1)) - std::max(from, static_cast<float>(pixel));
    }

    float from, to;
    int first, end;
};

}  // namespace

Image Image::blank(int width, int height) {
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
}

Image Image::load(const std::filesystem::path& file) {
    static std::once_flag initialised;
    std::call_once(initialised, [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // All surfaces of a pixel format share SDL's one record of it, made with the first and freed with the last.
        // Those of the formats that pictures decode to are made here, before any decoding, and kept for good: no
        // decoder then makes or frees one while another reads it under a lock that the thread checker cannot see.
        for (const Uint32 format : {Uint32{SDL_PIXELFORMAT_RGBA32}, Uint32{SDL_PIXELFORMAT_RGB24}, sdl::kPixelFormat})
            SDL_AllocFormat(format);
    });
    const std::string bytes = readFile(file);
    refuseOversized(file, bytes);
    Image image =
        sdl::toImage(sdl::Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
    if (image.pixels.empty()) throw FileError(file, "not a readable picture");
    return image;
}

Image Image::loadOnOwnThread(const std::filesystem::path& file) {
    // SDL keeps an error message for each thread, and frees it by itself only on threads that SDL started.
    struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    return load(file);
}

void Image::limitToRenderer(int longestSide) {
    rendererSide = longestSide;
}

void Image::savePng(const std::filesystem::path& file) const {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height,
                                                                  32, width * sdl::kBytesPerPixel, sdl::kPixelFormat));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw FileError(file, SDL_GetError());
}

Color Image::colorAt(int x, int y) const {
    const uint32_t pixel = at(x, y);
    return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
}

Image Image::resampled(int newWidth, int newHeight) const {
    Image result = blank(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const Span rows(y, newHeight, height);
        for (int x = 0; x < newWidth; ++x) {
            const Span columns(x, newWidth, width);
            PixelMix mix;
            for (int row = rows.first; row < rows.end; ++row) {
                for (int column = columns.first; column < columns.end; ++column) {
                    mix.add(at(column, row), rows.share(row) * columns.share(column));
                }
            }
            result.at(x, y) = mix.average();
        }
    }
    return result;
}

Texture::Texture(Image image)
    : image_(std::move(image)),
      size_{static_cast<float>(image_.width), static_cast<float>(image_.height)},
      opaque_(std::ranges::all_of(image_.pixels, [](uint32_t pixel) { return pixel >> kAlphaShift == kOpaque; })) {}

SDL_Texture* Texture::upload(const std::shared_ptr<SDL_Renderer>& renderer) {
    if (!image_.pixels.empty()) {
        uploaded_ = sdl::createTexture(renderer, SDL_TEXTUREACCESS_STREAMING, image_.width, image_.height);
        if (uploaded_)
            SDL_UpdateTexture(uploaded_.get(), nullptr, image_.pixels.data(), image_.width * sdl::kBytesPerPixel);
        uploadedTo_ = renderer.get();
        image_ = {};
        pieces_.clear();
    }
    return uploaded_.get();
}

SDL_Texture* Texture::uploadPiece(const std::shared_ptr<SDL_Renderer>& renderer, const PixelRect& piece) {
    const PixelRect whole{0, 0, image_.width, image_.height};
    if (image_.pixels.empty() || piece.empty() || piece.intersection(whole) != piece) return nullptr;
    // A piece that is the whole picture, such as a portrait shown smaller, moves there rather than be held twice.
    if (piece == whole) return upload(renderer);
    if (piecesFor_ != renderer.get()) pieces_.clear();
    piecesFor_ = renderer.get();
    std::shared_ptr<SDL_Texture>& uploaded = pieces_[{piece.x, piece.y, piece.width, piece.height}];
    if (!uploaded) {
        uploaded = sdl::createTexture(renderer, SDL_TEXTUREACCESS_STREAMING, piece.width, piece.height);
        if (uploaded)
            SDL_UpdateTexture(uploaded.get(), nullptr, &image_.at(piece.x, piece.y),
                              image_.width * sdl::kBytesPerPixel);
    }
    return uploaded.get();
}

size_t Texture::bytesHeld() const {
    const auto bytes = [](int width, int height) { return static_cast<size_t>(width) * height * sdl::kBytesPerPixel; };
    size_t held = image_.pixels.size() * sizeof(uint32_t);
    if (uploaded_) held += bytes(static_cast<int>(size_.width), static_cast<int>(size_.height));
    for (const auto& [piece, uploaded] : pieces_) {
        if (uploaded) held += bytes(std::get<2>(piece), std::get<3>(piece));
    }
    return held;
}

PixelArea<const uint32_t> Texture::pixelsOnSoftware(const std::shared_ptr<SDL_Renderer>& renderer) {
    // Until SDL itself has to draw the picture, its pixels stay here, and do not have to be copied.
    if (!image_.pixels.empty()) return {image_.pixels.data(), image_.width, image_.width, image_.height};
    SDL_Texture* texture = upload(renderer);
    void* pixels = nullptr;
    int pitch = 0;
    // The software renderer keeps a texture as a surface and lends out its pixels, which stay where they are.
    if (!texture || uploadedTo_ != renderer.get() || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return {};
    SDL_UnlockTexture(texture);
    return {static_cast<const uint32_t*>(pixels), pitch / sdl::kBytesPerPixel, static_cast<int>(size_.width),
            static_cast<int>(size_.height)};
}

}  // namespace engine
