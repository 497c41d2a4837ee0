#pragma once

#include "core/job.h"

namespace bake {

/// Writes the bitmap fonts, and copies the outline fonts and their licences.
void bakeFonts(const Job& job);

}  // namespace bake
