#pragma once

#include <vector>

#include "picture/image.h"

namespace bake {

/// Many images on one page, without their clear borders. Those that are alike share a place.
struct Atlas {
    struct Entry {
        /// The part of the image that was kept.
        Box kept;
        Box onPage;
    };

    Image page;
    /// In the order of the images.
    std::vector<Entry> entries;
};

Atlas packAtlas(const std::vector<Image>& images);

}  // namespace bake
