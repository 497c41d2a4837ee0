#pragma once

#include "art/gallery.h"
#include "core/job.h"

namespace bake {

struct Sheet {
    std::string name;
    std::vector<std::string> frameNames;
    std::vector<Image> frames;
};

/// Writes NAME.png and NAME.plist.
void writeSheet(const Job& job, const Sheet& sheet);

/// Writes the sheets (NAME.png and NAME.plist) and the loose pictures that the job wants.
void bakePictures(const Job& job, const Gallery& gallery);

}  // namespace bake
