/*
 * Holds the picture of a map together with a height for each pixel, and blends neighbouring tiles
 * into each other. The passes write through put and stand, and the heights they leave decide where
 * castShadows darkens the ground.
 */
#include "maps/painting.h"

#include <cmath>

#include "picture/noise.h"

namespace bake {
namespace {

constexpr int kLongestShadow = 14;

/// The shares that the tile before, the tile itself and the tile after have in a place along one axis.
std::array<double, 3> spread(double withinTile) {
    constexpr double kSoftness = 0.52;
    // In the middle of a tile the shares are about 0.09, 0.83 and 0.09; on the border with the
    // tile before, that tile and this one have half each.
    const double before = 0.5 * std::erfc(withinTile / kSoftness);
    const double after = 0.5 * std::erfc((1 - withinTile) / kSoftness);
    return {before, 1 - before - after, after};
}

}  // namespace

std::array<Share, 9> sharesAt(int x, int y, double roughness) {
    const auto wander = [&](int seed) {
        return roughness * (1.3 * noise(x / 15.0, y / 15.0, seed) + 0.7 * noise(x / 2.7, y / 2.7, seed) - 1);
    };
    const double across = (x + 0.5 + wander(1)) / kTileSize;
    const double down = (y + 0.5 + wander(2)) / kTileSize;
    // Noise can push a place across the map's edge, where a plain cast would round -0.1 to 0
    // instead of -1. Callers must expect tiles outside the map among the shares.
    const int column = static_cast<int>(std::floor(across));
    const int row = static_cast<int>(std::floor(down));
    const auto columnShares = spread(across - column);
    const auto rowShares = spread(down - row);

    std::array<Share, 9> shares{};
    for (int i = 0; i < 9; ++i)
        shares[i] = {column + i % 3 - 1, row + i / 3 - 1, columnShares[i % 3] * rowShares[i / 3]};
    return shares;
}

Painting::Painting(const Plan& plan)
    : plan_(plan),
      image_(plan.width() * kTileSize, plan.height() * kTileSize),
      heights_(image_.width(), image_.height()) {}

void Painting::put(int x, int y, Colour colour, int height) {
    // Lets callers paint past the edge, as the roof of a house in the top row does.
    if (!image_.contains(x, y)) return;
    image_.at(x, y) = colour;
    heights_.at(x, y) = height;
}

void Painting::stand(const Image& picture, int left, int top, int height) {
    const int floor = heightAt(left + picture.width() / 2, top + picture.height() - 1);
    forEachIn({0, 0, picture.width(), picture.height()}, [&](int x, int y) {
        const Colour colour = picture.at(x, y);
        if (colour.a == 255 && height > 0) {
            // A low floor lowers the picture, but a raised one does not lift it: height 5 gives 3
            // on a floor of -2, and 5 on a floor of 3. A pixel that is already higher keeps its
            // height.
            put(left + x, top + y, colour, std::max(std::min(floor, 0) + height, heightAt(left + x, top + y)));
        } else {
            tint(left + x, top + y, colour);
        }
    });
}

void Painting::castShadows() {
    const Colour shadow = faded(plan_.legend.material("shadow").shade(0), 0.3);
    forEachIn(pixels(), [&](int x, int y) {
        for (int away = 1; away <= kLongestShadow; ++away) {
            // Looks north-west, two rows up for three columns left. Something 8 high shades ground
            // at 0 for up to 8 columns, and the return darkens a pixel only once, however many
            // things stand in its light.
            if (heightAt(x - away, y - (2 * away + 1) / 3) >= heightAt(x, y) + away) return tint(x, y, shadow);
        }
    });
}

void Painting::dimRing() {
    const Colour gloom = plan_.legend.material("shadow").shade(-0.5);
    forEachIn(pixels(), [&](int x, int y) {
        const int inset = std::min({x, y, image_.width() - 1 - x, image_.height() - 1 - y});
        if (inset >= kTileSize) return;
        // The gloom sets in quickly, along a ragged line, and then deepens slowly.
        const double depth = kTileSize - 3 - inset + 4 * noise(x / 6.0, y / 6.0);
        // The first term rules up to a depth of about 5, where the strength is 0.34; from there
        // the second adds only 1/65 for each pixel.
        const double strength = std::min(depth / 14, 0.27 + depth / 65);
        tint(x, y, faded(gloom, std::max(0.0, std::floor(strength * 9 + ditherThreshold(x, y)) / 9)));
    });
}

}  // namespace bake
