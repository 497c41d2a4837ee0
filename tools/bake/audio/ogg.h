#pragma once

#include <filesystem>
#include <string>

#include "audio/clip.h"

namespace bake {

/// Writes Ogg Vorbis of a quality from 0 to 1. The same clip always gives the same bytes, and the file appears whole
/// or not at all.
void writeOgg(const std::filesystem::path& file, const Clip& clip, double quality, const std::string& comment);

/// Empty when the file is missing or has none.
std::string readOggComment(const std::filesystem::path& file);

}  // namespace bake
