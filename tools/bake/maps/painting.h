#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "maps/plan.h"
#include "picture/image.h"

namespace bake {

/// One value for each pixel of a map. Beyond the map its border goes on.
template <class Value>
class Raster {
public:
    Raster(int width, int height, Value fill = {})
        : width_(width), height_(height), values_(static_cast<size_t>(width) * height, fill) {}

    Value& at(int x, int y) { return values_[index(x, y)]; }
    const Value& at(int x, int y) const { return values_[index(x, y)]; }

private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1);
    }

    int width_;
    int height_;
    std::vector<Value> values_;
};

/// Calls `visit(x, y)` for every place in the box, row by row.
template <class Visit>
void forEachIn(Box box, Visit visit) {
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) visit(x, y);
    }
}

/// Whether the nine tiles round a pixel all give the same answer. Then nothing needs blending there.
template <class Ask>
bool isUniformAround(int x, int y, Ask ask) {
    const auto own = ask(x / kTileSize, y / kTileSize);
    bool uniform = true;
    forEachIn({x / kTileSize - 1, y / kTileSize - 1, 3, 3},
              [&](int column, int row) { uniform = uniform && ask(column, row) == own; });
    return uniform;
}

/// A tile near a pixel, and the share it has in that pixel when tiles flow into each other.
struct Share {
    int column;
    int row;
    double weight;
};

/// The nine tiles round a pixel; their weights add up to 1. Borders drawn by them wander by up to `roughness` pixels.
std::array<Share, 9> sharesAt(int x, int y, double roughness);

/// A map's picture while it is painted. It knows how high each pixel stands, and so where shadows fall.
class Painting {
public:
    explicit Painting(const Plan& plan);

    const Plan& plan() const { return plan_; }
    const Image& image() const { return image_; }
    Box pixels() const { return {0, 0, image_.width(), image_.height()}; }
    Box tiles() const { return {0, 0, plan_.width(), plan_.height()}; }
    /// In pixels above the land; water and chasms lie below 0.
    int heightAt(int x, int y) const { return heights_.at(x, y); }

    void put(int x, int y, Colour colour, int height);
    /// Lays a colour over the pixel and leaves its height.
    void tint(int x, int y, Colour colour) { image_.blend(x, y, colour); }
    /// Stands a picture on the ground that is there.
    void stand(const Image& picture, int left, int top, int height);

    /// The light comes from the upper left.
    void castShadows();
    /// Sinks the outer ring, where nobody may go, into gloom.
    void dimRing();

private:
    const Plan& plan_;
    Image image_;
    Raster<int> heights_;
};

}  // namespace bake
