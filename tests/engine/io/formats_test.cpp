/*
 * Checks the readers of tile maps and of property lists against small files written into a
 * temporary folder, which serves as the root of the assets. loadMap writes a tile set and a map
 * that refers to it, then loads the map, so a test supplies only the part it is about. Damage to a
 * map must surface as a FileError that names the file, whereas a bad property list is only noted
 * among the missed assets.
 */
#include <gmock/gmock.h>

#include "engine/io/assets.h"
#include "engine/io/configuration.h"
#include "engine/io/files.h"
#include "engine/io/tile_map_file.h"
#include "support/paths.h"

using namespace engine;
using namespace testing;

namespace {

class FormatsTest : public Test {
protected:
    // The folder is a member, so it exists by the time this body makes it the root.
    FormatsTest() { assets::setRoot(pack.path()); }

    /// A map of one external tile set, of four tiles unless `setHead` (its count and picture) says otherwise, and
    /// perhaps other sets.
    TileMapFile loadMap(const std::string& data, const std::string& size = R"(width="2" height="2")",
                        const std::string& setHead = counted(4), const std::string& otherSets = "") {
        // The start tag is left open here, and setHead must close it. With the tile set starting
        // at 1, the tile of id 1 is number 2 on the map.
        pack.write("sets/set.tsx", R"(<tileset tilewidth="8" tileheight="8" )" + setHead + R"(
            <tile id="1"><properties><property name="TERRAIN" value="20"/><property name="N" value="2x"/></properties>
            </tile></tileset>)");
        pack.write("map/a.tmx", "<map " + size + R"( tilewidth="8" tileheight="8">
            <tileset firstgid="1" source="../sets/set.tsx"/>)" +
                                    otherSets + "<layer name='ground'>" + data + "</layer></map>");
        return TileMapFile::load("map/a.tmx");
    }

    // Finishes the start tag that loadMap leaves open, then adds a picture without a size, so the
    // count alone decides how many tiles there are.
    static std::string counted(int count) {
        return "tilecount=\"" + std::to_string(count) + "\"><image source=\"set.png\"/>";
    }

    support::TempDir pack;
};

TEST_F(FormatsTest, MapsReadAlikeInEveryEncoding) {
    for (const char* data : {
             "<data encoding='csv'>\n1,2,\n0,2147483651\n</data>",
             "<data encoding='base64'>\n  AQAAAAIAAAAAAAAAAwAAgA==\n</data>",
             "<data encoding='base64' compression='zlib'>eJxjZGBgYGKAAGYGhgYAAMQAhw==</data>",
             "<data encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkYGBgYoAAZgaGBgCVaOVREAAAAA==</data>",
             "<data><tile gid='1'/><tile gid='2'/><tile/><tile gid='2147483651'/></data>",
         }) {
        const TileMapFile map = loadMap(data);
        // The fourth cell is 2147483648 + 3. The top bit of a cell marks a tile flipped left to
        // right, and the rest is the tile number, so the loader must yield 3 with its own flag.
        EXPECT_THAT(map.layers.at(0).cells, ElementsAre(1, 2, 0, 3 | TileMapFile::kFlippedX)) << data;
        // The picture is named relative to the tile set, not to the map, so its path starts with
        // "sets".
        EXPECT_EQ(map.tileSets.at(0).image, "sets/set.png");
        EXPECT_EQ(map.intProperty(2, "TERRAIN"), 20);
        EXPECT_EQ(map.intProperty(1, "TERRAIN"), std::nullopt);
        // "2x" begins with a digit but is no whole number, and must not be read as 2.
        EXPECT_EQ(map.intProperty(2, "N"), std::nullopt);
    }
}

TEST_F(FormatsTest, ADamagedMapIsAnErrorThatNamesTheFile) {
    const auto namesTheFile = ThrowsMessage<FileError>(HasSubstr("a.tmx"));
    // Among these are three cells where four belong, a cell that is no number, a character outside
    // base64, a compression that is not accepted and a tag that never closes.
    for (const char* data : {
             "<data encoding='csv'>1,2,3</data>",
             "<data encoding='csv'>1,2,x,4</data>",
             "<data encoding='base64'>A*AA</data>",
             "<data encoding='base64' compression='zlib'>eJxjZGBgYGIA</data>",
             "<data encoding='base64' compression='zstd'>AAAA</data>",
             "<data",
         }) {
        EXPECT_THAT([&] { loadMap(data); }, namesTheFile) << data;
    }
    // A negative height must be refused along with the huge width, before any cells are read.
    EXPECT_THAT([&] { loadMap("", R"(width="2000000" height="-1")"); }, namesTheFile);
    EXPECT_THAT([&] { TileMapFile::load("absent/a.tmx"); }, namesTheFile);
}

TEST_F(FormatsTest, AMapIsRefusedForATileThatNoTileSetHolds) {
    // The first set holds tiles 1 to 4 when counted(4) is used. This one adds 9 and 10, leaving 5
    // to 8 in no set, while the overlapping one starts at 4, a number already taken.
    const std::string kTwoSets = R"(<tileset firstgid="9" tilewidth="8" tileheight="8" tilecount="2"/>)";
    const std::string kOverlapping = R"(<tileset firstgid="4" tilewidth="8" tileheight="8" tilecount="2"/>)";
    // Cells are counted from 1 in the messages. The four top bits are dropped from a tile number,
    // so 4294967295 is reported as 268435455, and a count of 268435456 is already too large. With
    // tiles 8 wide, a picture 4 wide holds none, and one of 16 by 8 holds two, so tile 5 is
    // outside it.
    const struct {
        std::string cells, setHead, otherSets, message;
    } kCases[] = {
        {"1,2,0,5", counted(4), "", "cell 4 of the layer \"ground\" shows tile 5, which no tile set holds"},
        {"1,2,0,99999", counted(4), "", "shows tile 99999, which no tile set holds"},
        {"4294967295,1,1,1", counted(4), "", "cell 1 of the layer \"ground\" shows tile 268435455"},
        {"1,2,0,5", counted(4), kTwoSets, "shows tile 5, which no tile set holds"},
        {"1,1,1,1", counted(1), "", "bad \"id\" in tile"},
        {"1,1,1,1", counted(268435456), "", "bad \"tilecount\""},
        {"1,1,1,1", counted(4), kOverlapping, "two tile sets overlap"},
        {"1,1,1,1", R"(><image source="set.png"/>)", R"(<tileset firstgid="1" tilewidth="8" tileheight="8"/>)",
         "two tile sets overlap"},
        {"1,1,1,1", R"(><image source="set.png" width="4" height="16"/>)", "", "holds no whole tile"},
        {"1,2,0,5", R"(><image source="set.png" width="16" height="8"/>)", "", "shows tile 5"},
    };
    for (const auto& [cells, setHead, otherSets, message] : kCases) {
        EXPECT_THAT(
            [&] {
                loadMap("<data encoding='csv'>" + cells + "</data>", R"(width="2" height="2")", setHead, otherSets);
            },
            ThrowsMessage<FileError>(AllOf(HasSubstr("a.tmx"), HasSubstr(message))))
            << cells << " " << setHead << " " << otherSets;
    }
    // Without a count, the picture's size says how many tiles there are, and two sets may meet without a gap.
    const auto counts = [&](const std::string& cells, const std::string& setHead) {
        // Loads the map and returns the count of each set in order. A picture of 16 by 16 gives 2
        // * 2 = 4 tiles. With no size either, the count stays 0, yet tile 8 is accepted because
        // the next set starts at 9.
        std::vector<int> found;
        for (const auto& set :
             loadMap("<data encoding='csv'>" + cells + "</data>", R"(width="2" height="2")", setHead, kTwoSets)
                 .tileSets)
            found.push_back(set.tileCount);
        return found;
    };
    EXPECT_THAT(counts("1,4,0,9", R"(><image source="set.png" width="16" height="16"/>)"), ElementsAre(4, 2));
    // A set that gives neither holds what lies below the next.
    EXPECT_THAT(counts("1,8,0,10", R"(><image source="set.png"/>)"), ElementsAre(0, 2));
}

TEST_F(FormatsTest, TheConfigurationTakesItsTextsFromPropertyLists) {
    pack.write("a.plist", R"(<plist><dict><key>data</key><dict>
        <key>E1</key> <string>Salt &amp; 盐</string> <key>n</key> <integer>4</integer></dict></dict></plist>)");
    pack.write("b.plist", "<plist><dict><key>E1</key></dict></plist>");
    configuration::load("a.plist");
    // A key without a value makes this list bad. It must be recorded as missed and leave the texts
    // of the first list in place.
    configuration::load("b.plist");
    EXPECT_EQ(configuration::get("E1"), "Salt & 盐");
    EXPECT_EQ(configuration::get("n"), "4");
    EXPECT_EQ(configuration::get("absent"), "");
    EXPECT_THAT(assets::missed(), ElementsAre("b.plist"));
    // The texts outlive the test, so they are cleared for whichever comes next.
    configuration::clear();
}

}  // namespace
