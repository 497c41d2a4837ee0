#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "logic/game_logic.h"
#include "logic/tactics.h"

namespace {

/// What passing a unit adds to the cost of its tile when steps are compared.
constexpr float kCrowdPenalty = 0.24f;
constexpr float kEasyStep = 1.0f;
/// So many easy tiles straight ahead are as good as being a step nearer.
constexpr float kRunPerStep = 10;
/// How much more it counts to have come far than to stay near the route.
constexpr int kHeadwayWeight = 100;

struct Point {
    int x, y;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Point&) const = default;
};

/// Left, up, right, down.
constexpr Point kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

enum class Distance { kSquared, kSteps };

/// A depth-first walk that always tries the most promising step first and enters no tile twice. It keeps the cheapest
/// of the routes on which it meets the goal, which need not be the cheapest there is.
class RouteSearch {
public:
    RouteSearch(int tag, int goal, const TerrainList& terrain, const StepCosts& costs, int width, int height,
                bool passHostile)
        : width_(width),
          height_(height),
          goal_(pointOf(goal)),
          tileCosts_(width * height + 1),
          cells_(width * height + 1) {
        const auto dearestStep = static_cast<float>(GameLogic::pty(tag, PROP_MV));
        for (int tile = 1; tile <= width * height; ++tile) {
            tileCosts_[tile] = costs[terrain[tile]];
            cells_[tile].barred = tileCosts_[tile] > dearestStep;
            cells_[tile].easy = tileCosts_[tile] == kEasyStep;
        }
        const int side = GameLogic::pty(tag, PROP_FAC);
        for (const auto& [tile, other] : GameLogic::getInstance()->tileUnit) {
            if (tile < 1 || tile > width * height) continue;
            cells_[tile].occupied = true;
            cells_[tile].easy = false;
            if (!passHostile && GameLogic::isHostile(side, GameLogic::pty(other, PROP_FAC))) cells_[tile].barred = true;
        }
    }

    /// Both ends included; empty when there is no way.
    TileList findRoute(int from, Distance distance) {
        distance_ = distance;
        best_.clear();
        for (Cell& cell : cells_) cell.visited = false;
        cells_[tileOf(goal_)].visited = cells_[from].visited = true;
        approachesLeft_ = std::ranges::count_if(kSteps, [this](Point step) { return isOpen(goal_ + step); });

        pending_ = {{.point = pointOf(from)}};
        while (!pending_.empty() && approachesLeft_ > 0) {
            const Candidate next = pending_.back();
            pending_.pop_back();
            route_.resize(next.depth);
            route_.push_back(tileOf(next.point));
            searchFrom(next.point);
        }
        return best_;
    }

    float getTotolTerrainCost(const TileList& route) const {
        float total = 0;
        for (int tile : route) total += costOf(tile);
        return total;
    }

private:
    struct Cell {
        bool barred = false, occupied = false, visited = false;
        bool easy = false;  ///< empty, and a step onto it costs exactly one
    };

    struct Candidate {
        Point point;
        int depth = 0;  ///< the length of the route before it
        float score = 0;
    };

    Point pointOf(int tile) const { return {(tile - 1) % width_, (tile - 1) / width_}; }
    int tileOf(Point point) const { return point.y * width_ + point.x + 1; }
    float costOf(int tile) const { return tileCosts_[tile]; }

    bool isOpen(Point point) const {
        if (point.x < 0 || point.x >= width_ || point.y < 0 || point.y >= height_) return false;
        const Cell& cell = cells_[tileOf(point)];
        return !cell.barred && !cell.visited;
    }

    void searchFrom(Point point) {
        const auto siblings = std::ssize(pending_);
        for (Point step : kSteps) {
            if (point + step == goal_) {
                // The steps listed so far are given up, but stay visited.
                pending_.resize(siblings);
                arrive();
                return;
            }
            if (isOpen(point + step)) processRoute(point + step, step, siblings);
        }
    }

    void arrive() {
        route_.push_back(tileOf(goal_));
        if (best_.empty() || getTotolTerrainCost(route_) < getTotolTerrainCost(best_)) best_ = route_;
        --approachesLeft_;
    }

    /// Lists the step among its siblings so that the lowest score, and of equals the earliest, is taken first.
    void processRoute(Point point, Point step, ptrdiff_t siblings) {
        cells_[tileOf(point)].visited = true;
        pending_.push_back({point, static_cast<int>(route_.size()), scoreOf(point, step)});
        for (auto i = std::ssize(pending_) - 1; i > siblings && pending_[i].score >= pending_[i - 1].score; --i) {
            std::swap(pending_[i], pending_[i - 1]);
        }
    }

    float scoreOf(Point point, Point step) const {
        const int dx = std::abs(point.x - goal_.x);
        const int dy = std::abs(point.y - goal_.y);
        const int tile = tileOf(point);
        const float crowd = cells_[tile].occupied ? costOf(tile) + kCrowdPenalty : 0.0f;
        const auto run = static_cast<float>(peekTile(point, step));
        if (distance_ == Distance::kSteps) return crowd + static_cast<float>(dx + dy) - run / kRunPerStep;
        return crowd * crowd + static_cast<float>(dx * dx) + static_cast<float>(dy * dy) - run * run;
    }

    /// How many easy, empty tiles lie straight ahead, up to the goal's row or column. The outer columns do not count.
    int peekTile(Point point, Point step) const {
        const int toGoal = (goal_.x - point.x) * step.x + (goal_.y - point.y) * step.y;
        int run = 0;
        for (; run < toGoal; ++run) {
            point = point + step;
            const bool outerColumn = step.x != 0 && (point.x == 0 || point.x == width_ - 1);
            if (outerColumn || !cells_[tileOf(point)].easy) break;
        }
        return run;
    }

    int width_, height_;
    Point goal_;
    Distance distance_ = Distance::kSquared;
    std::vector<float> tileCosts_;
    std::vector<Cell> cells_;
    std::vector<Candidate> pending_;
    TileList route_, best_;
    ptrdiff_t approachesLeft_ = 0;  ///< the goal's neighbours not yet searched from; without any, no route is left
};

TileList cheaperRoute(RouteSearch& search, int from) {
    const TileList first = search.findRoute(from, Distance::kSquared);
    const TileList second = search.findRoute(from, Distance::kSteps);
    const bool secondIsCheaper =
        !second.empty() && search.getTotolTerrainCost(second) < search.getTotolTerrainCost(first);
    return secondIsCheaper ? second : first;
}

/// An empty tile in reach around an occupied one: as far from the start as can be, then near that tile and the goal.
int stopBeside(int taken, int from, int goal, const TileSet& reach, int width, int height) {
    const auto steps = [width](int a, int b) { return GameLogic::getManhattan2(width, a, b); };
    const TileList around = GameLogic::getRangeTile(width, height, taken, steps(taken, from), GameLogic::kEmptyTiles);
    const auto score = [&](int tile) {
        return steps(tile, taken) + steps(tile, goal) - kHeadwayWeight * steps(tile, from);
    };
    return lowestScoring(tilesWhere(around, [&](int tile) { return reach.contains(tile); }), score);
}

}  // namespace

int GameLogic::getNextStep(int from, int goal, const TerrainList& terrain, const StepCosts& costs, int tag,
                           const TileSet& reach, int width, int height, bool passHostile) {
    if (!isGidValid(from) || !isGidValid(goal) || from == goal) return -1;
    if (getManhattan2(width, from, goal) == 1) {
        // The last step is free of charge, as long as it can be taken at all.
        const bool canStep = isTileEpt(goal) && costs[terrain[goal]] < kImpassable && !hasStatus(tag, PROP_RESTRAINT);
        return canStep ? goal : from;
    }

    RouteSearch search(tag, goal, terrain, costs, width, height, passHostile);
    const TileList route = cheaperRoute(search, from);
    const auto farthest = std::find_if(route.rbegin(), route.rend(), [&](int tile) { return reach.contains(tile); });
    if (farthest == route.rend() || *farthest == from) return -1;
    return isTileEpt(*farthest) ? *farthest : stopBeside(*farthest, from, goal, reach, width, height);
}
