/*
 * Reads a map's source into a Plan in one pass, then answers what lies at a tile. Lines before the
 * word "grid" extend a copy of the common legend or are held back as decals, and each line after
 * it is a row of tiles. The size check and the decals wait until the rows are complete, since both
 * measure the grid.
 */
#include "maps/plan.h"

#include <algorithm>
#include <cstdint>

namespace bake {

namespace {

/// The game decodes no picture longer than this on a side, nor larger than this in all.
constexpr int64_t kLargestPictureSide = 8192;
// Both limits bind: 341 tiles make 8184 pixels and pass as a side, but the area then leaves room
// for only 85 rows.
constexpr int64_t kLargestPictureArea = int64_t{4096} * 4096;

std::string sizeOf(int64_t width, int64_t height, const char* unit) {
    return std::to_string(width) + " by " + std::to_string(height) + " " + unit;
}

}  // namespace

Plan Plan::load(const std::filesystem::path& file, const Legend& common) {
    Plan plan{common, {}, {}};
    bool inGrid = false;
    // Read once the grid has said where its tiles are.
    std::vector<Line> decals;
    for (const Line& line : readLines(file)) {
        const auto words = line.words();
        if (inGrid) {
            // The whole text is the row, so a blank inside it must be in the legend like any other
            // letter.
            plan.addRow(line, line.text);
        } else if (words[0] == "grid") {
            inGrid = true;
        } else if (words[0] == "decal") {
            decals.push_back(line);
        } else {
            plan.legend.read(line);
        }
    }
    // This has to come before the size check, because width() reads the first row.
    if (plan.rows.empty()) throw std::runtime_error(file.string() + ": has no grid");
    plan.refuseImpossibleSize(file);
    for (const Line& line : decals) plan.addDecal(line);
    return plan;
}

void Plan::refuseImpossibleSize(const std::filesystem::path& file) const {
    const auto fail = [&](const std::string& message) {
        throw std::runtime_error(file.string() + ": a grid of " + sizeOf(width(), height(), "tiles") + " " + message);
    };
    // Its outer ring is Edge, where no one may stand.
    if (width() < 3 || height() < 3) fail("has no tile inside its edge");
    // Widened before multiplying, so that a huge grid cannot overflow on the way to its own check.
    const int64_t pictureWidth = int64_t{width()} * kTileSize;
    const int64_t pictureHeight = int64_t{height()} * kTileSize;
    if (pictureWidth > kLargestPictureSide || pictureHeight > kLargestPictureSide ||
        pictureWidth * pictureHeight > kLargestPictureArea) {
        fail("paints a picture of " + sizeOf(pictureWidth, pictureHeight, "pixels") + ", larger than the game reads: " +
             std::to_string(kLargestPictureSide) + " a side, and " + std::to_string(kLargestPictureArea) + " in all");
    }
}

void Plan::addDecal(const Line& line) {
    const auto words = line.words();
    if (words.size() != 4) line.fail("expected: decal PICTURE COLUMN ROW");
    const int column = line.toInt(words[2]);
    const int row = line.toInt(words[3]);
    if (column < 1 || column > width() || row < 1 || row > height()) {
        line.fail("the decal's tile " + std::to_string(column) + " " + std::to_string(row) + " is off the grid of " +
                  sizeOf(width(), height(), "tiles"));
    }
    // The source counts from 1 and the plan from 0: on a grid ten tiles wide, column 10 passes and
    // is kept as 9.
    decals.push_back({words[1], column - 1, row - 1});
}

void Plan::addRow(const Line& line, const std::string& letters) {
    if (!rows.empty() && letters.size() != rows.front().size()) line.fail("this row is not as long as the first");
    for (const char letter : letters) {
        if (!legend.tile(letter)) line.fail(std::string("the letter '") + letter + "' is not in the legend");
    }
    rows.push_back(letters);
}

char Plan::letter(int column, int row) const {
    // Clamping lets painters ask about neighbours without checking the border: column -1 answers
    // with column 0.
    return rows[std::clamp(row, 0, height() - 1)][std::clamp(column, 0, width() - 1)];
}

int Plan::terrain(int column, int row) const {
    constexpr int kEdge = 0;
    const bool onRing = column == 0 || row == 0 || column == width() - 1 || row == height() - 1;
    return onRing ? kEdge : tile(column, row).terrain;
}

}  // namespace bake
