/*
 * Parses chord symbols and answers which keys belong to a chord. Notes are semitones above C and
 * are compared by their place in the octave, so a key in any octave can be tested.
 */
#include "audio/chord.h"

#include <algorithm>
#include <map>

#include "audio/words.h"

namespace bake {
namespace {

// The "5" chord repeats its fifth so that steps[2] exists in each kind of chord.
const std::map<std::string_view, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},    {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"dim", {0, 3, 6}}, {"dim7", {0, 3, 6, 9}}, {"aug", {0, 4, 8}},   {"sus", {0, 5, 7}},    {"5", {0, 7, 7}},
};

}  // namespace

std::optional<int> takeNoteName(std::string_view& text) {
    // A letter's position is its semitone: E is 4, F is 5, and "Bb" is 11 - 1 = 10. "Cb" gives -1,
    // which placeFrom folds back into the octave.
    constexpr std::string_view kScale = "C D EF G A B";
    if (text.empty() || text.front() < 'A' || text.front() > 'G') return std::nullopt;
    int semitones = static_cast<int>(kScale.find(text.front()));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        semitones += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return semitones;
}

int placeFrom(int lowest, int key) {
    // The remainder is negative when key is below lowest, hence the added octave: placeFrom(40, 0)
    // has remainder -4, which becomes 8 and gives 48.
    return lowest + ((key - lowest) % kOctave + kOctave) % kOctave;
}

bool Chord::holds(int key) const {
    return std::ranges::count(steps, placeFrom(0, key - root)) > 0;
}

Chord toChord(const Line& line, std::string_view symbol) {
    const auto [upper, lower] = cutAt(symbol, '/');
    std::string_view quality = upper;
    std::string_view rest = lower;
    const auto root = takeNoteName(quality);
    const auto bass = lower.empty() ? root : takeNoteName(rest);
    if (!root || !bass || !rest.empty()) line.fail("unknown chord \"" + std::string(symbol) + "\"");
    return {*root, *bass, lookUp(kQualities, quality, line, "kind of chord")};
}

}  // namespace bake
