#pragma once

#include <string>

#include "maps/plan.h"

namespace bake {

/// The map as a TMX file. Its tile set is the whole picture, so cell i shows GID i, which carries that cell's terrain.
std::string toTmx(const Plan& plan, const std::string& pictureFile);

}  // namespace bake
