/*
 * Builds the functions that Canvas::fill() calls to colour the covered pixels of a shape. Their
 * settings are captured by value, so a paint may outlive the ramp or colour it was made from.
 */
#include "art/draw/paint.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kShadowShare = 0.2;
constexpr double kLightShare = 0.12;

constexpr Point kHighlight{0.34, 0.3};
/// How far from the highlight each tone of a ball reaches, lightest first.
constexpr std::array kBallReach{0.11, 0.3, 0.53, 0.72};

// Looks along the diagonal: a positive distance tests the lower right, a negative one the upper
// left.
bool nearEdge(const Spot& spot, int towards) {
    return spot.shape.at(spot.x + towards, spot.y + towards) == 0;
}

}  // namespace

Paint flatPaint(Colour colour) {
    return [colour](const Spot&) { return colour; };
}

Paint shadedPaint(const Ramp& ramp, std::optional<int> shadowDepth, std::optional<int> lightDepth) {
    return [=](const Spot& spot) {
        const double thickness = spot.shape.thickness();
        // At a thickness of 10 the shadow is 2 pixels deep and the light 1. Thin shapes still get
        // 1.
        const auto depth = [&](double share) { return std::max(1, static_cast<int>(thickness * share + 0.5)); };
        const bool shadow = nearEdge(spot, shadowDepth.value_or(depth(kShadowShare)));
        const bool light = nearEdge(spot, -lightDepth.value_or(depth(kLightShare)));
        // Where both edges are near, light and shadow cancel out to the body tone.
        return ramp[kBodyTone + light - shadow];
    };
}

Paint ballPaint(const Ramp& ramp) {
    return [ramp](const Spot& spot) {
        const double distance = (placeInShape(spot) - kHighlight).length();
        // A distance of 0.05 is within all four reaches and gives tone 4; 0.4 is within two and
        // gives tone 2.
        return ramp[std::ranges::count_if(kBallReach, [&](double reach) { return distance < reach; })];
    };
}

Paint gradientPaint(std::vector<Paint> stops, double softness, std::function<double(const Spot&)> position) {
    return [=](const Spot& spot) {
        // Unlike std::clamp, std::fmax turns a position that is not a number into 0.
        const double along = std::fmin(std::fmax(position(spot), 0), 1) * static_cast<double>(stops.size() - 1);
        // A softness of 0 always adds 0.5, which picks the nearest stop. The sum must stay below
        // 1, as `along` itself can reach the last index.
        const double rounding = 0.5 + (ditherThreshold(spot.x, spot.y) - 0.5) * std::clamp(softness, 0.0, 1.0);
        return stops[static_cast<size_t>(along + rounding)](spot);
    };
}

Point placeInShape(const Spot& spot) {
    const Box box = spot.shape.bounds();
    return {(spot.x - box.x + 0.5) / box.width, (spot.y - box.y + 0.5) / box.height};
}

}  // namespace bake
