#include <random>

#include <gmock/gmock.h>

#include "engine/platform/renderer.h"
#include "engine/platform/view.h"

using namespace engine;

namespace {

constexpr PixelRect kScreen{0, 0, 72, 40};

/// Frames of random pictures, placed, enlarged, mirrored, tinted, faded and cut at random, with a few of the kinds
/// that only SDL draws among them.
class RandomFrames {
public:
    explicit RandomFrames(unsigned seed) : random_(seed) {
        for (int kind = 0; kind < 3; ++kind) pictures_.push_back(picture(kind));
    }

    Canvas next() {
        Canvas canvas(kScreen);
        // What lies below differs from pixel to pixel, in its alpha too.
        canvas.stamp(std::make_shared<Texture>(noise(kScreen.width, kScreen.height, 2)), {0, 0}, {});
        for (int i = 0; i < 40; ++i) add(canvas);
        return canvas;
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    /// Kind 0 is opaque; kind 1 is clear, solid or in between at random; kind 2 any alpha at all.
    Image noise(int width, int height, int kind) {
        Image image = Image::blank(width, height);
        for (uint32_t& pixel : image.pixels) {
            const int clearOrSolid = between(0, 2);
            const uint32_t alpha = kind == 0                        ? 255
                                   : kind == 2 || clearOrSolid == 2 ? between(0, 255)
                                                                    : clearOrSolid * 255;
            pixel = alpha << 24 | (static_cast<uint32_t>(between(0, 0xffffff)));
        }
        return image;
    }

    std::shared_ptr<Texture> picture(int kind) {
        return std::make_shared<Texture>(noise(between(3, 9), between(3, 9), kind));
    }

    void add(Canvas& canvas) {
        const bool cut = between(0, 3) == 0;
        canvas.setClip(cut ? PixelRect{between(0, 30), between(0, 20), between(5, 50), between(5, 30)} : kScreen);
        const Color color = between(0, 1)
                                ? kWhite
                                : Color{static_cast<uint8_t>(between(0, 255)), static_cast<uint8_t>(between(0, 255)),
                                        static_cast<uint8_t>(between(0, 255))};
        const Paint paint{color, between(0, 1) ? kOpaque : between(0, 255)};
        switch (between(0, 19)) {
            case 0: return canvas.fill(paint);
            case 1: return canvas.shake({3, 2, 2.5f, static_cast<unsigned>(between(0, 99))});
            default: break;
        }
        const std::shared_ptr<Texture>& texture = pictures_[between(0, 2)];
        const PixelRect whole = Canvas::snap(Rect::of(texture->size()));
        const int x = between(0, whole.width - 1), y = between(0, whole.height - 1);
        const Rect source = PixelRect{x, y, between(1, whole.width - x), between(1, whole.height - y)}.toRect();
        // Mostly as large or twice as large; sometimes much larger, reduced, uneven or turned.
        const float scales[] = {1, 1, 1, 2, 2, 2, 3, 0.5f, 1.5f, 2.7f, 0.8f, 17};
        const float across = scales[between(0, 11)], down = between(0, 3) ? across : scales[between(0, 11)];
        const float mirrorX = between(0, 3) ? 1 : -1, mirrorY = between(0, 3) ? 1 : -1;
        Transform transform{{across * mirrorX, 0},
                            {0, -down * mirrorY},
                            {static_cast<float>(between(-10, 70)), static_cast<float>(between(-10, 50))}};
        if (between(0, 14) == 0) transform = transform * Transform{{0, 1}, {-1, 0}, {}};
        canvas.draw(texture, source, transform, {0, 0, source.width, source.height}, paint);
    }

    std::minstd_rand random_;
    std::vector<std::shared_ptr<Texture>> pictures_;
};

TEST(CpuDrawing, GivesEveryPixelTheValueThatSdlGivesIt) {
    const Size size{static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
    const auto direct = View::offscreen(size);
    const auto throughSdl = View::offscreen(size, true);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomFrames frames(seed);
        const Canvas frame = frames.next();
        const Image mine = direct->capture(frame), sdl = throughSdl->capture(frame);
        ASSERT_EQ(mine.pixels.size(), sdl.pixels.size());
        for (size_t pixel = 0; pixel < mine.pixels.size(); ++pixel) {
            ASSERT_EQ(mine.pixels[pixel], sdl.pixels[pixel])
                << "seed " << seed << ", at " << pixel % kScreen.width << ", " << pixel / kScreen.width;
        }
    }
}

TEST(CpuDrawing, AShakeShowsTheSameWhateverWasShakenBefore) {
    const Size size{static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
    for (const bool allThroughSdl : {false, true}) {
        const auto used = View::offscreen(size, allThroughSdl);
        for (unsigned seed = 1; seed <= 40; ++seed) {
            RandomFrames frames(seed);
            const Canvas before = frames.next(), frame = frames.next();
            used->capture(before);
            EXPECT_EQ(used->capture(frame).pixels, View::offscreen(size, allThroughSdl)->capture(frame).pixels)
                << "seed " << seed << (allThroughSdl ? ", all through SDL" : "");
        }
    }
}

TEST(CpuDrawing, ShakesEachPixelAsSdlDoes) {
    // A picture whose pixels all differ, so that each shows where it came from.
    constexpr PixelRect kWhole{0, 0, 800, 480};
    Image coded = Image::blank(kWhole.width, kWhole.height);
    for (int y = 0; y < kWhole.height; ++y) {
        for (int x = 0; x < kWhole.width; ++x) coded.at(x, y) = 0xff000000 | y << 12 | x;
    }
    const auto picture = std::make_shared<Texture>(coded);
    const Size size{static_cast<float>(kWhole.width), static_cast<float>(kWhole.height)};
    const auto direct = View::offscreen(size);
    const auto throughSdl = View::offscreen(size, true);
    struct Case {
        PixelRect clip;
        GridShake shake;
    };
    // As in a battle, and over a part of the screen, with cells drawn out of shape.
    const Case cases[] = {{kWhole, {10, 10, 5, 1}},          {kWhole, {10, 10, 5, 2}},
                          {kWhole, {10, 10, 5, 3}},          {kWhole, {10, 10, 5.5f, 4}},
                          {{13, 7, 611, 333}, {7, 3, 9, 5}}, {{0, 100, 800, 50}, {12, 2, 1, 6}}};
    for (const auto& [clip, shake] : cases) {
        Canvas frame(kWhole);
        frame.stamp(picture, {0, 0}, {});
        frame.setClip(clip);
        frame.shake(shake);
        EXPECT_EQ(direct->capture(frame).pixels, throughSdl->capture(frame).pixels) << "seed " << shake.seed;
    }
}

TEST(CpuDrawing, KeepsWhatLiesUnderAShakeAndDrawsOnlyWhatChanged) {
    Renderer kept = Renderer::software();
    DamageGrid damage;
    std::minstd_rand random(3);
    const auto noise = [&](int width, int height) {
        Image image = Image::blank(width, height);
        for (uint32_t& pixel : image.pixels) pixel = 0xff000000 | (random() & 0xffffff);
        return std::make_shared<Texture>(std::move(image));
    };
    const auto ground = noise(kScreen.width, kScreen.height), walker = noise(7, 5), panel = noise(20, 6);
    for (unsigned step = 1; step <= 12; ++step) {
        Canvas frame(kScreen);
        frame.stamp(ground, {0, 0}, {});
        // Something under the shake moves now and then, and something over it stays.
        frame.stamp(walker, {static_cast<float>(step / 3 * 9), 11}, {});
        frame.shake({3, 2, 2.5f, step});
        frame.stamp(panel, {40, 30}, {kWhite, 160});
        damage.update(frame, kScreen);
        kept.render(frame, kScreen, &damage);
        Renderer fresh = Renderer::software();
        fresh.render(frame, kScreen);
        EXPECT_EQ(kept.read().pixels, fresh.read().pixels) << "step " << step;
    }
}

TEST(CpuDrawing, HoldsAPictureShownSmallerOrTurnedOnceAndAPieceOfItBesideIt) {
    constexpr int kWidth = 12, kHeight = 10;
    constexpr size_t kPixelBytes = 4, kWholeBytes = kWidth * kHeight * kPixelBytes;
    std::minstd_rand random(5);
    const Transform halved{{0.5f, 0}, {0, -0.5f}, {10, 30}};
    struct Case {
        const char* what;
        PixelRect source;
        Transform transform;
        size_t held;
    };
    // SDL reduces or turns a piece by itself, so the piece gets a copy of its own; the whole picture has no need of
    // one, and moves to SDL.
    const Case cases[] = {
        {"whole, reduced", {0, 0, kWidth, kHeight}, halved, kWholeBytes},
        {"whole, turned",
         {0, 0, kWidth, kHeight},
         Transform{{1, 0}, {0, -1}, {30, 5}} * Transform{{0, 1}, {-1, 0}, {}},
         kWholeBytes},
        {"a piece, reduced", {2, 1, 8, 6}, halved, kWholeBytes + 8 * 6 * kPixelBytes},
    };
    for (const auto& [what, source, transform, held] : cases) {
        Image image = Image::blank(kWidth, kHeight);
        for (uint32_t& pixel : image.pixels) pixel = 0xff000000 | (random() & 0xffffff);
        // SDL, drawing all, would move the pixels of the picture it shares with the processor: it gets a twin.
        const auto picture = std::make_shared<Texture>(image), twin = std::make_shared<Texture>(image);
        Renderer direct = Renderer::software();
        Renderer throughSdl = Renderer::software(true);
        const auto draw = [&](const auto& show) {
            Canvas mine(kScreen), sdl(kScreen);
            show(mine, picture);
            show(sdl, twin);
            direct.render(mine, kScreen);
            throughSdl.render(sdl, kScreen);
            EXPECT_EQ(direct.read().pixels, throughSdl.read().pixels) << what;
        };
        draw([&](Canvas& frame, const std::shared_ptr<Texture>& shown) {
            frame.draw(shown, source.toRect(), transform,
                       {0, 0, static_cast<float>(source.width), static_cast<float>(source.height)}, {kWhite});
        });
        EXPECT_EQ(picture->bytesHeld(), held) << what;
        // Then at its own size, as a portrait that grows back, drawn from wherever its pixels went.
        draw([](Canvas& frame, const std::shared_ptr<Texture>& shown) { frame.stamp(shown, {40, 20}, {kWhite}); });
    }
}

}  // namespace
