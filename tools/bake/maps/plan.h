#pragma once

#include <string>
#include <vector>

#include "maps/legend.h"

namespace bake {

constexpr int kTileSize = 24;

/// A picture laid flat on the ground, with its upper left corner on a tile.
struct Decal {
    std::string picture;
    int column = 0;
    int row = 0;
};

/// A map as its source describes it. Columns and rows count from 0, and beyond the grid its border goes on.
struct Plan {
    Legend legend;
    std::vector<std::string> rows;
    std::vector<Decal> decals;

    static Plan load(const std::filesystem::path& file, const Legend& common);

    /// Fails at the line unless the letters all mean something and make a row as long as the others.
    void addRow(const Line& line, const std::string& letters);
    /// Fails unless the grid has tiles inside its edge and paints a picture that the game can read.
    void refuseImpossibleSize(const std::filesystem::path& file) const;
    /// Fails at the line unless the decal's tile, counted from 1, lies on the grid.
    void addDecal(const Line& line);

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    char letter(int column, int row) const;
    const Tile& tile(int column, int row) const { return *legend.tile(letter(column, row)); }
    const Material& part(const Tile& tile, size_t index) const { return legend.material(tile.parts[index]); }

    /// The outer ring is Edge, whatever it shows.
    int terrain(int column, int row) const;
};

}  // namespace bake
