/*
 * Draws the wanted outputs and writes them either as sheets, with a property list that locates
 * each frame, or as single pictures. Frames are drawn together, grouped by sheet and packed into
 * an atlas; loose pictures are drawn and encoded one at a time by each worker. An empty sheet name
 * decides which way an output goes, so none is written by both.
 */
#include "art/output/pictures.h"

#include <sstream>

#include "art/output/atlas.h"
#include "picture/encode.h"

namespace bake {
namespace {

// Inserting into a temporary stream gives back the stream's own type, which is why str() can be
// called on the result. Halves such as -1.5 keep their fraction.
std::string pair(double first, double second) {
    return (std::ostringstream() << '{' << first << ',' << second << '}').str();
}

std::string rectangle(Box box) {
    return '{' + pair(box.x, box.y) + ',' + pair(box.width, box.height) + '}';
}

std::string property(const std::string& key, const std::string& text) {
    return "<key>" + key + "</key><string>" + text + "</string>";
}

// In a frame 10 by 10 of which the box at 2,1 sized 4 by 4 was kept, the offset is 2 + (4 - 10) /
// 2 = -1 across and (10 - 4) / 2 - 1 = 2 up.
std::string describeFrame(const Image& frame, const Atlas::Entry& entry) {
    // From the centre of the whole frame to the centre of what was kept, with y upwards.
    const std::string offset = pair(entry.kept.x + (entry.kept.width - frame.width()) / 2.0,
                                    (frame.height() - entry.kept.height) / 2.0 - entry.kept.y);
    return property("frame", rectangle(entry.onPage)) + property("offset", offset) + "<key>rotated</key><false/>" +
           property("sourceColorRect", rectangle(entry.kept)) +
           property("sourceSize", pair(frame.width(), frame.height()));
}

void bakeSheets(const Job& job, const Gallery& gallery) {
    // The job is asked about the sheet and not the frame, so a sheet is baked whole or not at all.
    const auto frames =
        gallery.select([&](const Output& output) { return !output.sheet.empty() && job.wants(output.sheet); });
    std::vector<Image> images = gallery.draw(frames);
    std::map<std::string, size_t> indexOf;
    std::vector<Sheet> sheets;
    for (size_t i = 0; i < frames.size(); ++i) {
        // A sheet seen for the first time gets the next free index; otherwise emplace changes
        // nothing and returns the index it already has. Frames of sheets a, b, a go to 0, 1, 0.
        const auto [entry, isNew] = indexOf.emplace(frames[i]->sheet, sheets.size());
        if (isNew) sheets.push_back({entry->first});
        sheets[entry->second].frameNames.push_back(frames[i]->name);
        sheets[entry->second].frames.push_back(std::move(images[i]));
    }
    // Each sheet has files of its own, so the workers do not meet.
    parallelFor(sheets.size(), [&](size_t i) { writeSheet(job, sheets[i]); });
}

void bakeLoosePictures(const Job& job, const Gallery& gallery) {
    const auto pictures =
        gallery.select([&](const Output& output) { return output.sheet.empty() && job.wants(output.name); });
    parallelFor(pictures.size(), [&](size_t i) {
        const Image image = gallery.draw(*pictures[i]);
        job.write(pictures[i]->name, pictures[i]->name.ends_with(".jpg") ? encodeJpeg(image) : encodePng(image));
    });
}

}  // namespace

// The two lists of the sheet run in parallel: frameNames[i] names frames[i], and the atlas keeps
// that order.
void writeSheet(const Job& job, const Sheet& sheet) {
    const Atlas atlas = packAtlas(sheet.frames);
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        list += "<key>" + sheet.frameNames[i] + "</key><dict>" + describeFrame(sheet.frames[i], atlas.entries[i]) +
                "</dict>\n";
    }
    list += "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>" +
            property("textureFileName", sheet.name + ".png") + "</dict>\n</dict></plist>\n";
    job.write(sheet.name + ".plist", list);
    job.write(sheet.name + ".png", encodePng(atlas.page));
}

void bakePictures(const Job& job, const Gallery& gallery) {
    bakeSheets(job, gallery);
    bakeLoosePictures(job, gallery);
}

}  // namespace bake
