/*
 * Draws the visible layers of a tile map, limited to the cells that the canvas clip can show.
 * `draw` turns the clip into ranges of columns and rows, and `drawTile` finds the tile set, the
 * source rectangle and the mirroring for each cell. Rows are stored from the top down while y runs
 * up, so both the ranges and the corners are turned over.
 */
#include "engine/scene/tile_map.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/caches.h"

namespace engine {
namespace {

/// Mirrors a tile within its box as the cell's flags say: along the diagonal first.
Transform mirroring(uint32_t cell, Size tile) {
    Transform transform;
    // Swaps the lower-left and upper-right corners and leaves the other two in place. The later
    // flips multiply from the left, so they act on the result.
    if (cell & TileMapFile::kFlippedDiagonally) transform = {{0, -1}, {-1, 0}, {tile.height, tile.width}};
    if (cell & TileMapFile::kFlippedX) transform = Transform{{-1, 0}, {0, 1}, {tile.width, 0}} * transform;
    if (cell & TileMapFile::kFlippedY) transform = Transform{{1, 0}, {0, -1}, {0, tile.height}} * transform;
    return transform;
}

/// The cells, counted along one axis, that lie between two coordinates.
std::pair<int, int> cellsBetween(float from, float to, float cellLength, int count) {
    // Clamped while still a float, because converting a value outside the range of int is
    // undefined.
    const auto limit = [&](float cell) {
        return static_cast<int>(std::fmax(0.0f, std::fmin(cell, static_cast<float>(count))));
    };
    // The end is exclusive: 20 to 50 with cells of 16 gives 1 and 4, which means cells 1, 2 and 3.
    return {limit(std::floor(from / cellLength)), limit(std::ceil(to / cellLength))};
}

}  // namespace

Ref<TileMap> TileMap::load(const std::string& name) {
    return std::make_shared<TileMap>(TileMapFile::load(name));
}

TileMap::TileMap(TileMapFile file) : file_(std::move(file)) {
    setSize({static_cast<float>(file_.width * file_.tileWidth), static_cast<float>(file_.height * file_.tileHeight)});
    // One entry for each tile set, in the same order, because `drawTile` uses one index for both.
    for (const TileMapFile::TileSet& tileSet : file_.tileSets) textures_.push_back(textureCache::get(tileSet.image));
}

void TileMap::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    // Under a rotation these bounds take in extra cells but miss none.
    const Rect seen = transform.inverse().bounds(canvas.clip().toRect());
    const Size tile = tileSize();
    const auto [firstColumn, endColumn] = cellsBetween(seen.x, seen.maxX(), tile.width, columns());
    const auto [firstRow, endRow] =
        cellsBetween(size().height - seen.maxY(), size().height - seen.y, tile.height, rows());
    for (const TileMapFile::Layer& layer : file_.layers) {
        if (!layer.visible) continue;
        const Paint layerPaint{paint.color, static_cast<int>(static_cast<float>(paint.opacity) * layer.opacity)};
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = firstColumn; column < endColumn; ++column) {
                const Point corner{static_cast<float>(column) * tile.width,
                                   static_cast<float>(rows() - 1 - row) * tile.height};
                drawTile(canvas, transform, layer.cells[row * columns() + column], corner, layerPaint);
            }
        }
    }
}

void TileMap::drawTile(Canvas& canvas, const Transform& transform, uint32_t cell, Point corner, Paint paint) const {
    const auto gid = static_cast<int>(cell & TileMapFile::kGidMask);
    // Relies on tile sets sorted by first gid. With first gids 1 and 101, gid 100 belongs to the
    // first set; gid 0 comes before both and draws nothing.
    const auto next = std::ranges::upper_bound(file_.tileSets, gid, {}, &TileMapFile::TileSet::firstGid);
    if (next == file_.tileSets.begin()) return;
    const TileMapFile::TileSet& set = next[-1];
    const std::shared_ptr<Texture>& texture = textures_[next - file_.tileSets.begin() - 1];
    if (!texture) return;

    const PixelRect sheet = Canvas::snap(Rect::of(texture->size()));
    // The last tile has no spacing after it, so one is added: a sheet 65 wide without margin, with
    // tiles of 32 and spacing 1, holds 66 / 33 = 2.
    const int across = (sheet.width - set.margin + set.spacing) / (set.tileWidth + set.spacing);
    const int down = (sheet.height - set.margin + set.spacing) / (set.tileHeight + set.spacing);
    const int index = gid - set.firstGid;
    // Tests `across` first, since it divides the index; a tile beyond the end of the sheet is not
    // drawn.
    if (across <= 0 || index / across >= down) return;
    const Rect source =
        PixelRect{set.margin + index % across * (set.tileWidth + set.spacing),
                  set.margin + index / across * (set.tileHeight + set.spacing), set.tileWidth, set.tileHeight}
            .toRect();

    // Neighbours are measured with one transform, so that no rounding opens a seam between them.
    const Transform mirror = Transform::translation(corner) * mirroring(cell, {source.width, source.height}) *
                             Transform::translation(corner * -1);
    // The mirror turns the tile about its own corner. A tile larger than the cell reaches beyond
    // it upwards and to the right.
    canvas.draw(texture, source, transform * mirror, {corner.x, corner.y, source.width, source.height}, paint);
}

}  // namespace engine
