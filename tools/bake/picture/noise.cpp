/*
 * Hashes whole numbers into repeatable values and interpolates them into smooth noise, with no
 * state kept between calls.
 */
#include "picture/noise.h"

#include <cmath>

namespace bake {

uint64_t scramble(uint64_t seed, int64_t number) {
    // Without the + 1, seed 0 with number 0 would stay 0 through every step.
    uint64_t bits = seed + (static_cast<uint64_t>(number) + 1) * 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

double toFraction(uint64_t seed) {
    return static_cast<double>(seed >> 11) * 0x1p-53;
}

double noise(double x, double y, int64_t seed) {
    const double left = std::floor(x), top = std::floor(y);
    // The curve is flat at 0 and 1, so neighbouring cells meet without a crease.
    const auto eased = [](double t) { return t * t * (3 - 2 * t); };
    const auto row = [&](double at) {
        const uint64_t line = scramble(scramble(0, seed), static_cast<int64_t>(at));
        const auto column = static_cast<int64_t>(left);
        return std::lerp(toFraction(scramble(line, column)), toFraction(scramble(line, column + 1)), eased(x - left));
    };
    return std::lerp(row(top), row(top + 1), eased(y - top));
}

}  // namespace bake
