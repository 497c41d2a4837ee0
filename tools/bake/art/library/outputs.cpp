/*
 * Records the frames and pictures that the sources declare. Nothing is drawn here: each
 * declaration stores its size, zoom and detached block under its name. The sheet command sets the
 * current sheet while its block runs, and frames inside pick it up from the studio.
 */
#include <utility>

#include "art/library/library.h"

namespace bake {
namespace {

constexpr int kLongestSide = 4096;

void declare(const Arguments& a, const std::string& sheet) {
    Outputs* declared = a.call.studio.declared;
    if (!declared) throw Mistake("one picture cannot be declared inside another");
    const int zoom = a[3].isNone() ? 1 : a[3].whole();
    const Output output{a[0].text(), sheet, a[1].whole(), a[2].whole(), zoom, a.call.block->detached()};
    for (const int side : {output.width, output.height}) {
        if (side < 1 || side > kLongestSide) throw Mistake("a side cannot be " + std::to_string(side) + " long");
        // The zoom is tested first, so the remainder never divides by zero. A side of 64 allows a
        // zoom of 4, a side of 30 does not.
        if (zoom < 1 || side % zoom != 0) throw Mistake("the zoom must divide the width and the height");
    }
    // Frames and pictures share one set of names, whatever their sheet.
    if (!declared->emplace(output.name, output).second) throw Mistake(inQuotes(output.name) + " is declared twice");
}

}  // namespace

void Library::addOutputs() {
    command("sheet name {}", [](const Arguments& a) {
        const std::string outer = std::exchange(a.call.studio.sheet, a[0].text());
        a.runBlock();
        a.call.studio.sheet = outer;
    });
    command("frame name width height zoom? {}", [](const Arguments& a) {
        if (a.call.studio.sheet.empty()) throw Mistake("a frame belongs inside a sheet");
        declare(a, a.call.studio.sheet);
    });
    command("picture name width height zoom? {}", [](const Arguments& a) {
        if (!a[0].text().ends_with(".png") && !a[0].text().ends_with(".jpg")) {
            throw Mistake("a picture's name ends in .png or .jpg");
        }
        declare(a, "");
    });
}

}  // namespace bake
