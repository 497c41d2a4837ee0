#pragma once

#include "engine/platform/font.h"

namespace engine {

/// Both throw FileError.
std::shared_ptr<Font> loadOutlineFont(const std::string& name, float size);
std::shared_ptr<Font> loadBitmapFont(const std::string& name);

}  // namespace engine
