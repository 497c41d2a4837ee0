#include "engine/platform/cpu_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr uint32_t kFull = 255;
constexpr uint32_t kOpaqueAlpha = 0xff000000;

uint32_t channel(uint32_t pixel, int shift) {
    return pixel >> shift & kFull;
}

// A pixel's four channels, each in 16 bits of its own, so that one multiplication scales them all.
constexpr uint64_t kChannels = 0x00ff00ff00ff00ff;

uint64_t spread(uint32_t pixel) {
    uint64_t wide = pixel;
    wide = (wide | wide << 16) & 0x0000ffff0000ffff;
    return (wide | wide << 8) & kChannels;
}

uint32_t gather(uint64_t wide) {
    wide = (wide | wide >> 8) & 0x0000ffff0000ffff;
    return static_cast<uint32_t>(wide | wide >> 16);
}

/// Each channel divided by 255, rounded down, as long as none exceeds 65534.
uint64_t divideBy255(uint64_t wide) {
    return (wide + 0x0001000100010001 + (wide >> 8 & kChannels)) >> 8 & kChannels;
}

uint64_t shiftDown(uint64_t wide) {
    return wide >> 8 & kChannels;
}

uint32_t tint(uint32_t pixel, Color color) {
    return (pixel & kOpaqueAlpha) | (channel(pixel, 16) * color.r / kFull) << 16 |
           (channel(pixel, 8) * color.g / kFull) << 8 | channel(pixel, 0) * color.b / kFull;
}

// The ways in which SDL's blitters join a picture's pixel with the one below. Each gives SDL's value to the bit, and
// tells how much of a pixel of the picture shows: at full, what lies below does not matter; at none, it stays.

struct Copy {
    uint32_t operator()(uint32_t picture, uint32_t /*below*/) const { return picture; }
    uint32_t alpha(uint32_t /*picture*/) const { return kFull; }
};

/// An opaque picture in another colour. Each channel's values are weighed once, for the whole command.
class Tint {
public:
    explicit Tint(Color color) {
        for (uint32_t value = 0; value <= kFull; ++value) {
            red_[value] = value * color.r / kFull << 16;
            green_[value] = value * color.g / kFull << 8;
            blue_[value] = value * color.b / kFull;
        }
    }

    uint32_t operator()(uint32_t picture, uint32_t /*below*/) const {
        return (picture & kOpaqueAlpha) | red_[channel(picture, 16)] | green_[channel(picture, 8)] |
               blue_[channel(picture, 0)];
    }
    uint32_t alpha(uint32_t /*picture*/) const { return kFull; }

private:
    std::array<uint32_t, kFull + 1> red_{}, green_{}, blue_{};
};

/// A picture with its own transparency, neither tinted nor faded nor scaled. SDL's blitter for it shifts where the
/// others divide by 255, and takes the picture's alpha as full in the mix of the alphas.
struct Blend {
    uint32_t operator()(uint32_t picture, uint32_t below) const {
        const uint32_t alpha = picture >> 24;
        if (alpha == 0) return below;
        if (alpha == kFull) return picture;
        return gather(shiftDown(spread(picture | kOpaqueAlpha) * alpha) + shiftDown(spread(below) * (kFull - alpha)));
    }
    uint32_t alpha(uint32_t picture) const { return picture >> 24; }

#ifdef __SSE2__
    /// Blends `picture[columns[x]]` over `out[x]` along a row, to the values that it gives pixel by pixel.
    void blendRow(const uint32_t* picture, const int* columns, int width, uint32_t* out) const;
#endif
};

/// Any other picture that blends: tinted, faded, or scaled. Its colour is weighed by its alpha, and then what is
/// below by the rest. Neighbours often share a pixel, whose weighed colour is kept.
class Modulated {
public:
    Modulated(Color color, uint32_t opacity) : color_(color), opacity_(opacity) {}

    uint32_t operator()(uint32_t picture, uint32_t below) {
        if (picture != picture_) {
            picture_ = picture;
            alpha_ = (picture >> 24) * opacity_ / kFull;
            const uint32_t colored = color_ == kWhite ? picture : tint(picture, color_);
            weighed_ = divideBy255(spread(colored | kOpaqueAlpha) * alpha_);
        }
        if (alpha_ == 0) return below;
        return gather(weighed_ + divideBy255(spread(below) * (kFull - alpha_)));
    }
    uint32_t alpha(uint32_t picture) const { return (picture >> 24) * opacity_ / kFull; }

#ifdef __SSE2__
    /// Blends `picture[columns[x]]` over `out[x]` along a row, to the values that it gives pixel by pixel.
    void blendRow(const uint32_t* picture, const int* columns, int width, uint32_t* out);
#endif

private:
    Color color_;
    uint32_t opacity_;
    uint32_t picture_ = 0;  // clear, so that it shows what is below
    uint32_t alpha_ = 0;
    uint64_t weighed_ = 0;
};

#ifdef __SSE2__

/// Each 16-bit lane divided by 255, rounded down, as `divideBy255` does.
__m128i divideLanesBy255(__m128i lanes) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lanes, one), _mm_srli_epi16(lanes, 8)), 8);
}

/// Each 16-bit lane times the weight in the same lane, divided by 255 and rounded down. The products stay below 2^16.
__m128i weigh(__m128i lanes, __m128i weights) {
    return divideLanesBy255(_mm_mullo_epi16(lanes, weights));
}

/// The pixels in a register of 128 bits.
constexpr int kPixelsAtOnce = 4;

/// The picture's pixels that the next four columns show.
__m128i fourPixels(const uint32_t* picture, const int* columns) {
    return _mm_setr_epi32(static_cast<int>(picture[columns[0]]), static_cast<int>(picture[columns[1]]),
                          static_cast<int>(picture[columns[2]]), static_cast<int>(picture[columns[3]]));
}

/// Four pixels at a time: two of them in each half, a channel in each 16-bit lane.
void Modulated::blendRow(const uint32_t* picture, const int* columns, int width, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(kFull);
    const __m128i opacity = _mm_set1_epi32(static_cast<int>(opacity_));
    // Blue, green, red and alpha, as a pixel's bytes lie; a picture's alpha counts as full in its colour.
    const __m128i tint = _mm_setr_epi16(color_.b, color_.g, color_.r, 0, color_.b, color_.g, color_.r, 0);
    const __m128i opaque = _mm_setr_epi16(0, 0, 0, kFull, 0, 0, 0, kFull);
    const bool tinted = color_ != kWhite;

    int x = 0;
    for (; x + kPixelsAtOnce <= width; x += kPixelsAtOnce) {
        const __m128i pixels = fourPixels(picture, columns + x);
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));

        // Each pixel's alpha weighed by the opacity, in both halves of its 32 bits.
        __m128i alphas = weigh(_mm_srli_epi32(pixels, 24), opacity);
        alphas = _mm_or_si128(alphas, _mm_slli_epi32(alphas, 16));

        __m128i blended[2];
        for (int half = 0; half < 2; ++half) {
            __m128i colour = half ? _mm_unpackhi_epi8(pixels, zero) : _mm_unpacklo_epi8(pixels, zero);
            const __m128i under = half ? _mm_unpackhi_epi8(below, zero) : _mm_unpacklo_epi8(below, zero);
            const __m128i alpha = half ? _mm_unpackhi_epi32(alphas, alphas) : _mm_unpacklo_epi32(alphas, alphas);
            if (tinted) colour = weigh(colour, tint);
            colour = _mm_or_si128(_mm_andnot_si128(opaque, colour), opaque);
            blended[half] = _mm_add_epi16(weigh(colour, alpha), weigh(under, _mm_sub_epi16(full, alpha)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(blended[0], blended[1]));
    }
    for (; x < width; ++x) out[x] = (*this)(picture[columns[x]], out[x]);
}

/// Blend's sums four pixels at a time, a channel in each 16-bit lane; a clear pixel keeps what is below, and a solid
/// one hides it.
void Blend::blendRow(const uint32_t* picture, const int* columns, int width, uint32_t* out) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(kFull);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaqueAlpha));
    int x = 0;
    for (; x + kPixelsAtOnce <= width; x += kPixelsAtOnce) {
        const __m128i pixels = fourPixels(picture, columns + x);
        const __m128i alphaBits = _mm_and_si128(pixels, opaque);
        const __m128i clear = _mm_cmpeq_epi32(alphaBits, zero);
        const __m128i solid = _mm_cmpeq_epi32(alphaBits, opaque);
        const int clearOnes = _mm_movemask_epi8(clear), solidOnes = _mm_movemask_epi8(solid);
        if (clearOnes == 0xffff) continue;
        if (solidOnes == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), pixels);
            continue;
        }
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i colours = _mm_or_si128(pixels, opaque);
        __m128i alphas = _mm_srli_epi32(pixels, 24);
        alphas = _mm_or_si128(alphas, _mm_slli_epi32(alphas, 16));
        __m128i blended[2];
        for (int half = 0; half < 2; ++half) {
            const __m128i colour = half ? _mm_unpackhi_epi8(colours, zero) : _mm_unpacklo_epi8(colours, zero);
            const __m128i under = half ? _mm_unpackhi_epi8(below, zero) : _mm_unpacklo_epi8(below, zero);
            const __m128i alpha = half ? _mm_unpackhi_epi32(alphas, alphas) : _mm_unpacklo_epi32(alphas, alphas);
            blended[half] = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(colour, alpha), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(full, alpha)), 8));
        }
        __m128i mixed = _mm_packus_epi16(blended[0], blended[1]);
        mixed = _mm_or_si128(_mm_andnot_si128(clear, mixed), _mm_and_si128(clear, below));
        mixed = _mm_or_si128(_mm_andnot_si128(solid, mixed), _mm_and_si128(solid, pixels));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), mixed);
    }
    for (; x < width; ++x) out[x] = (*this)(picture[columns[x]], out[x]);
}

#endif

/// Which pixel of the picture each pixel along one axis of the target shows. SDL steps through the picture in
/// sixteenths of sixteen bits, starting half a step in, which is not always the nearest pixel. A mirrored picture is
/// enlarged first and then mirrored.
class Axis {
public:
    Axis(int sourceStart, int sourceLength, int targetStart, int targetLength, bool mirrored)
        : sourceStart_(sourceStart),
          targetStart_(targetStart),
          last_(targetLength - 1),
          mirrored_(mirrored),
          step_((static_cast<uint32_t>(sourceLength) << 16) / static_cast<uint32_t>(targetLength)) {}

    int operator()(int target) const {
        const auto offset = static_cast<uint32_t>(mirrored_ ? last_ - (target - targetStart_) : target - targetStart_);
        return sourceStart_ + static_cast<int>((step_ / 2 + offset * step_) >> 16);
    }

    bool isStraight() const { return step_ == 1 << 16 && !mirrored_; }
    /// Each pixel of the picture shown twice, in order.
    bool isDoubled() const { return step_ == 1 << 15 && !mirrored_; }
    /// At least so many times.
    bool enlarges(uint32_t times) const { return step_ * times <= 1 << 16; }

private:
    int sourceStart_;
    int targetStart_;
    int last_;
    bool mirrored_;
    uint32_t step_;
};

/// Columns of the target next to each other that show the same column of the picture.
struct Run {
    int start;  ///< from the area's left
    int length;
    int column;
};

/// In an enlarged picture, each pixel of a row is mixed once for all the columns that show it, and filled in where
/// it hides what is below.
template <class Mix>
void drawEnlargedArea(Mix mix, const std::vector<int>& columns, const Axis& down, const PixelRect& area,
                      const PixelArea<const uint32_t>& picture, const PixelArea<uint32_t>& frame) {
    thread_local std::vector<Run> runs;
    runs.clear();
    for (int x = 0; x < area.width; ++x) {
        if (runs.empty() || runs.back().column != columns[x]) {
            runs.push_back({x, 1, columns[x]});
        } else {
            ++runs.back().length;
        }
    }

    const uint32_t* lastSource = nullptr;
    const uint32_t* lastDrawn = nullptr;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const uint32_t* source = picture.row(down(y));
        uint32_t* out = frame.row(y) + area.x;
        // A row that hides all below it and shows the same pixels as the last is the same as the last.
        if (source == lastSource) {
            std::memcpy(out, lastDrawn, area.width * sizeof(uint32_t));
            continue;
        }
        bool hides = true;
        for (const Run& run : runs) {
            const uint32_t pixel = source[run.column];
            const uint32_t alpha = mix.alpha(pixel);
            if (alpha == kFull) {
                std::fill_n(out + run.start, run.length, mix(pixel, 0));
                continue;
            }
            hides = false;
            if (alpha == 0) continue;
            for (int x = run.start; x < run.start + run.length; ++x) out[x] = mix(pixel, out[x]);
        }
        lastSource = hides ? source : nullptr;
        lastDrawn = out;
    }
}

/// A row of a picture shown twice as wide: each pixel of it fills two of the row.
void copyDoubled(const uint32_t* source, const int* columns, int width, uint32_t* out) {
    int x = 0;
    // The row may begin on the second half of a pixel.
    if (width > 1 && columns[0] != columns[1]) {
        out[0] = source[columns[0]];
        x = 1;
    }
    const uint32_t* from = source + columns[x];
#ifdef __SSE2__
    for (; x + 2 * kPixelsAtOnce <= width; x += 2 * kPixelsAtOnce, from += kPixelsAtOnce) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_unpacklo_epi32(pixels, pixels));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + kPixelsAtOnce), _mm_unpackhi_epi32(pixels, pixels));
    }
#endif
    for (; x < width; ++x) out[x] = source[columns[x]];
}

template <class Mix>
void drawArea(Mix mix, const Axis& across, const Axis& down, const PixelRect& area,
              const PixelArea<const uint32_t>& picture, const PixelArea<uint32_t>& frame) {
    thread_local std::vector<int> columns;
    columns.resize(area.width);
    for (int x = 0; x < area.width; ++x) columns[x] = across(area.x + x);
    // Below three times, the runs are too short to be worth it.
    if (across.enlarges(3)) return drawEnlargedArea(mix, columns, down, area, picture, frame);
    const bool straight = across.isStraight();
    const bool doubled = across.isDoubled();

    const uint32_t* lastSource = nullptr;
    const uint32_t* lastDrawn = nullptr;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const uint32_t* source = picture.row(down(y));
        uint32_t* out = frame.row(y) + area.x;
        if constexpr (std::is_same_v<Mix, Copy> || std::is_same_v<Mix, Tint>) {
            // What lies below does not matter, so a row that shows the same pixels again is copied.
            if (source == lastSource) {
                std::memcpy(out, lastDrawn, area.width * sizeof(uint32_t));
                continue;
            }
            lastSource = source;
            lastDrawn = out;
            if (std::is_same_v<Mix, Copy> && straight) {
                std::memcpy(out, source + columns[0], area.width * sizeof(uint32_t));
                continue;
            }
            if (std::is_same_v<Mix, Copy> && doubled) {
                copyDoubled(source, columns.data(), area.width, out);
                continue;
            }
        }
#ifdef __SSE2__
        if constexpr (std::is_same_v<Mix, Modulated> || std::is_same_v<Mix, Blend>) {
            mix.blendRow(source, columns.data(), area.width, out);
            continue;
        }
#endif
        for (int x = 0; x < area.width; ++x) out[x] = mix(source[columns[x]], out[x]);
    }
}

}  // namespace

bool covers(const DrawCommand& command) {
    return command.texture && command.texture->isOpaque() && command.paint.opacity == kOpaque && command.angle == 0;
}

namespace {

/// How the processor draws a command, if it does.
enum class Way { Sdl, Fill, Copy, Tint, Blend, Modulated };

/// The piece of the picture, and of the target, that SDL keeps of a scaled picture that the clip cuts, along one axis.
/// It cuts the picture in proportion to the target, and rounds where the piece starts and how long it is, each apart.
struct Cut {
    int sourceStart = 0;
    int sourceLength = 0;
    int targetStart = 0;
    int targetLength = 0;
    /// So near half a pixel that SDL's rounding cannot be told.
    bool unclear = false;
};

Cut cutToClip(int sourceStart, int sourceLength, int targetStart, int targetLength, int clipStart, int clipLength,
              int pictureLength) {
    const double scale = static_cast<double>(sourceLength) / targetLength;
    double start = sourceStart, end = sourceStart + sourceLength;
    int shownStart = targetStart, shownEnd = targetStart + targetLength;
    if (shownStart < clipStart) {
        start += (clipStart - shownStart) * scale;
        shownStart = clipStart;
    }
    if (shownEnd > clipStart + clipLength) {
        end -= (shownEnd - (clipStart + clipLength)) * scale;
        shownEnd = clipStart + clipLength;
    }
    const auto nearHalf = [](double value) { return std::abs(value - std::floor(value) - 0.5) < 1e-6; };
    Cut cut{static_cast<int>(std::floor(start + 0.5)), static_cast<int>(std::floor(end - start + 0.5)), shownStart,
            shownEnd - shownStart, nearHalf(start) || nearHalf(end - start)};
    cut.sourceLength = std::min(cut.sourceLength, pictureLength - cut.sourceStart);
    return cut;
}

/// What SDL keeps of a scaled picture that the clip cuts inside the frame, across and down. None when SDL's pixels
/// cannot be told, or it keeps nothing.
std::optional<std::pair<Cut, Cut>> cutsOf(const DrawCommand& command, const PixelArea<const uint32_t>& picture) {
    const PixelRect& source = command.source;
    const PixelRect& target = command.target;
    const PixelRect& clip = command.covered;
    const Cut across = cutToClip(source.x, source.width, target.x, target.width, clip.x, clip.width, picture.width);
    const Cut down = cutToClip(source.y, source.height, target.y, target.height, clip.y, clip.height, picture.height);
    if (across.unclear || down.unclear || across.sourceLength <= 0 || down.sourceLength <= 0) return std::nullopt;
    return std::pair{across, down};
}

bool isScaled(const DrawCommand& command) {
    return command.target.width != command.source.width || command.target.height != command.source.height;
}

bool leaves(const PixelRect& target, int frameWidth, int frameHeight) {
    return target.x < 0 || target.y < 0 || target.x + target.width > frameWidth ||
           target.y + target.height > frameHeight;
}

Way wayOf(const DrawCommand& command, const PixelArea<const uint32_t>& picture, const PixelRect& area, int frameWidth,
          int frameHeight) {
    const auto [color, opacity] = command.paint;
    if (!command.texture) return command.isShake() || opacity != kOpaque ? Way::Sdl : Way::Fill;

    const PixelRect& source = command.source;
    const PixelRect& target = command.target;
    if (command.angle != 0 || !picture.pixels || source.empty() || target.empty()) return Way::Sdl;
    if (source.intersection({0, 0, picture.width, picture.height}) != source) return Way::Sdl;
    if (target.width < source.width && target.height < source.height) return Way::Sdl;  // SDL smooths it

    // SDL scales a picture that leaves the frame, or that it mirrors, apart and then cuts it to the pixel, and blends
    // it as if it were not scaled. One that the clip cuts inside the frame it cuts before (`cutsOf`).
    bool scaled = false;
    if (isScaled(command) && !command.flipX && !command.flipY) {
        const bool leavesFrame = leaves(target, frameWidth, frameHeight);
        if (!leavesFrame && area != target && !cutsOf(command, picture)) return Way::Sdl;
        scaled = !leavesFrame;
    }
    if (covers(command)) return color == kWhite ? Way::Copy : Way::Tint;
    return color == kWhite && opacity == kOpaque && !scaled ? Way::Blend : Way::Modulated;
}

bool isSolid(const DrawCommand& command, const PixelArea<const uint32_t>& picture) {
    const PixelRect& source = command.source;
    for (int y = source.y; y < source.y + source.height; ++y) {
        const uint32_t* row = picture.row(y) + source.x;
        if (!std::all_of(row, row + source.width, [](uint32_t pixel) { return pixel >= kOpaqueAlpha; })) return false;
    }
    return true;
}

}  // namespace

bool drawOnProcessor(const DrawCommand& command, const PixelArea<const uint32_t>& picture,
                     const PixelArea<uint32_t>& frame, std::span<const PixelRect> within) {
    const PixelRect area = command.covered.intersection({0, 0, frame.width, frame.height});
    const Way way = wayOf(command, picture, area, frame.width, frame.height);
    if (way == Way::Sdl) return false;
    const auto forParts = [&](const auto& draw) {
        for (const PixelRect& limit : within) {
            if (const PixelRect part = area.intersection(limit); !part.empty()) draw(part);
        }
    };
    const auto [color, opacity] = command.paint;
    if (way == Way::Fill) {
        const uint32_t pixel = kOpaqueAlpha | color.r << 16 | color.g << 8 | color.b;
        forParts([&](const PixelRect& part) {
            for (int y = part.y; y < part.y + part.height; ++y) std::fill_n(frame.row(y) + part.x, part.width, pixel);
        });
        return true;
    }

    Cut across{command.source.x, command.source.width, command.target.x, command.target.width};
    Cut down{command.source.y, command.source.height, command.target.y, command.target.height};
    if (isScaled(command) && !command.flipX && !command.flipY && area != command.target &&
        !leaves(command.target, frame.width, frame.height)) {
        std::tie(across, down) = *cutsOf(command, picture);
    }
    const Axis columns(across.sourceStart, across.sourceLength, across.targetStart, across.targetLength, command.flipX);
    const Axis rows(down.sourceStart, down.sourceLength, down.targetStart, down.targetLength, command.flipY);
    const auto drawParts = [&](const auto& mix) {
        forParts([&](const PixelRect& part) { drawArea(mix, columns, rows, part, picture, frame); });
    };
    switch (way) {
        case Way::Copy: drawParts(Copy{}); break;
        case Way::Tint: drawParts(Tint(color)); break;
        case Way::Blend: drawParts(Blend{}); break;
        default: drawParts(Modulated{color, static_cast<uint32_t>(opacity)}); break;
    }
    return true;
}

namespace {

int64_t floorDivide(int64_t dividend, int64_t divisor) {
    const int64_t quotient = dividend / divisor;
    return quotient - (dividend % divisor != 0 && (dividend < 0) != (divisor < 0));
}

/// One triangle of a shake, as SDL's software renderer draws it. It takes the corners to the whole pixel, and tests
/// and maps the centres of the pixels exactly, in half pixels: a pixel on an edge belongs to the triangle whose left
/// or top edge it is. Each triangle shows its cell of the picture one pixel short of the cell's right and bottom.
class ShakenTriangle {
public:
    ShakenTriangle(const std::array<const SDL_Vertex*, 3>& corners, const PixelArea<const uint32_t>& picture,
                   const PixelRect& clip) {
        std::array<int64_t, 3> x{}, y{};
        for (size_t k = 0; k < 3; ++k) {
            x[k] = 2 * static_cast<int64_t>(corners[k]->position.x);
            y[k] = 2 * static_cast<int64_t>(corners[k]->position.y);
            u_[k] = static_cast<int>(corners[k]->tex_coord.x * static_cast<float>(picture.width));
            v_[k] = static_cast<int>(corners[k]->tex_coord.y * static_cast<float>(picture.height));
        }
        for (auto* axis : {&u_, &v_}) {
            const int64_t far = std::ranges::max(*axis);
            for (int64_t& value : *axis) value -= value == far;
        }
        const int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
        const int64_t sign = area < 0 ? -1 : 1;
        divisor_ = area * sign;
        for (size_t k = 0; k < 3; ++k) {
            const size_t from = (k + 1) % 3, to = (k + 2) % 3;
            const int64_t dx = x[to] - x[from], dy = y[to] - y[from];
            const int64_t inwardX = -dy * sign, inwardY = dx * sign;
            const bool leftOrTop = inwardX > 0 || (inwardX == 0 && inwardY > 0);
            // At the centre of pixel (0, 0), which lies at (1, 1) in half pixels.
            edges_[k] = {-2 * dy * sign, 2 * dx * sign, (dx * (1 - y[from]) - dy * (1 - x[from])) * sign,
                         leftOrTop ? 0 : 1};
        }
        bounds_ = PixelRect{static_cast<int>(std::ranges::min(x) / 2), static_cast<int>(std::ranges::min(y) / 2),
                            static_cast<int>((std::ranges::max(x) - std::ranges::min(x)) / 2 + 2),
                            static_cast<int>((std::ranges::max(y) - std::ranges::min(y)) / 2 + 2)}
                      .intersection(clip);
        for (const std::array<int64_t, 3>& along : {u_, v_}) {
            for (const int64_t value : along) inPicture_ = inPicture_ && value >= 0;
        }
        inPicture_ = inPicture_ && std::ranges::max(u_) < picture.width && std::ranges::max(v_) < picture.height;
    }

    /// Whether `draw` can: the picture holds the cell, and a row of the triangle is short enough to be stepped
    /// through in fixed point.
    bool drawable() const {
        return inPicture_ && (divisor_ == 0 || bounds_.empty() || divisor_ * (bounds_.width + 1) <= kUnit);
    }

    void draw(const PixelArea<const uint32_t>& picture, const PixelArea<uint32_t>& frame) const {
        if (divisor_ == 0 || bounds_.empty()) return;
        for (int row = bounds_.y; row < bounds_.y + bounds_.height; ++row) {
            // The weight of each corner at the pixel's centre, times the area, which the pixel needs to be inside.
            int64_t first = 0, last = bounds_.width - 1;
            std::array<int64_t, 3> weights{};
            for (size_t k = 0; k < 3; ++k) {
                const Edge& edge = edges_[k];
                weights[k] = edge.start + edge.across * bounds_.x + edge.down * row;
                if (edge.across > 0) {
                    first = std::max(first, -floorDivide(weights[k] - edge.least, edge.across));
                } else if (edge.across < 0) {
                    last = std::min(last, floorDivide(weights[k] - edge.least, -edge.across));
                } else if (weights[k] < edge.least) {
                    last = -1;
                }
            }
            if (first > last) continue;
            for (size_t k = 0; k < 3; ++k) weights[k] += edges_[k].across * first;

            int64_t column = inFixedPoint(weights, u_), line = inFixedPoint(weights, v_);
            const int64_t columnStep = stepInFixedPoint(u_), lineStep = stepInFixedPoint(v_);
            const uint32_t* source = picture.pixels;
            const int64_t pitch = picture.pitch;
            uint32_t* out = frame.row(row) + bounds_.x;
            for (int64_t at = first; at <= last; ++at, column += columnStep, line += lineStep) {
                out[at] = source[(line >> kFraction) * pitch + (column >> kFraction)];
            }
        }
    }

private:
    // Rounded up in 32 bits of fraction, the point of the picture stays exact along a row while the row has no
    // more pixels than 2^32 / divisor.
    static constexpr int kFraction = 32;
    static constexpr int64_t kUnit = int64_t{1} << kFraction;

    /// The weights' mix of the corners' coordinates, divided by the sum of the weights.
    int64_t inFixedPoint(const std::array<int64_t, 3>& weights, const std::array<int64_t, 3>& along) const {
        int64_t mixed = 0;
        for (size_t k = 0; k < 3; ++k) mixed += weights[k] * along[k];
        return divided(mixed);
    }

    /// How much that grows from a pixel to the next.
    int64_t stepInFixedPoint(const std::array<int64_t, 3>& along) const {
        int64_t mixed = 0;
        for (size_t k = 0; k < 3; ++k) mixed += edges_[k].across * along[k];
        return divided(mixed);
    }

    int64_t divided(int64_t mixed) const {
        const int64_t whole = floorDivide(mixed, divisor_);
        const int64_t rest = mixed - whole * divisor_;
        return whole * kUnit + (rest * kUnit + divisor_ - 1) / divisor_;
    }

    /// A corner's weight at the centre of pixel (x, y) is start + across x + down y, and the pixel is inside while
    /// each weight reaches `least`.
    struct Edge {
        int64_t across, down, start, least;
    };

    std::array<Edge, 3> edges_{};
    std::array<int64_t, 3> u_{}, v_{};
    int64_t divisor_ = 0;
    PixelRect bounds_;
    bool inPicture_ = true;
};

}  // namespace

bool shakeOnProcessor(std::span<const SDL_Vertex> corners, std::span<const int> triangles,
                      const PixelArea<const uint32_t>& picture, const PixelArea<uint32_t>& frame,
                      const PixelRect& clip) {
    const PixelRect shown = clip.intersection({0, 0, frame.width, frame.height});
    std::vector<ShakenTriangle> shaken;
    shaken.reserve(triangles.size() / 3);
    for (size_t index = 0; index + 2 < triangles.size(); index += 3) {
        shaken.emplace_back(
            std::array{&corners[triangles[index]], &corners[triangles[index + 1]], &corners[triangles[index + 2]]},
            picture, shown);
        if (!shaken.back().drawable()) return false;
    }
    for (const ShakenTriangle& triangle : shaken) triangle.draw(picture, frame);
    return true;
}

bool hidesBelow(const DrawCommand& command, const PixelArea<const uint32_t>& picture, int frameWidth, int frameHeight) {
    // Checking each pixel pays only for small pieces, such as those that a panel stretches.
    constexpr int kMostPixelsChecked = 256;
    const PixelRect area = command.covered.intersection({0, 0, frameWidth, frameHeight});
    switch (wayOf(command, picture, area, frameWidth, frameHeight)) {
        case Way::Fill:
        case Way::Copy:
        case Way::Tint: return true;
        case Way::Blend:
        case Way::Modulated:
            return command.paint.opacity == kOpaque &&
                   command.source.width * command.source.height <= kMostPixelsChecked && isSolid(command, picture);
        default: return false;
    }
}

}  // namespace engine
