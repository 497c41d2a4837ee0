/*
 * Builds PNG and JPEG bytes in memory, writes them to a temporary folder and checks that a picture
 * is judged by the size its header states. The builders stack up: big-endian numbers go into
 * chunks, and chunks into a whole file. The first tests ask Image::load directly; the last goes
 * through the texture cache and a sprite, where a refused picture has to end as a report and a
 * blank instead of an exception.
 */
#include <cstdint>
#include <string>

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/scene/caches.h"
#include "engine/scene/sprite.h"
#include "support/engine_fixture.h"

using namespace engine;
using support::wait;
using testing::HasSubstr;

namespace {

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The checksum covers the type and the data but not the length in front, so those two are joined
// before it is taken.
std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string named = type + data;
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(named.data()), static_cast<uInt>(named.size()));
    return bigEndian(static_cast<uint32_t>(data.size())) + named + bigEndian(static_cast<uint32_t>(sum));
}

/// A black picture of one-bit grey, which takes a few kilobytes of file at any size, but four bytes a pixel decoded.
std::string blackPng(uint32_t width, uint32_t height) {
    constexpr char kBitDepth = 1, kGrey = 0;
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{kBitDepth, kGrey, 0, 0, 0};
    // Each row is one filter byte and then its bits, rounded up to bytes: 8193 pixels take 1 +
    // 1025 bytes.
    const std::string rows(static_cast<size_t>(height) * (1 + (width + 7) / 8), '\0');
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", packed) +
           pngChunk("IEND", "");
}

/// The start of a JPEG file up to its frame header, after a segment and a fill byte as encoders may put them.
std::string jpegHeader(uint16_t width, uint16_t height) {
    const std::string application = std::string("\xff\xe0\x00\x06JFIF", 8);
    // A frame header holds the height before the width, each in two bytes, so substr(2) drops the
    // upper half of the four. The explicit lengths keep the zero bytes, at which a plain literal
    // would end.
    const std::string frame = std::string("\xff\xff\xc0\x00\x0b\x08", 6) + bigEndian(height).substr(2) +
                              bigEndian(width).substr(2) + std::string("\x01\x01\x11\x00", 4);
    return "\xff\xd8" + application + frame;
}

// An empty answer means that the file loaded, and then no expected reason is found in it.
std::string refusal(const std::filesystem::path& file) {
    try {
        Image::load(file);
    } catch (const FileError& error) {
        return error.what();
    }
    return "";
}

TEST(Picture, IsRefusedBeforeDecodingWhenItsHeaderSaysMoreThanThePackCouldNeed) {
    // 5000 x 5000 and 4000 x 4500 keep both sides below the 8192 that loads at the end, so it is
    // their area that is too large.
    const struct {
        std::string content;
        std::string reason;
    } cases[] = {
        {blackPng(16384, 16384), "16384 x 16384 pixels"},
        {blackPng(5000, 5000), "5000 x 5000 pixels"},
        {blackPng(8193, 1), "8193 x 1 pixels"},
        {jpegHeader(9000, 8), "9000 x 8 pixels"},
        {jpegHeader(4000, 4500), "4000 x 4500 pixels"},
        {"\xff\xd8\xff\xda", "no PNG or JPEG header"},
        {"GIF89a", "no PNG or JPEG header"},
    };
    const support::TempDir folder;
    for (const auto& [content, reason] : cases) {
        EXPECT_THAT(refusal(folder.write("p", content)), HasSubstr(reason)) << reason;
    }
    EXPECT_EQ(Image::load(folder.write("p.png", blackPng(8192, 2))).width, 8192);
}

TEST(Picture, IsRefusedWhenTheRendererCouldNotHoldIt) {
    const support::TempDir folder;
    const auto file = folder.write("p.png", blackPng(2048, 2));
    Image::limitToRenderer(1024);
    EXPECT_THAT(refusal(file), HasSubstr("2048 x 2 pixels"));
    // The limit belongs to the class and would outlast this test; 0 lifts it again, as the load
    // below shows.
    Image::limitToRenderer(0);
    EXPECT_EQ(Image::load(file).width, 2048);
}

class OversizedPicture : public support::EngineFixture {
protected:
    OversizedPicture() { assets::setRoot(pack.path()); }

    support::TempDir pack;
};

TEST_F(OversizedPicture, IsNamedOnceAsDamagedAndLeftBlank) {
    pack.write("huge.png", blackPng(16384, 16384));
    int loads = 0;
    testing::internal::CaptureStderr();
    // The callback has to come once even though the load fails, and the sprite and the preload
    // that ask for the same file must not list it again.
    textureCache::loadAsync("huge.png", [&] { ++loads; });
    layer->add(Sprite::fromFile("huge.png"));
    textureCache::preload("huge.png");
    wait();
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("16384 x 16384"));
    EXPECT_THAT(assets::missed(), testing::ElementsAre("huge.png"));
    EXPECT_THAT(director.capture().pixels, testing::Each(0xff000000));
}

}  // namespace
