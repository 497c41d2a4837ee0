/*
 * Finds the parts of the screen that changed since the last frame by comparing one hash per square
 * cell. Each update folds the hash of every command into the cells its covered area touches, marks
 * the cells whose result differs from the stored one, then keeps the new hashes for the next
 * comparison. The queries read those marks, so they describe the latest update.
 */
#include "engine/platform/damage_grid.h"

#include <bit>

namespace engine {
namespace {

// The result depends on the order of the values, so swapping two overlapping commands counts as a
// change.
uint64_t mix(uint64_t hash, uint64_t value) {
    return std::rotl((hash ^ value) * 0x9e3779b97f4a7c15, 29);
}

uint64_t hashOf(const DrawCommand& command) {
    // A texture counts by its address, not by its pixels.
    uint64_t hash = mix(1, reinterpret_cast<uintptr_t>(command.texture.get()));
    for (const PixelRect& rect : {command.source, command.target, command.covered}) {
        for (const int value : {rect.x, rect.y, rect.width, rect.height})
            hash = mix(hash, static_cast<uint32_t>(value));
    }
    const auto [color, opacity] = command.paint;
    hash = mix(hash, color.r | color.g << 8 | color.b << 16 | command.flipX << 24 | command.flipY << 25);
    return mix(mix(hash, opacity), std::bit_cast<uint32_t>(command.angle));
}

}  // namespace

template <class Visit>
void DamageGrid::forCellsIn(const PixelRect& area, Visit visit) const {
    const PixelRect shown = area.intersection(screen_);
    if (shown.empty()) return;
    // Steps through whole cells: x from 30 up to 70 visits columns 0, 1 and 2.
    for (int row = shown.y / kCellSide; row * kCellSide < shown.y + shown.height; ++row) {
        for (int column = shown.x / kCellSide; column * kCellSide < shown.x + shown.width; ++column) {
            visit(row * columns_ + column);
        }
    }
}

void DamageGrid::update(std::span<const DrawCommand> commands, const PixelRect& screen) {
    // Hashes of another screen would not line up with the new cells.
    if (screen != screen_) invalidate();
    screen_ = screen;
    columns_ = (screen.width + kCellSide - 1) / kCellSide;
    const int rows = (screen.height + kCellSide - 1) / kCellSide;

    std::vector<uint64_t> hashes(static_cast<size_t>(columns_) * rows);
    bool shakes = false;
    for (const DrawCommand& command : commands) {
        const uint64_t hash = hashOf(command);
        forCellsIn(command.covered, [&](int cell) { hashes[cell] = mix(hashes[cell], hash); });
        shakes = shakes || command.isShake();
    }
    // A shake carries pixels across cells, so all of them must be drawn.
    if (shakes) invalidate();
    damaged_.resize(hashes.size());
    for (size_t cell = 0; cell < hashes.size(); ++cell)
        damaged_[cell] = hashes_.empty() || hashes[cell] != hashes_[cell];
    hashes_ = std::move(hashes);
}

bool DamageGrid::touchesDamage(const PixelRect& area) const {
    bool touches = false;
    forCellsIn(area, [&](int cell) { touches = touches || damaged_[cell]; });
    return touches;
}

std::vector<PixelRect> DamageGrid::damage() const {
    std::vector<PixelRect> runs;
    for (int cell = 0; cell < static_cast<int>(damaged_.size()); ++cell) {
        if (!damaged_[cell]) continue;
        const PixelRect area =
            PixelRect{cell % columns_ * kCellSide, cell / columns_ * kCellSide, kCellSide, kCellSide}.intersection(
                screen_);
        // Cells come row by row, so if the left neighbour is damaged, the last run ends there. The
        // check on x keeps a row's first cell out of the row above.
        if (area.x > 0 && damaged_[cell - 1]) {
            runs.back().width += area.width;
        } else {
            runs.push_back(area);
        }
    }
    return runs;
}

}  // namespace engine
