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
    FormatsTest() { assets::setRoot(pack.path()); }

    TileMapFile loadMap(const std::string& data, const std::string& size = R"(width="2" height="2")") {
        pack.write("sets/set.tsx", R"(<tileset tilewidth="8" tileheight="8"><image source="set.png"/>
            <tile id="1"><properties><property name="TERRAIN" value="20"/><property name="N" value="2x"/></properties>
            </tile></tileset>)");
        pack.write("map/a.tmx", "<map " + size + R"( tilewidth="8" tileheight="8">
            <tileset firstgid="1" source="../sets/set.tsx"/><layer>)" +
                                    data + "</layer></map>");
        return TileMapFile::load("map/a.tmx");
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
        EXPECT_THAT(map.layers.at(0).cells, ElementsAre(1, 2, 0, 3 | TileMapFile::kFlippedX)) << data;
        EXPECT_EQ(map.tileSets.at(0).image, "sets/set.png");
        EXPECT_EQ(map.intProperty(2, "TERRAIN"), 20);
        EXPECT_EQ(map.intProperty(1, "TERRAIN"), std::nullopt);
        EXPECT_EQ(map.intProperty(2, "N"), std::nullopt);
    }
}

TEST_F(FormatsTest, ADamagedMapIsAnErrorThatNamesTheFile) {
    const auto namesTheFile = ThrowsMessage<FileError>(HasSubstr("a.tmx"));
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
    EXPECT_THAT([&] { loadMap("", R"(width="2000000" height="-1")"); }, namesTheFile);
    EXPECT_THAT([&] { TileMapFile::load("absent/a.tmx"); }, namesTheFile);
}

TEST_F(FormatsTest, TheConfigurationTakesItsTextsFromPropertyLists) {
    pack.write("a.plist", R"(<plist><dict><key>data</key><dict>
        <key>E1</key> <string>Salt &amp; 盐</string> <key>n</key> <integer>4</integer></dict></dict></plist>)");
    pack.write("b.plist", "<plist><dict><key>E1</key></dict></plist>");
    configuration::load("a.plist");
    configuration::load("b.plist");
    EXPECT_EQ(configuration::get("E1"), "Salt & 盐");
    EXPECT_EQ(configuration::get("n"), "4");
    EXPECT_EQ(configuration::get("absent"), "");
    EXPECT_THAT(assets::missed(), ElementsAre("b.plist"));
    configuration::clear();
}

}  // namespace
