#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "picture/image.h"

namespace bake {

constexpr int kToneCount = 5;
constexpr int kBodyTone = 2;

/// The tones of one material, darkest first.
using Ramp = std::array<Colour, kToneCount>;

/// "#rrggbb" or "#rrggbbaa".
std::optional<Colour> parseColour(std::string_view text);

/// The colours that all pictures share.
class Palette {
public:
    /// Reads `art/palette.txt` in the folder of the pack's sources.
    explicit Palette(const std::filesystem::path& sources);

    const std::map<std::string, Ramp>& ramps() const { return ramps_; }
    /// Throws if there is no such ramp.
    const Ramp& ramp(const std::string& name) const;

private:
    std::map<std::string, Ramp> ramps_;
};

}  // namespace bake
