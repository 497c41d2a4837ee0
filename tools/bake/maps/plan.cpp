#include "maps/plan.h"

#include <algorithm>

namespace bake {

Plan Plan::load(const std::filesystem::path& file, const Legend& common) {
    Plan plan{common, {}, {}};
    bool inGrid = false;
    for (const Line& line : readLines(file)) {
        const auto words = line.words();
        if (inGrid) {
            plan.addRow(line, line.text);
        } else if (words[0] == "grid") {
            inGrid = true;
        } else if (words[0] == "decal") {
            if (words.size() != 4) line.fail("expected: decal PICTURE COLUMN ROW");
            plan.decals.push_back({words[1], line.toInt(words[2]) - 1, line.toInt(words[3]) - 1});
        } else {
            plan.legend.read(line);
        }
    }
    if (plan.rows.empty()) throw std::runtime_error(file.string() + ": has no grid");
    return plan;
}

void Plan::addRow(const Line& line, const std::string& letters) {
    if (!rows.empty() && letters.size() != rows.front().size()) line.fail("this row is not as long as the first");
    for (const char letter : letters) {
        if (!legend.tile(letter)) line.fail(std::string("the letter '") + letter + "' is not in the legend");
    }
    rows.push_back(letters);
}

char Plan::letter(int column, int row) const {
    return rows[std::clamp(row, 0, height() - 1)][std::clamp(column, 0, width() - 1)];
}

int Plan::terrain(int column, int row) const {
    constexpr int kEdge = 0;
    const bool onRing = column == 0 || row == 0 || column == width() - 1 || row == height() - 1;
    return onRing ? kEdge : tile(column, row).terrain;
}

}  // namespace bake
