/*
 * Bakes small art sources, given as strings, and compares the pixels that come out with the
 * picture expected. drawAll writes the sources and a five-tone palette into a temporary folder,
 * loads a Gallery from it and draws what it selects; tones then turns an image into rows of
 * digits, so an expectation can be read as a picture in the test itself. The mistakes take the
 * same path and are judged by the message of the exception. The atlas test packs the drawn images
 * on one page and rebuilds them from it.
 */
#include "art/gallery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/output/atlas.h"
#include "support/paths.h"

namespace bake {
namespace {

using Sources = std::map<std::string, std::string>;

/// Tone n of "ink" is as red as n + 1, so a picture can be read back as digits.
constexpr const char* kPalette = "ink #010000 #020000 #030000 #040000 #050000";

// The palette is written before the sources and the gallery reads both from disk, so the folder
// must be filled before the Gallery is made. It is declared first and therefore outlives the
// gallery.
std::vector<Image> drawAll(const Sources& sources) {
    const support::TempDir folder;
    folder.write("art/palette.txt", kPalette);
    for (const auto& [name, text] : sources) folder.write("art/" + name, text);
    const Gallery gallery(folder.path());
    return gallery.draw(gallery.select([](const Output&) { return true; }));
}

// A space goes in at x 0 of each row after the first, which relies on forEachPixel going along the
// rows. A pixel with zero alpha becomes a dot. Any other becomes its red value less one, so red 3
// reads as 2; green and blue are not looked at.
std::string tones(const Image& image) {
    std::string text;
    forEachPixel({0, 0, image.width(), image.height()}, [&](int x, int y) {
        if (x == 0 && y > 0) text += ' ';
        text += image.at(x, y).a == 0 ? '.' : static_cast<char>('0' + image.at(x, y).r - 1);
    });
    return text;
}

std::string picture(const std::string& drawing) {
    return "picture \"a.png\", 4, 4 {\n" + drawing + "\n}\n";
}

TEST(Gallery, DrawsWhatTheSourceSays) {
    // Rows read from the top. In the loop case, i = 0 draws tone 0, 1 is skipped, 2 draws tone 4
    // and 3 breaks, which leaves "0.4." in the first row. In the last case "dot 0" takes y = 0 + 1
    // from its default, "blot 3" has y and tone bound beforehand, and the spread record replaces
    // the bound tone 1 with 4 at x 2.
    const std::pair<std::string, std::string> cases[] = {
        {"rect 0, 0, 3, 3, ink", "332. 321. 211. ...."},
        // The light stays in the upper left of the picture.
        {"mirror 2: rect 0, 0, 3, 3, ink", ".332 .321 .211 ...."},
        {"outline: rect 1, 1, 2, 1, ink.4", ".22. 2442 .22. ...."},
        {"line 0, 0, 3, 3, ink.1; erase: pixel 1, 1, ink", "1... .... ..1. ...1"},
        {"rect 0, 0, 2, 1, ink.0; clip: polygon 1, 0, 4, 0, 4, 4, 1, 4, ink.4", "04.. .... .... ...."},
        // Light bleeds past its shapes, and is hottest inside them.
        {"glow [ink.0, ink.2, ink.4], 1: rect 0, 0, 3, 3, ink", "2420 4440 2420 000."},
        {"glow [ink.4], 1, heat=0: fill ink", ".... .... .... ...."},
        // Ripples open no gap at the edge of the picture.
        {"ripple 9: rect 0, 1, 4, 2, ink.3", ".... 3333 3333 ...."},
        {"move 1, 0: enlarge 2: pixel 0, 1, ink.3", ".... .... .33. .33."},
        {"pixels 1, 1, ink, abc=ink\n|a.c\n|40", ".... .1.3 .40. ...."},
        {"for i in 0..9 {\n if i == 1: continue\n else if i > 2: break\n pixel i, 0, ink[i * 2] }",
         "0.4. .... .... ...."},
        {"def dot(x, y=x + 1, tone=0): pixel x, y, ink[tone]\nlet blot = with(dot, tone=1, y=3)\n"
         "dot 0; blot 3; blot ...record(x=2, tone=4)",
         ".... 0... .... ..41"},
    };
    for (const auto& [drawing, expected] : cases) {
        EXPECT_EQ(tones(drawAll({{"a.art", picture(drawing)}}).at(0)), expected) << drawing;
    }
}

// The body is passed through dot into a frame inside a sheet, and must still see the tone of the
// turn that passed it. If the turns shared one variable, the three frames of one pixel could not
// read 0, 1 and 2.
TEST(Gallery, AFrameKeepsTheVariablesOfItsTurnOfTheLoop) {
    const auto images = drawAll({{"a.art", R"(
        def dot(name, body): sheet "dots": frame name, 1, 1: body
        for tone in 0..2: dot "dot{tone:2}": fill ink[tone])"}});
    // Stops on a wrong count, because the next line indexes without a check.
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(tones(images[0]) + tones(images[1]) + tones(images[2]), "012");
}

TEST(Gallery, FoldersHaveNamesOfTheirOwn) {
    const auto images = drawAll({{"one/a.art", picture("pixel 0, 0, hue; pixel 1, 0, two.hue; pixel 2, 0, shared")},
                                 {"one/z.art", "let hue = ink.1"},
                                 {"two/a.art", "let hue = ink.2"},
                                 {"top.art", "let shared = ink.3"}});
    EXPECT_EQ(tones(images.at(0)), "123. .... .... ....");
}

// The 32 pictures have one body that does not use i, so they may differ only if noise or random
// numbers depend on the picture's name or on what was drawn before it. Drawing everything a second
// time also shows that nothing carries over from one run to the next.
TEST(Gallery, TheSameSourceGivesTheSamePixelsOnEveryThread) {
    const Sources sources{{"a.art", R"(for i in 1..32: picture "{i}.png", 32, 32 {
        fill field(fn(x, y) => noise(x / 4, y / 4) + rand(0.2), ink)
        for spark in 1..20: circle rand(32), rand(32), 2, ink
        text 0, 0, "Aa", ink.4
    })"}};
    const auto images = drawAll(sources);
    EXPECT_TRUE(images == drawAll(sources));
    EXPECT_TRUE(images == std::vector(images.size(), images[0]));
}

TEST(Gallery, AMistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n// A comment\n" + picture("fill inc"), "a.art:4: nothing is called \"inc\""},
        {picture("rect 0, 0 4, 4, ink"), "a.art:2: expected a comma or the end of the line, found \"4\""},
        {picture("rect 0, 0, 4, 4"), "a.art:2: rect needs \"paint\""},
        {picture("fill ink, colour=ink"), "a.art:2: fill has no parameter \"colour\""},
        {picture("pixel ink, 0, ink"), "a.art:2: expected a number, found a ramp"},
        {picture("pixels 0, 0\n|.q"), "a.art:2: no colour is given for \"q\""},
        {picture("paste \"a.png\""), "a.art:2: procedures call each other without end"},
        {"def half(x) => x / 0\n" + picture("pixel half(1), 0, ink"), "a.art:1: division by zero\n  from "},
        {picture("") + picture(""), "a.art:4: \"a.png\" is declared twice"},
        {"let a = 1\nlet a = 2", "a.art:2: \"a\" is already defined"},
        {"let a = b\nlet b = a", "a.art:2: a name is defined by itself"},
        {"def open {\nfill ink", "a.art:1: this block does not end"},
        {"fill ink", "a.art:1: drawing belongs inside a frame or a picture"},
    };
    for (const auto& [source, message] : cases) {
        const Sources sources{{"a.art", source}};
        EXPECT_THAT([&] { drawAll(sources); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST(Atlas, TrimsFramesSharesLikeOnesAndGivesEachBackWhole) {
    const auto images = drawAll({{"a.art", R"(sheet "s" {
        for i in 0..19: frame "a{i}", 24, 24: ellipse 12, 9, 1 + i / 2, 9 - i / 3, ink
        for i in 0..1: frame "b{i}", 24, 24: rect 5 * i, 3, 4, 4, ink
        frame "empty", 8, 8: fill none
    })"}});
    const Atlas atlas = packAtlas(images);
    for (size_t i = 0; i < images.size(); ++i) {
        const auto [kept, place] = atlas.entries[i];
        // The frame starts at its full size and gets only the trimmed piece, drawn at the corner
        // kept gives. A wrong offset or a lost margin shows up in the digits, and the frame filled
        // with none covers a piece without any visible pixel.
        Image restored(images[i].width(), images[i].height());
        restored.draw(atlas.page.cropped(place), kept.x, kept.y);
        EXPECT_EQ(tones(restored), tones(images[i])) << i;
    }
    // Entries 20 and 21 are b0 and b1, after the twenty frames a0 to a19. They hold the same 4 by
    // 4 square, 5 columns apart, so they are alike once trimmed and must lie at one place on the
    // page.
    const Box shared = atlas.entries[20].onPage;
    EXPECT_EQ(std::pair(shared.x, shared.y), std::pair(atlas.entries[21].onPage.x, atlas.entries[21].onPage.y));
    // Grown by one pixel on each side, the place reads as 6 by 6. Its outer rows and columns
    // repeat their neighbours: the page carries a border of copied edge pixels round the piece.
    EXPECT_EQ(tones(atlas.page.cropped(grown(shared, 1))), "333322 333322 332211 332211 221111 221111");
}

}  // namespace
}  // namespace bake
