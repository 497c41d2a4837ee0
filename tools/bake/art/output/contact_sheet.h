#pragma once

#include <string>
#include <vector>

#include "art/gallery.h"

namespace bake {

/// The outputs whose name, or whose "sheet/name", begins like one of the patterns: enlarged, labelled and side by side.
Image contactSheet(const Gallery& gallery, const std::vector<std::string>& patterns, int zoom);

}  // namespace bake
