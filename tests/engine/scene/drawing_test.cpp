/*
 * Checks by pixel colours what the engine draws, and how long its caches hold pictures and frame
 * lists. Assets are written to a temporary folder, nodes go to the fixture's layer or to a new
 * scene, and colours are read back through director.capture(), whose rows count down from the top
 * while node positions count up from the bottom. Where a test deletes the files before showing a
 * sprite, the right colours can come only from memory. Once a test has replaced the scene, it
 * places further sprites in a new one, not in layer.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "engine/io/assets.h"
#include "engine/scene/caches.h"
#include "engine/scene/sprite.h"
#include "engine/scene/tile_map.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

using namespace engine;
using support::wait;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// A pack whose one picture, "p.png", is red and green above blue and white.
class DrawingTest : public support::EngineFixture {
protected:
    DrawingTest() {
        assets::setRoot(pack.path());
        // Pixels are 0xAARRGGBB with the top row first, so 0xffff0000 is the opaque red at the top
        // left.
        Image{2, 2, {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff}}.savePng(pack.path() / "p.png");
    }

    /// The colours at the corners of a square around the point: top left, top right, bottom left, bottom right.
    std::array<Color, 4> around(int x, int y, int reach = 5) {
        const Image screen = director.capture();
        // On a screen 480 high, y = 100 is row 380.
        const int row = screen.height - y;
        return {screen.colorAt(x - reach, row - reach), screen.colorAt(x + reach, row - reach),
                screen.colorAt(x - reach, row + reach), screen.colorAt(x + reach, row + reach)};
    }

    // Each pixel of the picture becomes a block of 10 by 10, so the default reach of 5 in around()
    // lands in the middle of each block.
    Sprite* addPicture() { return layer->add(Sprite::fromFile("p.png"), {.at = Point{100, 100}, .scale = 10}); }

    /// "q.plist", whose one frame "q1.png" is the whole of "q.png", a copy of "p.png".
    void addSheetFile() {
        // The list names no picture: its frames are cut from the one that shares its name, q.png
        // for q.plist. The copy keeps the sheet's picture apart from p.png.
        std::filesystem::copy_file(pack.path() / "p.png", pack.path() / "q.png");
        pack.write("q.plist", R"(<plist><dict><key>frames</key><dict>
            <key>q1.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict></dict></dict></plist>)");
    }

    /// Steps, as frames come in real time, until what is decoded ahead is in.
    static void waitForDecoding() {
        // The limit, at least 10 seconds of sleep, turns decoding that never ends into a failed
        // expectation instead of a hang.
        for (int frame = 0; frame < 5000 && textureCache::isLoading(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            wait();
        }
        EXPECT_FALSE(textureCache::isLoading());
    }

    void showAlone(const Ref<Sprite>& sprite) {
        const auto scene = Scene::create();
        scene->add(sprite, {.at = Point{100, 100}, .scale = 10});
        director.replaceScene(scene);
        wait();
    }

    support::TempDir pack;
};

// The changes add up on one sprite. The turn is clockwise, so the white at the bottom left moves
// to the top left. The tint multiplies the channels: white and red come out red, green and blue
// black.
TEST_F(DrawingTest, SpritesAreMirroredTurnedAndTinted) {
    Sprite* sprite = addPicture();
    EXPECT_EQ(around(100, 100), (std::array{kRed, kGreen, kBlue, kWhite}));
    sprite->setFlippedX(true);
    EXPECT_EQ(around(100, 100), (std::array{kGreen, kRed, kWhite, kBlue}));
    sprite->setRotation(90);
    EXPECT_EQ(around(100, 100), (std::array{kWhite, kGreen, kBlue, kRed}));
    sprite->setColor(kRed);
    EXPECT_EQ(around(100, 100), (std::array{kRed, kBlack, kBlack, kRed}));
}

// The rotated frame, 2 by 1 when upright, takes up one column of the sheet, red above blue. Turned
// back it reads red, blue from left to right, and the offset of 0.5 lifts it into the upper row of
// its 2 by 2 source. The second frame reaches past the picture and is reported by name.
TEST_F(DrawingTest, FrameListsUndoTrimmingAndTurning) {
    pack.write("p.plist", R"(<plist><dict><key>frames</key><dict>
        <key>p.png</key><dict><key>frame</key><string>{{0,0},{2,1}}</string><key>rotated</key><true/>
            <key>offset</key><string>{0,0.5}</string><key>sourceSize</key><string>{2,2}</string></dict>
        <key>outside</key><dict><key>textureRect</key><string>{{1,1},{2,2}}</string></dict>
        </dict></dict></plist>)");
    frameCache::addSheet("p.plist");
    layer->add(Sprite::fromFrame("p.png"), {.at = Point{100, 100}, .scale = 10});
    EXPECT_EQ(around(100, 100), (std::array{kRed, kBlue, kBlack, kBlack}));
    EXPECT_THAT(assets::missed(), UnorderedElementsAre("outside"));
}

TEST_F(DrawingTest, AFrameListGoesWithTheScenesThatShowedItAndComesBackWhenAskedFor) {
    pack.write("p.plist", R"(<plist><dict><key>frames</key><dict>
        <key>p.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict></dict></dict></plist>)");
    frameCache::addSheet("p.plist");
    layer->add(Sprite::fromFrame("p.png"));
    std::weak_ptr<Texture> picture = frameCache::get("p.png").texture;
    const auto showInNewScene = [&] {
        const auto scene = Scene::create();
        scene->add(Sprite::fromFrame("p.png"), {.at = Point{100, 100}, .scale = 10});
        director.replaceScene(scene);
        wait();
    };

    director.replaceScene(Scene::create());
    // Gives the old scene time to go and its texture time to be dropped. The frame's name stays
    // known, so asking for it again loads the picture afresh.
    wait(0.1f);
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(frameCache::has("p.png"));
    showInNewScene();
    EXPECT_EQ(around(100, 100), (std::array{kRed, kGreen, kBlue, kWhite}));
    picture = frameCache::get("p.png").texture;
    // A pushed scene keeps the one below it on the stack, so the texture shown there must survive
    // the same wait.
    director.pushScene(Scene::create());
    wait(0.1f);
    EXPECT_FALSE(picture.expired());
    EXPECT_THAT(assets::missed(), testing::IsEmpty());
}

// No list has been added, so the frame is unknown. That failure must not be held against the file
// of the same name.
TEST_F(DrawingTest, AMissingFrameLeavesTheFileOfThatNameAlone) {
    layer->add(Sprite::fromFrame("p.png"));
    layer->add(Sprite::fromFile("p.png"), {.at = Point{100, 100}, .scale = 10});
    EXPECT_EQ(around(100, 100), (std::array{kRed, kGreen, kBlue, kWhite}));
}

TEST_F(DrawingTest, AnAsynchronousLoadCallsBackOnTheMainThreadAndKeepsThePicture) {
    std::vector<std::thread::id> callers;
    textureCache::loadAsync("p.png", [&] { callers.push_back(std::this_thread::get_id()); });
    // The callback must not run inside loadAsync(); it comes when a frame is stepped.
    EXPECT_TRUE(callers.empty());
    wait();
    EXPECT_THAT(callers, ElementsAre(std::this_thread::get_id()));
    std::filesystem::remove(pack.path() / "p.png");
    addPicture();
    EXPECT_EQ(around(100, 100), (std::array{kRed, kGreen, kBlue, kWhite}));
}

TEST_F(DrawingTest, APreloadedPictureIsKeptForGoodAndAPreloadedSheetGoesWithTheScenes) {
    addSheetFile();
    pack.write("bad.png", "rubbish");
    textureCache::preload("p.png");
    textureCache::preload("bad.png");
    frameCache::preloadSheet("q.plist");
    // The list counts as present only once its picture has been decoded.
    EXPECT_FALSE(frameCache::hasSheet("q.plist"));
    waitForDecoding();
    EXPECT_TRUE(frameCache::hasSheet("q.plist"));
    EXPECT_THAT(assets::missed(), ElementsAre("bad.png"));
    for (const char* file : {"p.png", "q.png"}) std::filesystem::remove(pack.path() / file);

    director.replaceScene(Scene::create());
    wait(0.1f);
    EXPECT_FALSE(frameCache::hasSheet("q.plist"));
    showAlone(Sprite::fromFile("p.png"));
    EXPECT_EQ(around(100, 100), (std::array{kRed, kGreen, kBlue, kWhite}));
    // A file that failed once is not tried again: nothing starts to load and its name is not
    // reported twice.
    textureCache::preload("bad.png");
    EXPECT_FALSE(textureCache::isLoading());
    EXPECT_THAT(assets::missed(), ElementsAre("bad.png"));
}

TEST_F(DrawingTest, ASheetAskedForWhileItsPictureIsDecodedAheadWaitsForIt) {
    addSheetFile();
    frameCache::preloadSheet("q.plist");
    // The frame must be usable straight away, before waitForDecoding(), and the preload that is
    // still under way must not end up as a reported failure.
    frameCache::addSheet("q.plist");
    showAlone(Sprite::fromFrame("q1.png"));
    EXPECT_EQ(around(100, 100), (std::array{kRed, kGreen, kBlue, kWhite}));
    waitForDecoding();
    EXPECT_THAT(assets::missed(), testing::IsEmpty());
}

TEST_F(DrawingTest, APreparedPictureIsHeldUntilItIsAskedForOrTheScenesChange) {
    std::filesystem::copy_file(pack.path() / "p.png", pack.path() / "q.png");
    textureCache::prepare("p.png");
    textureCache::prepare("q.png");
    // Prepared pictures do not count as loading, so waitForDecoding() would return at once. The
    // loop below gives them 500 frames and at least a second instead.
    EXPECT_FALSE(textureCache::isLoading());
    for (int frame = 0; frame < 500; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        wait();
    }
    for (const char* file : {"p.png", "q.png"}) std::filesystem::remove(pack.path() / file);
    addPicture();
    EXPECT_EQ(around(100, 100), (std::array{kRed, kGreen, kBlue, kWhite}));

    // Nothing has asked for q.png yet, so the change of scene drops it, and with its file deleted
    // it is reported as missing.
    director.replaceScene(Scene::create());
    wait(0.1f);
    showAlone(Sprite::fromFile("q.png"));
    EXPECT_THAT(assets::missed(), ElementsAre("q.png"));
}

TEST_F(DrawingTest, ABitmapFontReadsAsFontToolsWriteIt) {
    pack.write("fonts/f.fnt",
               "info face=\"Sans\" size=4 bold=0 padding=0,0,0,0 spacing=1,1\r\n"
               "common lineHeight=4 base=3 scaleW=4 scaleH=4 pages=1 packed=0\r\n"
               "page id=0 file=\"f.png\"\r\nchars count=1\r\n"
               "char id=65   x=0     y=0     width=4     height=4     xoffset=0     yoffset=0     xadvance=5     "
               "page=0  chnl=15\r\nkernings count=0\r\n");
    Image{4, 4, std::vector<uint32_t>(16, 0xffffffff)}.savePng(pack.path() / "fonts/f.png");
    const Text* text = layer->add(Text::bitmap("AA", "fonts/f.fnt"), {.at = Point{100, 100}, .scale = 10});
    // Two advances of 5 by a line height of 4, before scaling. The last advance counts in full, so
    // the scaled text spans x = 50 to 150.
    EXPECT_EQ(text->size(), (Size{10, 4}));
    const Image screen = director.capture();
    // Two glyphs 40 wide, 10 apart, centred on x = 100.
    EXPECT_EQ(screen.colorAt(70, 380), kWhite);
    EXPECT_EQ(screen.colorAt(95, 380), kBlack);
    EXPECT_EQ(screen.colorAt(120, 380), kWhite);
}

TEST_F(DrawingTest, ASlicedSpriteKeepsItsCorners) {
    // The sprite covers columns 90 to 109 and rows 370 to 389. The insets of 1 use up the whole 2
    // by 2 picture, so the corners stay one pixel large and the inside is expected in the white of
    // the bottom right pixel.
    layer->add(SlicedSprite::fromFile("p.png", {1, 1, 1, 1}, {20, 20}), {.at = Point{100, 100}});
    const Image screen = director.capture();
    EXPECT_EQ(screen.colorAt(90, 370), kRed);
    EXPECT_EQ(screen.colorAt(109, 370), kGreen);
    EXPECT_EQ(screen.colorAt(90, 389), kBlue);
    EXPECT_EQ(screen.colorAt(91, 371), kWhite);
}

TEST_F(DrawingTest, AMapDrawsItsCellsFromTheTopLeftAndAShakeMovesThem) {
    pack.write("m.tmx", R"(<map width="2" height="2" tilewidth="1" tileheight="1">
        <tileset firstgid="1" tilewidth="1" tileheight="1"><image source="p.png"/></tileset>
        <layer><data encoding="csv">4,3,99,1</data></layer></map>)");
    GridNode* grid = layer->add(GridNode::create());
    grid->add(TileMap::load("m.tmx"), {.scale = 240});
    // The map's middle is at (240,240). Numbers count from firstgid, so 4 is white, 3 blue and 1
    // red, while 99 lies outside the set and leaves its cell black.
    EXPECT_EQ(around(240, 240), (std::array{kWhite, kBlue, kBlack, kRed}));

    const Image flat = director.capture();
    grid->run(act::shakyGrid(1, 10, 10, 5));
    wait(0.5f);
    EXPECT_NE(director.capture().pixels, flat.pixels);
    // Samples are taken 20 pixels from the middle instead of 5, to stay clear of the shaken
    // borders between the cells.
    EXPECT_EQ(around(240, 240, 20), (std::array{kWhite, kBlue, kBlack, kRed}));
    wait(0.6f);
    EXPECT_EQ(director.capture().pixels, flat.pixels);
}

TEST_F(DrawingTest, TheDesignIsStretchedOrGetsBands) {
    layer->add(Sprite::fromFile("p.png"), {.at = Point{400, 240}, .scale = 1000});
    director.setView(View::offscreen({400, 400}));
    director.view()->setDesignResolution(support::kScreen, ResolutionPolicy::ShowAll);
    // The design of 800 by 480 fits into 400 by 400 at half size, 400 by 240. The other 160 rows
    // become bands of 80, so row 80 is the first with content.
    EXPECT_EQ(director.capture().colorAt(0, 79), kBlack);
    EXPECT_EQ(director.capture().colorAt(0, 80), kRed);
    director.view()->setDesignResolution(support::kScreen, ResolutionPolicy::Stretch);
    EXPECT_EQ(director.capture().colorAt(0, 0), kRed);
}

TEST_F(DrawingTest, AFrameIsDrawnOnlyWhenSomethingVisibleChanged) {
    Sprite* sprite = addPicture();
    Sprite* hidden = addPicture();
    hidden->setVisible(false);
    hidden->run(act::moveBy(1, {50, 0}));
    EXPECT_TRUE(director.draw());
    wait(0.5f);
    // The hidden sprite has been moving for half a second, which must not cause a new frame.
    EXPECT_FALSE(director.draw());
    sprite->setPosition({101, 100});
    EXPECT_TRUE(director.draw());
}

TEST_F(DrawingTest, WhatIsMissingOrDamagedIsNamedOnceAndLeftBlank) {
    for (const char* name : {"bad.png", "bad.plist", "bad.ttf", "bad.fnt"}) pack.write(name, "rubbish");
    int loads = 0;
    testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 2; ++attempt) {
        frameCache::addSheet("bad.plist");
        layer->add(Sprite::fromFile("bad.png"));
        layer->add(Sprite::fromFrame("frame"));
        layer->add(Text::create("text", "bad.ttf", 20));
        layer->add(Text::bitmap("text", "bad.fnt"));
        audio::playEffect("absent.ogg");
        textureCache::loadAsync("absent.png", [&] { ++loads; });
    }
    EXPECT_EQ(loads, 0);
    wait();
    // One line for each of the seven names, though each was asked for twice. The output is
    // collected after wait(), so the asynchronous load is covered too.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 7);
    EXPECT_EQ(loads, 2);
    EXPECT_THAT(assets::missed(), UnorderedElementsAre("bad.plist", "bad.png", "frame", "bad.ttf", "bad.fnt",
                                                       "absent.ogg", "absent.png"));
    EXPECT_THAT(director.capture().pixels, testing::Each(0xff000000));
}

}  // namespace
