#include <cstdint>
#include <limits>

#include "logic/game_logic.h"

namespace {

enum Direction : uint8_t { kUp, kRight, kDown, kLeft };

struct Sweep {
    int count;
    std::array<Direction, 4> directions;
};

// A sweep enters each tile once, by the first path it finds and not the cheapest. The range is all that the sweeps
// reach together, which on broken ground can be less than a shortest-path search would give. Those of four directions
// try the cheapest step first.
// clang-format off
constexpr Sweep kSweeps[] = {
    {4, {kUp,    kRight, kDown,  kLeft}},
    {4, {kRight, kDown,  kLeft,  kUp}},
    {4, {kDown,  kLeft,  kUp,    kRight}},
    {4, {kLeft,  kUp,    kRight, kDown}},
    {4, {kLeft,  kDown,  kRight, kUp}},
    {4, {kDown,  kRight, kUp,    kLeft}},
    {4, {kRight, kUp,    kLeft,  kDown}},
    {4, {kUp,    kLeft,  kDown,  kRight}},
    {2, {kUp,    kRight}},
    {2, {kRight, kDown}},
    {2, {kDown,  kLeft}},
    {2, {kLeft,  kUp}},
    {2, {kLeft,  kDown}},
    {2, {kDown,  kRight}},
    {2, {kRight, kUp}},
    {2, {kUp,    kLeft}},
};
// clang-format on

constexpr float kBlocked = std::numeric_limits<float>::infinity();

/// Explores a copy of the board that has a rim of blocked cells, so that no step needs to look for an edge.
class RangeFinder {
public:
    RangeFinder(int side, const TerrainList& terrain, const StepCosts& costs, int width, int height)
        : width_(width),
          height_(height),
          stride_(width + 1),
          costs_(stride_ * (height + 2), kBlocked),
          visitedBy_(costs_.size()) {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                costs_[cellAt(row, column)] = costs[terrain[tileAt(row, column)]];
            }
        }
        for (const auto& [tile, tag] : GameLogic::getInstance()->tileUnit) {
            const bool onBoard = tile >= 1 && tile <= width * height;
            if (onBoard && GameLogic::isHostile(side, GameLogic::pty(tag, PROP_FAC))) costs_[cellOf(tile)] = kBlocked;
        }
    }

    void run(const Sweep& sweep, int start, float points) {
        const std::array offsets{-stride_, 1, stride_, -1};
        for (int i = 0; i < sweep.count; ++i) offsets_[i] = offsets[sweep.directions[i]];
        directionCount_ = sweep.count;
        visitedBy_[cellOf(start)] = ++sweepNumber_;
        exploreTile(cellOf(start), points);
    }

    TileSet reached() const {
        TileSet tiles;
        for (int row = 0; row < height_; ++row) {
            for (int column = 0; column < width_; ++column) {
                if (visitedBy_[cellAt(row, column)] != 0) tiles.insert(tiles.end(), tileAt(row, column));
            }
        }
        return tiles;
    }

private:
    struct Steps {
        std::array<int, 4> cells;
        int count = 0;
    };

    int tileAt(int row, int column) const { return row * width_ + column + 1; }
    int cellAt(int row, int column) const { return (row + 1) * stride_ + column; }
    int cellOf(int tile) const { return cellAt((tile - 1) / width_, (tile - 1) % width_); }

    /// Claims all the steps from the cell before it follows any of them.
    void exploreTile(int cell, float points) {
        Steps steps;
        for (int i = 0; i < directionCount_; ++i) logExploreStatus(cell + offsets_[i], points, steps);
        if (directionCount_ == 4) sortDirection(steps);
        for (int i = 0; i < steps.count; ++i) exploreTile(steps.cells[i], points - costs_[steps.cells[i]]);
    }

    void logExploreStatus(int cell, float points, Steps& steps) {
        if (visitedBy_[cell] == sweepNumber_ || points < costs_[cell]) return;
        visitedBy_[cell] = sweepNumber_;
        steps.cells[steps.count++] = cell;
    }

    /// Cheapest first; equal steps keep their order.
    void sortDirection(Steps& steps) const {
        for (int i = 1; i < steps.count; ++i) {
            for (int j = i; j > 0 && costs_[steps.cells[j]] < costs_[steps.cells[j - 1]]; --j) {
                std::swap(steps.cells[j], steps.cells[j - 1]);
            }
        }
    }

    int width_, height_, stride_;
    std::vector<float> costs_;
    std::vector<uint16_t> visitedBy_;  ///< the last sweep that entered the cell, or 0
    std::array<int, 4> offsets_{};
    int directionCount_ = 0;
    uint16_t sweepNumber_ = 0;
};

}  // namespace

TileSet GameLogic::getReachableRange(int tag, int start, const TerrainList& terrain, const StepCosts& costs, int width,
                                     int height) {
    if (start < 1 || start > width * height) return {start};

    float points = hasStatus(tag, PROP_RESTRAINT) ? 0.0f : static_cast<float>(getMaxMV(tag));
    // On top of the halving in getMaxMV: the blind grope along at a quarter of their pace.
    if (hasStatus(tag, PROP_BLIND)) points *= 0.5f;

    RangeFinder finder(pty(tag, PROP_FAC), terrain, costs, width, height);
    for (const Sweep& sweep : kSweeps) finder.run(sweep, start, points);
    return finder.reached();
}
