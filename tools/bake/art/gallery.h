#pragma once

#include <filesystem>
#include <list>

#include "art/language/compiler.h"
#include "art/studio.h"

namespace bake {

/// All pictures that the `.art` files declare. Any number of them can be drawn at once.
class Gallery {
public:
    /// Reads and runs one folder of the pack's sources. A mistake throws, with its file and line.
    explicit Gallery(const std::filesystem::path& sources, const std::string& folder = "art");
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    /// In the order of their names, with numbers in them counted as numbers.
    std::vector<const Output*> select(const std::function<bool(const Output&)>& wanted) const;
    Image draw(const Output& output) const;
    /// On all cores.
    std::vector<Image> draw(const std::vector<const Output*>& outputs) const;

private:
    // The outputs point into the compiled code, and that into the palette and the lines.
    Palette palette_;
    std::list<std::vector<Line>> files_;
    Globals globals_;
    std::vector<Script> scripts_;
    Outputs outputs_;
};

}  // namespace bake
