#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/source.h"
#include "maps/textures.h"
#include "picture/palette.h"

namespace bake {

/// A few pixels strewn over a ground, such as a tuft or a pebble. Its rows hold `#`, `+`, `-` and `=`, light to dark.
using Mark = std::vector<std::string>;

/// What a surface is made of.
struct Material {
    Ramp ramp{};
    double tone = kBodyTone;
    Texture texture = nullptr;
    std::vector<Mark> marks;
    std::string kerb;    ///< the material of a border, where it meets lower ground
    int level = 0;       ///< of two grounds that meet, the higher one has a lip
    int bank = 0;        ///< how many pixels of bank show above a ground that lies below the land
    bool laid = false;   ///< keeps to its tiles, where other grounds flow into each other
    bool aloof = false;  ///< spreads under walls and props only when no other ground is near
    bool wet = false;    ///< foams at its shore, and darkens away from it

    /// The colour so many tones above the material's own, to the nearest quarter tone.
    Colour shade(double lighter) const;
    Colour at(int x, int y, double lighter = 0) const { return shade(texture(x, y) + lighter); }
};

/// What stands on a tile's ground.
enum class Shape {
    None,
    Hill,
    Bridge,
    Deck,
    Hull,
    Ledge,
    Wall,
    Rampart,
    Cliff,
    House,
    Wood,
    Pines,
    Orchard,
    Bushes,
    Crag,
    Prop,
    Strewn,
    Line
};

/// What one letter of a grid means.
struct Tile {
    int terrain = 0;
    std::string ground;  ///< empty: that of the tiles around it
    Shape shape = Shape::None;
    std::vector<std::string> parts;  ///< the shape's materials or pictures
};

/// The number of the terrain type with that name.
int terrainNumber(const Line& line, const std::string& name);

/// The letters and materials of a map: those of `maps/legend.txt`, then its theme's changes, then its own.
class Legend {
public:
    explicit Legend(const std::filesystem::path& sources);

    /// Takes in one line that begins with `mark`, `material`, `colour`, `tile` or `theme`.
    void read(const Line& line);

    /// Null for a letter that means nothing.
    const Tile* tile(char letter) const;
    const Material& material(const std::string& name) const { return materials_.at(name); }
    const std::map<std::string, Material>& materials() const { return materials_; }

private:
    using Words = std::vector<std::string>;

    void readMaterial(const Line& line, const Words& words);
    void readOption(const Line& line, const std::string& option, Material& material) const;
    void readColour(const Line& line, const Words& words, Material& material) const;
    void readTile(const Line& line, const Words& words);

    Palette palette_;
    std::map<std::string, std::vector<Line>> themes_;
    std::map<std::string, Mark> marks_;
    std::map<std::string, Material> materials_;
    std::map<char, Tile> tiles_;
};

}  // namespace bake
