/*
 * Loads small maps as plans and checks the TMX made from one, or the message of a mistake. The
 * fixture writes the palette, legend and themes that the maps refer to, and load adds the map
 * under a fixed name, so the messages speak of Test.map. GoogleTest builds a new fixture for each
 * test, which gives each a folder of its own.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "maps/plan.h"
#include "maps/tmx.h"
#include "support/paths.h"

namespace {

using testing::HasSubstr;

/// A legend of two grounds and a river, and a theme that recolours nothing.
class MapBaker : public testing::Test {
protected:
    // The folder is a member and so exists before this body runs; the files are in place when a
    // test first calls load.
    MapBaker() {
        folder.write("art/palette.txt",
                     "grass #102010 #204020 #306030 #408040 #50a050\n"
                     "water #101030 #202060 #303090 #4040c0 #5050f0\n");
        folder.write("maps/legend.txt",
                     "material grass grass 2 plain\n"
                     "material water water 2 plain wet\n"
                     "tile . Grass grass\n"
                     "tile ~ Water water\n");
        folder.write("maps/themes.txt", "summer\n");
    }

    // Writes to the same file on each call and reads the legend anew, so a loop over many sources
    // keeps nothing of the case before.
    bake::Plan load(std::string_view source) const {
        return bake::Plan::load(folder.write("maps/Test.map", source), bake::Legend(folder.path()));
    }

    const support::TempDir folder;
};

TEST_F(MapBaker, GivesCellIThePictureTileIAndItsTerrain) {
    const bake::Plan plan = load("theme summer\ngrid\n.....\n.~~..\n.....\n");
    pugi::xml_document tmx;
    ASSERT_TRUE(tmx.load_string(bake::toTmx(plan, "Test.png").c_str()));
    const pugi::xml_node map = tmx.child("map");
    EXPECT_EQ(map.attribute("width").as_int(), 5);
    EXPECT_EQ(map.attribute("height").as_int(), 3);

    // Collects the first property of each tile in document order. Counted from 0, cells 6, 7 and 8
    // are the only ones inside the ring of this 5 by 3 grid, and their letters are "~~.", hence 5
    // 5 10.
    std::string terrains;
    for (const pugi::xml_node tile : map.child("tileset").children("tile")) {
        terrains += tile.child("properties").child("property").attribute("value").as_string() + std::string(" ");
    }
    // Grass is 10 and Water 5; the outer ring is Edge, 0, whatever its letters.
    EXPECT_EQ(terrains, "0 0 0 0 0 0 5 5 10 0 0 0 0 0 0 ");
    // The numbers are one above the cell's index, as 0 means no tile in TMX: cell 0 holds 1 and
    // the last of the 15 cells holds 15.
    EXPECT_EQ(map.child("layer").child("data").text().as_string(),
              std::string("\n1,2,3,4,5,\n6,7,8,9,10,\n11,12,13,14,15\n"));
}

TEST_F(MapBaker, NamesTheLineOfAMistake) {
    const auto grid = [](size_t columns, size_t rows) {
        std::string lines = "grid\n";
        for (size_t row = 0; row < rows; ++row) lines += std::string(columns, '.') + "\n";
        return lines;
    };
    // A mistake in one line names that line; one of the map as a whole names only the file. A tile
    // is 24 pixels wide, so 342 by 3 tiles make 8208 by 72 pixels. A decal's column and row count
    // from 1, so on a grid of 3 by 3 both column 4 and row 0 are off it. In a grid 2 tiles wide
    // every tile belongs to the outer ring.
    const std::pair<std::string, std::string> kCases[] = {
        {"grid\n...\n.@.\n", "Test.map:3: the letter '@' is not in the legend"},
        {"grid\n...\n....\n", "Test.map:3: this row is not as long as the first"},
        {"// A marsh.\ntile ; Swamp water\ngrid\n...\n", "Test.map:2: there is no terrain \"Swamp\""},
        {"decal well 2\n" + grid(3, 3), "Test.map:1: expected: decal PICTURE COLUMN ROW"},
        {"theme summer\n", "Test.map: has no grid"},
        // What the game could not play: a map that is all edge, or whose picture it would refuse.
        {grid(2, 5), "Test.map: a grid of 2 by 5 tiles has no tile inside its edge"},
        {grid(342, 3), "Test.map: a grid of 342 by 3 tiles paints a picture of 8208 by 72 pixels, larger than"},
        {grid(200, 200), "a grid of 200 by 200 tiles paints a picture of 4800 by 4800 pixels, larger than"},
        {"decal well 4 2\n" + grid(3, 3), "Test.map:1: the decal's tile 4 2 is off the grid of 3 by 3 tiles"},
        {"theme summer\ndecal well 1 0\n" + grid(3, 3), "Test.map:2: the decal's tile 1 0 is off the grid"},
        {"decal well 2 99999\n" + grid(3, 3), "Test.map:1: the decal's tile 2 99999 is off the grid"},
    };
    for (const auto& [source, message] : kCases) {
        EXPECT_THAT([&] { load(source); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message))) << source;
    }
}

}  // namespace
