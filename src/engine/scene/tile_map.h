#pragma once

#include "engine/io/tile_map_file.h"
#include "engine/scene/node.h"

namespace engine {

/// A TMX map, placed by its lower-left corner. Its children draw over its tiles.
class TileMap : public Node {
public:
    /// Throws FileError when the map is missing or damaged.
    static Ref<TileMap> load(const std::string& name);

    explicit TileMap(TileMapFile file);

    const TileMapFile& file() const { return file_; }
    int columns() const { return file_.width; }
    int rows() const { return file_.height; }
    Size tileSize() const { return {static_cast<float>(file_.tileWidth), static_cast<float>(file_.tileHeight)}; }

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;

private:
    void drawTile(Canvas& canvas, const Transform& transform, uint32_t cell, Point corner, Paint paint) const;

    TileMapFile file_;
    std::vector<std::shared_ptr<Texture>> textures_;  ///< one for each tile set
};

}  // namespace engine
