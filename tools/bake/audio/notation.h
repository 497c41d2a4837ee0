#pragma once

#include <string>
#include <vector>

#include "audio/chord.h"

namespace bake {

/// Musical time is counted in ticks, as abc2midi counts it.
constexpr int kWholeNoteTicks = 1920;

/// One voice of one section, in ABC, with the fields that hold for it.
struct Passage {
    Line metre;
    Line unit;
    Line key;
    std::vector<Line> lines;
};

struct ChordChange {
    int tick = 0;
    Chord chord;
};

struct Bars {
    int barTicks = 0;
    int count = 0;
    std::vector<ChordChange> chords;

    int ticks() const { return barTicks * count; }
    const Chord& chordAt(int tick) const;
};

/// The ticks of a length such as "3/8".
int toTicks(const Line& line, std::string_view fraction);

/// Counts the bars, making sure that each is full, and notes where the chords change.
Bars measure(const Passage& passage);

}  // namespace bake
