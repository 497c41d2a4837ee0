#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "core/source.h"

namespace bake {

/// A preset of the General MIDI instrument bank.
struct Instrument {
    int bank = 0;
    int program = 0;

    auto operator<=>(const Instrument&) const = default;
};

/// An instrument and its place in the mix.
struct Player {
    Instrument instrument;
    double decibels = 0;
    int pan = 0;  ///< From -64, left, to 63.

    auto operator<=>(const Player&) const = default;
};

/// Bars that are played round and round. The letters of a bar share its time equally.
using Pattern = std::vector<std::string>;

/// Reads bars divided by "|". A letter is one of `notes`, or "-" to hold, or "." to rest.
Pattern toPattern(const Line& line, std::string_view word, std::string_view notes);

struct Drum {
    Player player;
    int key = 0;
};

struct DrumLine {
    Drum drum;
    Pattern pattern;
};

struct Groove {
    std::vector<DrumLine> beat;
    /// Added in a section's first bar.
    std::vector<DrumLine> start;
    /// Played in place of the beat in a section's last bar.
    std::vector<DrumLine> fill;
};

/// What the scores can call on by name.
struct Band {
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Drum> drums;
    std::map<std::string, Groove> grooves;
};

Band readBand(const std::vector<Line>& lines);

}  // namespace bake
