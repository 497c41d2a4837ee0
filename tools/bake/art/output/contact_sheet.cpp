/*
 * Lays pictures out in rows on one dark page to be looked over. Outputs are gathered pattern by
 * pattern, each is given a place, and the size of the page follows from those places. Only then
 * are the pictures drawn, so outputs, places and images run in the same order and share an index.
 */
#include "art/output/contact_sheet.h"

#include <algorithm>

#include <fnmatch.h>

#include "art/draw/text.h"

namespace bake {
namespace {

constexpr int kRowWidth = 1640;
constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
constexpr TextStyle kLabelStyle{.size = 11};
constexpr Colour kPaper{36, 36, 44, 255};
constexpr Colour kBackdrop{92, 108, 104, 255};
constexpr Colour kLabel{230, 230, 230, 255};

std::vector<const Output*> matching(const Gallery& gallery, const std::vector<std::string>& patterns) {
    std::vector<const Output*> outputs;
    for (const std::string& pattern : patterns) {
        // The star makes a pattern match beginnings, and wildcards of its own work too. Without
        // flags, "*" also crosses the slash in "sheet/name". An output that fits two patterns is
        // listed twice.
        const auto matches = [&](const std::string& name) {
            return fnmatch((pattern + "*").c_str(), name.c_str(), 0) == 0;
        };
        const auto found = gallery.select(
            [&](const Output& output) { return matches(output.name) || matches(output.sheet + "/" + output.name); });
        if (found.empty()) throw std::runtime_error("no frame or picture begins with " + inQuotes(pattern));
        outputs.insert(outputs.end(), found.begin(), found.end());
    }
    return outputs;
}

}  // namespace

Image contactSheet(const Gallery& gallery, const std::vector<std::string>& patterns, int zoom) {
    const auto outputs = matching(gallery, patterns);
    std::vector<Box> places;
    Box all{0, 0, 1, 1}, last{0, kGap};
    for (const Output* output : outputs) {
        last = {last.x + last.width + kGap, last.y, output->width * zoom, output->height * zoom + kLabelHeight};
        // A row breaks when the next place would pass the row width, but never before its first
        // picture, so one that is too wide gets a row to itself. The new row starts at the page
        // height so far, which already counts the gap below the tallest place.
        if (last.x > kGap && last.x + last.width > kRowWidth) last = {kGap, all.height, last.width, last.height};
        places.push_back(last);
        all = united(all, grown(last, kGap));
    }

    const std::vector<Image> images = gallery.draw(outputs);
    Canvas canvas(all.width, all.height);
    Image& page = canvas.top().image;
    page = Image(all.width, all.height, kPaper);
    for (size_t i = 0; i < outputs.size(); ++i) {
        const Box place = places[i];
        page.draw(Image(place.width, place.height - kLabelHeight, kBackdrop), place.x, place.y);
        page.draw(images[i].enlarged(zoom), place.x, place.y);
        // A name without a dot is kept whole, as rfind then gives npos.
        const std::string label = outputs[i]->name.substr(0, outputs[i]->name.rfind('.'));
        const Point baseline{1.0 * place.x, place.y + place.height - 3.0};
        canvas.fill(textShape(canvas, baseline, label, kLabelStyle), flatPaint(kLabel));
    }
    return page;
}

}  // namespace bake
