#pragma once

#include "art/gallery.h"
#include "core/job.h"

namespace bake {

/// Writes the sheets (NAME.png and NAME.plist) and the loose pictures that the job wants.
void bakePictures(const Job& job, const Gallery& gallery);

}  // namespace bake
