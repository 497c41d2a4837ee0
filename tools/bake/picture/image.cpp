/*
 * Holds the pixel arithmetic and the raster operations of Image. Drawing goes from draw through
 * blend to over, so clipping and alpha are settled one pixel at a time. Cropping and enlarging
 * build new images and leave the source as it was.
 */
#include "picture/image.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kOpaque = 255;

// Adding 0.5 before the cast rounds to the nearest value. Clamping comes first, so the largest sum
// is 255.5, which still truncates to 255.
uint8_t toChannel(double value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0, double{kOpaque}) + 0.5);
}

}  // namespace

Colour mix(Colour from, Colour to, double amount) {
    const auto channel = [&](int a, int b) { return toChannel(a + (b - a) * amount); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Colour over(Colour top, Colour bottom) {
    if (top.a == 0) return bottom;
    if (top.a == kOpaque || bottom.a == 0) return top;
    // Two layers of alpha 128 give 128 + 128 * 127 / 255 = 191.75, so the top colour's share is
    // 128 / 191.75, about 0.67. The early returns keep this divisor above 0.
    const double alpha = top.a + bottom.a * (kOpaque - top.a) / double{kOpaque};
    Colour result = mix(bottom, top, top.a / alpha);
    result.a = toChannel(alpha);
    return result;
}

Colour faded(Colour colour, double opacity) {
    colour.a = toChannel(colour.a * opacity);
    return colour;
}

double ditherThreshold(int x, int y) {
    // Each number from 0 to 15 occurs once, so the thresholds run from 0.03125 to 0.96875 in steps
    // of 1/16. Masking with 3 carries the pattern on to negative coordinates too.
    static constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kOrder[y & 3][x & 3] + 0.5) / 16;
}

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Image::blend(int x, int y, Colour colour) {
    if (contains(x, y)) at(x, y) = over(colour, at(x, y));
}

void Image::draw(const Image& image, int x, int y) {
    for (int row = 0; row < image.height_; ++row) {
        for (int column = 0; column < image.width_; ++column) blend(x + column, y + row, image.at(column, row));
    }
}

Box Image::bounds() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(Box box) const {
    Image result(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        // The box may reach past the edges; sample fills that part with clear pixels.
        for (int x = 0; x < box.width; ++x) result.at(x, y) = sample(box.x + x, box.y + y);
    }
    return result;
}

Image Image::enlarged(int factor) const {
    Image result(width_ * factor, height_ * factor);
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) result.at(x, y) = at(x / factor, y / factor);
    }
    return result;
}

}  // namespace bake
