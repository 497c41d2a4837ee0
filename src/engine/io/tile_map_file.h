#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The content of an orthogonal TMX map. Sizes and offsets are pixels, except the map's own.
struct TileMapFile {
    /// The high bits of a layer's cell say how its tile is mirrored.
    static constexpr uint32_t kFlippedX = 0x80000000;
    static constexpr uint32_t kFlippedY = 0x40000000;
    static constexpr uint32_t kFlippedDiagonally = 0x20000000;
    static constexpr uint32_t kGidMask = 0x0fffffff;

    struct TileSet {
        int firstGid = 1;
        int tileWidth = 0;
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
        /// Its GIDs run from `firstGid` to `firstGid + tileCount - 1`. A set that says nothing of its size and
        /// that of its picture has 0, and holds all the GIDs up to the next set's.
        int tileCount = 0;
        std::string image;  ///< an asset name
    };

    struct Layer {
        std::string name;
        bool visible = true;
        float opacity = 1;
        std::vector<uint32_t> cells;  ///< row by row from the top left; 0 is empty
    };

    /// Reads an asset such as "map/Stage1-1.tmx". Throws FileError when it is missing or damaged, which includes a
    /// cell whose tile no tile set holds, and tile sets whose GIDs overlap.
    static TileMapFile load(const std::string& name);

    /// A property of the tile-set tile with that GID, when it is there and is a whole number.
    std::optional<int> intProperty(int gid, const std::string& key) const;

    int width = 0;   ///< in tiles
    int height = 0;  ///< in tiles
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TileSet> tileSets;
    std::vector<Layer> layers;
    std::map<int, std::map<std::string, std::string>> tileProperties;  ///< by GID
};

}  // namespace engine
