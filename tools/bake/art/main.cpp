/*
 * Loads the sources into a gallery, then either writes one contact sheet or bakes all the pictures
 * and fonts.
 */
#include <algorithm>
#include <cstdlib>

#include "art/output/contact_sheet.h"
#include "art/output/fonts.h"
#include "art/output/pictures.h"
#include "picture/encode.h"

namespace {

constexpr std::string_view kContactOption = "--contact=";

void bakeArt(const bake::Job& job) {
    const bake::Gallery gallery(job.sources);
    if (!job.only.empty() && job.only[0].starts_with(kContactOption)) {
        // Missing or unreadable digits come back as 0 and are raised to 1. The names after the
        // option go to the contact sheet.
        const int zoom = std::max(1, std::atoi(&job.only[0][kContactOption.size()]));
        job.write("contact.png", encodePng(contactSheet(gallery, {job.only.begin() + 1, job.only.end()}, zoom)));
        return;
    }
    bakePictures(job, gallery);
    bakeFonts(job);
}

}  // namespace

int main(int argc, char** argv) {
    return bake::run(argc, argv, bakeArt);
}
