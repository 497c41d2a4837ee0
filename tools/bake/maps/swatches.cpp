/*
 * Makes the terrain sheet from a list of lines: a crater is copied from the props, while a swatch
 * is painted as a small map and cut down to its middle tile, so that its surroundings blend in as
 * on a real map.
 */
#include "maps/swatches.h"

#include "maps/painter.h"

namespace bake {

Sheet paintTerrainSheet(const std::filesystem::path& sources, const Legend& legend, const Props& props) {
    Sheet sheet{"terrain", {}, {}};
    for (const Line& line : readLines(sources / "maps/terrain_sheet.txt")) {
        const auto words = line.words();
        if (words.size() == 2 && words[0] == "crater") {
            sheet.frameNames.push_back(words[1] + ".png");
            sheet.frames.push_back(props.at(words[1]));
        } else if (words.size() > 2 && words[0] == "swatch") {
            Plan plan{legend, {}, {}};
            for (size_t i = 2; i < words.size(); ++i) plan.addRow(line, words[i]);
            // Dividing first puts the box on a tile's corner: three tiles give 3 / 2 * 24 = 24.
            const Box middle{plan.width() / 2 * kTileSize, plan.height() / 2 * kTileSize, kTileSize, kTileSize};
            const int terrain = terrainNumber(line, words[1]);
            // The outer ring counts as Edge, so any other terrain needs at least three tiles each
            // way.
            if (plan.terrain(plan.width() / 2, plan.height() / 2) != terrain)
                line.fail("the middle tile is not " + words[1]);
            sheet.frameNames.push_back(std::to_string(terrain) + ".gif");
            sheet.frames.push_back(paintMap(plan, props).cropped(middle));
        } else {
            line.fail("expected: swatch TERRAIN ROW..., or: crater PICTURE");
        }
    }
    return sheet;
}

}  // namespace bake
