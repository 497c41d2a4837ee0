#pragma once

#include <string>

#include "picture/image.h"

namespace bake {

/// The bytes of a PNG file.
std::string encodePng(const Image& image);

/// The bytes of a JPEG file, fine enough to keep pixel edges. Alpha is ignored.
std::string encodeJpeg(const Image& image);

}  // namespace bake
