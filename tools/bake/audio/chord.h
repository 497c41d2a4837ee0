#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/source.h"

namespace bake {

constexpr int kOctave = 12;

/// Takes a note name such as "F#" or "Bb" off the front of the text, and gives its semitones above C.
std::optional<int> takeNoteName(std::string_view& text);

/// The lowest key from `lowest` up that has the same note name as `key`.
int placeFrom(int lowest, int key);

struct Chord {
    int root = 0;
    int bass = 0;
    /// Semitones above the root: the root itself, the third, the fifth and perhaps one more.
    std::vector<int> steps;

    bool holds(int key) const;
};

/// Reads a chord symbol such as "Dm", "Bbmaj7" or "C/E".
Chord toChord(const Line& line, std::string_view symbol);

}  // namespace bake
