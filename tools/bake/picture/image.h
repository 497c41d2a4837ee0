#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bake {

/// Alpha is straight, not premultiplied. The default is clear.
struct Colour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Colour&) const = default;
};

/// `from` at amount 0, `to` at 1, in all four channels.
Colour mix(Colour from, Colour to, double amount);
Colour over(Colour top, Colour bottom);
Colour faded(Colour colour, double opacity);

/// The ordered-dither threshold of a pixel, between 0 and 1.
double ditherThreshold(int x, int y);

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    /// Row by row from the top.
    const std::vector<Colour>& pixels() const { return pixels_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Colour& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    Colour at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    /// Clear outside the image.
    Colour sample(int x, int y) const { return contains(x, y) ? at(x, y) : Colour{}; }

    /// Lays the colour over the pixel, if there is one.
    void blend(int x, int y, Colour colour);
    void draw(const Image& image, int x, int y);

    /// The smallest box around all that is not clear.
    Box bounds() const;
    Image cropped(Box box) const;
    Image enlarged(int factor) const;

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

}  // namespace bake
