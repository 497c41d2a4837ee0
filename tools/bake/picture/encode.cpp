/*
 * Compresses an Image to PNG or JPEG in memory through libpng and libjpeg and returns the file's
 * bytes as a string. Both encoders rely on Colour being four consecutive bytes in the order r, g,
 * b, a.
 */
#include "picture/encode.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace bake {
namespace {

constexpr int kJpegQuality = 94;

}  // namespace

std::string encodePng(const Image& image) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(image.width()),
                     .height = static_cast<png_uint_32>(image.height()),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound at first. The write replaces it with the real length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, image.pixels().data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Image& image) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);

    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = sizeof(Colour);
    // The fourth byte of each pixel is skipped as padding. This must be set before
    // jpeg_set_defaults, which picks the file's colour space from it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg.optimize_coding = TRUE;
    // Colour at half resolution would bleed across pixel edges.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        Image row = image.cropped({0, y, image.width(), 1});
        JSAMPROW samples = &row.at(0, 0).r;
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocated this buffer with malloc, and destroying the compressor does not free
    // it. The owner does so once the string is built.
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(bytes, std::free);
    return {bytes, bytes + size};
}

}  // namespace bake
