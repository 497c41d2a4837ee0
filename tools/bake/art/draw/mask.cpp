/*
 * Keeps a count and the outer edges up to date as pixels are covered, so bounds() and thickness()
 * need no scan, though paints may ask at each pixel.
 */
#include "art/draw/mask.h"

#include <algorithm>

namespace bake {

void Mask::cover(int x, int y, uint8_t coverage) {
    if (coverage == 0 || !inArea(x, y)) return;
    uint8_t& pixel = coverage_[index(x, y)];
    if (pixel == 0) ++covered_;
    pixel = std::max(pixel, coverage);
    left_ = std::min(left_, x);
    top_ = std::min(top_, y);
    right_ = std::max(right_, x);
    bottom_ = std::max(bottom_, y);
}

Box Mask::bounds() const {
    return covered_ == 0 ? Box{} : Box{left_, top_, right_ - left_ + 1, bottom_ - top_ + 1};
}

double Mask::thickness() const {
    const Box box = bounds();
    // A bar of 40 by 5 gives 200 / 40 = 5.
    return static_cast<double>(covered_) / std::max({box.width, box.height, 1});
}

}  // namespace bake
