#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "art/draw/canvas.h"
#include "art/language/value.h"

namespace bake {

/// A picture that the sources declare, not yet drawn.
struct Output {
    std::string name;
    /// Empty for a file of its own.
    std::string sheet;
    int width = 0;
    int height = 0;
    /// The size of one drawn pixel in the result.
    int zoom = 1;
    Value drawing;
};

using Outputs = std::map<std::string, Output>;

/// What the library's commands act on. The sources declare outputs in one studio; each is then drawn in its own.
struct Studio {
    const Outputs& outputs;
    /// Null once they are all declared.
    Outputs* declared = nullptr;
    std::string sheet;
    Canvas* easel = nullptr;
    uint64_t seed = 0;

    /// Throws a Mistake outside a picture.
    Canvas& canvas() const;
    /// The next random number, from 0 up to 1.
    double random();
};

/// `depth` counts the calls that led here.
Image drawOutput(const Output& output, const Outputs& all, int depth = 0);

}  // namespace bake
