/*
 * Reads the legend line by line into tables of marks, materials and tiles, and mixes colours from
 * a material's ramp. The constructor takes in the common legend at once but only stores the lines
 * of the themes, which go through read when a "theme" line asks for them. Names of ramps, marks
 * and materials are looked up as each line is read, so a definition must come before its first
 * use, and a later line for the same name or letter replaces the earlier one.
 */
#include "maps/legend.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// A name's place is its number: Edge is 0, Road 1 and Water 5. A name put in the middle would
// renumber all that follow.
constexpr std::array<std::string_view, 26> kTerrainNames = {
    "Edge",   "Road",   "Bridge", "Drawbridge", "Ford",   "Water",   "Lava",   "Wall", "Mountain",
    "Sky",    "Grass",  "Town",   "Deck",       "Litter", "Ruin",    "Indoor", "Cave", "Temple",
    "Palace", "Hollow", "Forest", "Hill",       "Roof",   "Rampart", "Throne", "Shore"};

struct ShapeRule {
    Shape shape;
    size_t materials;  ///< 0: its parts are pictures
};

const std::map<std::string, ShapeRule> kShapes = {
    {"hill", {Shape::Hill, 2}},       {"hull", {Shape::Hull, 2}},   {"ledge", {Shape::Ledge, 2}},
    {"bridge", {Shape::Bridge, 2}},   {"deck", {Shape::Deck, 2}},   {"wall", {Shape::Wall, 2}},
    {"rampart", {Shape::Rampart, 2}}, {"cliff", {Shape::Cliff, 2}}, {"house", {Shape::House, 2}},
    {"wood", {Shape::Wood, 2}},       {"pines", {Shape::Pines, 1}}, {"orchard", {Shape::Orchard, 2}},
    {"bushes", {Shape::Bushes, 1}},   {"crag", {Shape::Crag, 1}},   {"prop", {Shape::Prop, 0}},
    {"strewn", {Shape::Strewn, 0}},   {"line", {Shape::Line, 0}}};

template <class Table>
auto& lookUp(const Line& line, Table& table, const std::string& name, const std::string& kind) {
    const auto found = table.find(name);
    // Counts on fail not to return, since the end of the table has no entry to hand out.
    if (found == table.end()) line.fail("there is no " + kind + " \"" + name + "\"");
    return found->second;
}

void expectWords(const Line& line, size_t count, const std::string& form) {
    // Only a minimum: further words pass unnoticed here.
    if (line.words().size() < count) line.fail("expected: " + form);
}

}  // namespace

Colour Material::shade(double lighter) const {
    // Only the offset is rounded to quarters, not the material's own tone. Tone 1 with an offset
    // of -0.6 gives step 0.5, halfway between the two darkest entries of the ramp.
    const double step = std::clamp(tone + std::round(lighter * 4) / 4, 0.0, kToneCount - 1.0);
    // Stops one short of the last tone, so that below + 1 stays inside the ramp; the lightest step
    // then takes all of its colour from the upper entry.
    const int below = std::min(static_cast<int>(step), kToneCount - 2);
    return mix(ramp[below], ramp[below + 1], step - below);
}

int terrainNumber(const Line& line, const std::string& name) {
    const auto found = std::ranges::find(kTerrainNames, name);
    if (found == kTerrainNames.end()) line.fail("there is no terrain \"" + name + "\"");
    return static_cast<int>(found - kTerrainNames.begin());
}

Legend::Legend(const std::filesystem::path& sources) : palette_(sources) {
    for (const Line& line : readLines(sources / "maps/legend.txt")) read(line);

    std::string theme;
    for (const Line& line : readLines(sources / "maps/themes.txt")) {
        if (line.text.starts_with(' ')) {
            themes_[theme].push_back(line);
        } else {
            theme = line.words().front();
            // Makes an entry even for a theme without changes, so that naming it is no error.
            themes_[theme];
        }
    }
}

void Legend::read(const Line& line) {
    expectWords(line, 2, "a keyword and a name");
    const Words words = line.words();
    if (words[0] == "mark") {
        marks_[words[1]] = {words.begin() + 2, words.end()};
    } else if (words[0] == "material") {
        readMaterial(line, words);
    } else if (words[0] == "colour") {
        // Recolours the material in place and keeps its texture and options, whereas a "material"
        // line starts again from the defaults.
        readColour(line, words, lookUp(line, materials_, words[1], "material"));
    } else if (words[0] == "tile") {
        readTile(line, words);
    } else if (words[0] == "theme") {
        for (const Line& change : lookUp(line, themes_, words[1], "theme")) read(change);
    } else {
        line.fail("\"" + words[0] + "\" means nothing here");
    }
}

const Tile* Legend::tile(char letter) const {
    const auto found = tiles_.find(letter);
    return found == tiles_.end() ? nullptr : &found->second;
}

void Legend::readMaterial(const Line& line, const Words& words) {
    expectWords(line, 5, "material NAME RAMP TONE TEXTURE [OPTION...]");
    Material material;
    // Ramp and tone stand at the same places as in a "colour" line, so one reader serves both.
    readColour(line, words, material);
    const auto texture = findTexture(words[4]);
    if (!texture) line.fail("there is no texture \"" + words[4] + "\"");
    material.texture = *texture;
    for (size_t i = 5; i < words.size(); ++i) readOption(line, words[i], material);
    materials_[words[1]] = material;
}

void Legend::readOption(const Line& line, const std::string& option, Material& material) const {
    // Without a "=", find gives npos, and npos + 1 wraps to 0, so the value is then the whole
    // word.
    const std::string value = option.substr(option.find('=') + 1);
    if (option == "laid") {
        material.laid = true;
    } else if (option == "aloof") {
        material.aloof = true;
    } else if (option.starts_with("kerb=")) {
        lookUp(line, materials_, value, "material");
        // The kerb is kept by name and follows later changes to that material, while a mark is
        // copied and does not.
        material.kerb = value;
    } else if (option == "wet") {
        material.wet = true;
    } else if (option.starts_with("level=")) {
        material.level = line.toInt(value);
    } else if (option.starts_with("bank=")) {
        material.bank = line.toInt(value);
    } else {
        material.marks.push_back(lookUp(line, marks_, option, "mark"));
    }
}

void Legend::readColour(const Line& line, const Words& words, Material& material) const {
    expectWords(line, 4, "colour NAME RAMP TONE");
    material.tone = line.toNumber(words[3]);

    // "grass+grass+moss" is the mean of the three ramps.
    int count = 0;
    for (size_t start = 0; start < words[2].size();) {
        const size_t end = std::min(words[2].find('+', start), words[2].size());
        const Ramp& ramp = lookUp(line, palette_.ramps(), words[2].substr(start, end - start), "ramp");
        ++count;
        // A running mean: the first ramp has weight 1 and so wipes out any earlier colour, the
        // second gets a half and the third a third.
        for (int tone = 0; tone < kToneCount; ++tone)
            material.ramp[tone] = mix(material.ramp[tone], ramp[tone], 1.0 / count);
        start = end + 1;
    }
}

void Legend::readTile(const Line& line, const Words& words) {
    expectWords(line, 4, "tile LETTER TERRAIN GROUND [SHAPE PART...]");
    if (words[1].size() != 1) line.fail("a tile is one letter");
    Tile tile;
    tile.terrain = terrainNumber(line, words[2]);
    if (words[3] != "-") {
        lookUp(line, materials_, words[3], "material");
        tile.ground = words[3];
    }
    if (words.size() > 4) {
        const ShapeRule& rule = lookUp(line, kShapes, words[4], "shape");
        // Must come before the parts are taken: "wood" needs seven words in all, and "prop" needs
        // six, as a shape with pictures must name at least one.
        expectWords(line, 5 + std::max<size_t>(rule.materials, 1), "more parts after \"" + words[4] + "\"");
        tile.shape = rule.shape;
        tile.parts = {words.begin() + 5, words.end()};
        // Pictures are not looked up here, because the legend does not know them.
        for (size_t i = 0; i < rule.materials; ++i) lookUp(line, materials_, tile.parts[i], "material");
    }
    tiles_[words[1][0]] = tile;
}

}  // namespace bake
