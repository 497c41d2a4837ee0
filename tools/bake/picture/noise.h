#pragma once

#include <cstdint>

namespace bake {

/// Folds a number into a seed. Neighbouring numbers give unrelated results.
uint64_t scramble(uint64_t seed, int64_t number);

/// A scrambled seed as a number from 0 up to 1.
double toFraction(uint64_t seed);

/// Smooth noise between 0 and 1, whose hills are about one unit wide.
double noise(double x, double y, int64_t seed = 0);

}  // namespace bake
