/*
 * Parses the text that describes synthesised sounds. A line that starts with `sound` opens a
 * recipe, and each line up to the next such heading adds one layer to it. Settings are NAME=VALUE
 * words, and those of a layer are mostly stored through tables of pointers to members. A setting
 * left out keeps the default of its struct.
 */
#include "audio/recipe.h"

#include <array>
#include <cmath>
#include <map>

#include "audio/chord.h"

namespace bake {
namespace {

using Formants = std::array<double, 3>;

const std::map<std::string_view, Wave> kWaves = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
    {"bell", Wave::Bell}, {"metal", Wave::Metal},       {"noise", Wave::Noise},   {"crackle", Wave::Crackle},
};

// A new numeric setting needs only a field and an entry here, as `readLayer` stores through the
// pointer.
const std::map<std::string_view, double SoundLayer::*> kNumbers = {
    {"at", &SoundLayer::at},         {"for", &SoundLayer::length},      {"gain", &SoundLayer::gain},
    {"attack", &SoundLayer::attack}, {"hold", &SoundLayer::hold},       {"step", &SoundLayer::step},
    {"times", &SoundLayer::times},   {"vibrato", &SoundLayer::vibrato}, {"tremolo", &SoundLayer::tremolo},
    {"rate", &SoundLayer::rate},     {"rough", &SoundLayer::rough},     {"q", &SoundLayer::resonance},
};

const std::map<std::string_view, Sweep SoundLayer::*> kFilters = {
    {"low", &SoundLayer::low}, {"band", &SoundLayer::band}, {"high", &SoundLayer::high}};

// The resonances of a man's throat, in hertz.
const std::map<std::string_view, Formants> kVowels = {
    {"a", {760, 1150, 2500}}, {"e", {530, 1800, 2500}}, {"i", {310, 2200, 2950}},
    {"o", {500, 850, 2450}},  {"u", {330, 800, 2300}},
};

double toHertz(const Line& line, std::string_view word) {
    constexpr double kLowestC = 16.3516;
    const auto semitones = takeNoteName(word);
    if (!semitones) return toPositive(line, word);
    return kLowestC * std::exp2(line.toInt(word) + static_cast<double>(*semitones) / kOctave);
}

// Commas part the notes, and `>` the points that one note slides through: "200>400,300" gives two
// pitches, the first with two points.
std::vector<Sweep> toPitches(const Line& line, std::string_view word) {
    std::vector<Sweep> pitches;
    for (const auto& note : splitAt(word, ',')) {
        Sweep& pitch = pitches.emplace_back();
        for (const auto& point : splitAt(note, '>')) pitch.points.push_back(toHertz(line, point));
    }
    return pitches;
}

/// "a>o*1.2": from one vowel to the next, in a throat that rings 1.2 times as high as a man's.
std::vector<Sweep> toFormants(const Line& line, std::string_view word) {
    const auto [vowels, factor] = cutAt(word, '*');
    const double scale = factor.empty() ? 1 : toPositive(line, factor);
    // One sweep for each resonance, so a vowel adds a point to all three. With "a>o*1.2" the first
    // runs from 760 * 1.2 = 912 to 500 * 1.2 = 600.
    std::vector<Sweep> formants(Formants().size());
    for (const auto& vowel : splitAt(vowels, '>')) {
        const Formants& hertz = lookUp(kVowels, vowel, line, "vowel");
        for (size_t i = 0; i < hertz.size(); ++i) formants[i].points.push_back(hertz[i] * scale);
    }
    return formants;
}

SoundLayer readLayer(const Line& line, const std::vector<std::string>& words) {
    SoundLayer layer{.wave = lookUp(kWaves, words[0], line, "wave")};
    size_t next = 1;
    if (layer.wave == Wave::Noise) {
        // Noise has no pitch to read, but a layer has one note for each entry, so it gets a single
        // one. Its settings then start at the second word.
        layer.pitches = {Sweep{{1}}};
    } else {
        if (words.size() < 2) line.fail("the wave needs a pitch");
        layer.pitches = toPitches(line, words[next++]);
    }
    for (; next < words.size(); ++next) {
        // Settings may come in any order, and of two with the same name the later wins.
        const auto [name, value] = cutAt(words[next], '=');
        if (name == "vowel") {
            layer.formants = toFormants(line, value);
        } else if (kFilters.contains(name)) {
            layer.*kFilters.at(name) = toSweep(line, value);
        } else {
            layer.*lookUp(kNumbers, name, line, "setting") = toPositive(line, value);
        }
    }
    // Checked after the loop, when all three are final. With `for=0.1` and `hold=0.1`, the default
    // attack of 0.003 already makes 0.103.
    if (layer.attack + layer.hold >= layer.length) line.fail("attack and hold leave no time to die away");
    return layer;
}

Recipe readHeading(const Line& line, const std::vector<std::string>& words) {
    if (words.size() < 2) line.fail("the sound needs a name");
    Recipe recipe{.name = words[1]};
    for (size_t i = 2; i < words.size(); ++i) {
        const auto [name, value] = cutAt(words[i], '=');
        if (name == "trim") {
            recipe.trim = line.toNumber(value);
        } else if (name == "echo") {
            recipe.echo = toPositive(line, value);
        } else if (name == "feedback") {
            recipe.feedback = toPositive(line, value);
        } else {
            line.fail("unknown setting \"" + name + "\"");
        }
    }
    // At 1 or more, each repeat would be no weaker than the one before.
    if (recipe.feedback >= 1) line.fail("the echo would never die away");
    return recipe;
}

}  // namespace

std::vector<Recipe> readRecipes(const std::vector<Line>& lines) {
    std::vector<Recipe> recipes;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Each line must hold at least one word, since the first is read without a check.
        const auto words = line.words();
        if (words[0] != "sound") {
            if (recipes.empty()) line.fail("expected \"sound NAME\"");
            recipes.back().layers.push_back(readLayer(line, words));
            continue;
        }
        const Recipe recipe = readHeading(line, words);
        // Looks one line ahead, so that a sound without layers is reported at its own heading.
        if (i + 1 == lines.size() || lines[i + 1].words()[0] == "sound") line.fail("the sound has no layers");
        for (const Recipe& other : recipes) {
            if (other.name == recipe.name) line.fail("there is already a sound \"" + recipe.name + "\"");
        }
        recipes.push_back(recipe);
    }
    return recipes;
}

}  // namespace bake
