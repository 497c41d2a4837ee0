#pragma once

#include <optional>
#include <string_view>

namespace bake {

/// How many tones lighter than its material a pixel is. Textures run on across tiles, so no seam shows.
using Texture = double (*)(int x, int y);

std::optional<Texture> findTexture(std::string_view name);

/// A number from 0 up to 1 that belongs to one place and one purpose.
double chance(int x, int y, int purpose = 0);

}  // namespace bake
