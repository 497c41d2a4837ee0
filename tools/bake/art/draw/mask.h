#pragma once

#include <vector>

#include "picture/image.h"

namespace bake {

/// How much of each pixel of a picture a shape covers.
class Mask {
public:
    static constexpr uint8_t kFull = 255;

    /// Nothing can be covered outside the area.
    explicit Mask(Box area) : area_(area), coverage_(static_cast<size_t>(area.width) * area.height) {}

    Box area() const { return area_; }
    uint8_t at(int x, int y) const { return inArea(x, y) ? coverage_[index(x, y)] : 0; }
    void cover(int x, int y, uint8_t coverage = kFull);

    /// The smallest box around the shape.
    Box bounds() const;
    /// How wide the shape is across its length, on average.
    double thickness() const;

private:
    bool inArea(int x, int y) const {
        return x >= area_.x && y >= area_.y && x < area_.x + area_.width && y < area_.y + area_.height;
    }
    size_t index(int x, int y) const { return static_cast<size_t>(y - area_.y) * area_.width + (x - area_.x); }

    Box area_;
    std::vector<uint8_t> coverage_;
    int covered_ = 0;
    int left_ = area_.x + area_.width;
    int top_ = area_.y + area_.height;
    int right_ = area_.x - 1;
    int bottom_ = area_.y - 1;
};

}  // namespace bake
