#pragma once

#include <optional>

#include "audio/band.h"
#include "audio/transcriber.h"
#include "audio/words.h"

namespace bake {

/// Where a part takes its notes from.
enum class Follows { Melody, UnderMelody, Counter, Chords };

struct Part {
    Follows follows = Follows::Melody;
    Player player;
    int lowestKey = 0;  ///< Where the chords are laid out from.
    int shift = 0;      ///< In semitones.
    Pattern pattern = {"x"};
};

/// What is written out in notes. A later section may repeat it.
struct Tune {
    Bars bars;
    std::vector<Note> melody;
    std::vector<Note> counter;
};

/// How a tune is played. It holds from section to section until the score changes it.
struct Setting {
    double tickSeconds = 0;
    int transposition = 0;
    Sweep dynamic = {{100}};  ///< In per cent of the usual force.
    std::map<std::string, Part> parts;
    Groove groove;
};

struct Section {
    Tune tune;
    Setting setting;

    double seconds() const { return tune.bars.ticks() * setting.tickSeconds; }
};

struct Score {
    std::vector<Section> sections;
    /// The exact length of a piece that plays once. The others loop.
    std::optional<double> fixedSeconds;

    /// From the first bar line to the last.
    double seconds() const;
};

Score readScore(const std::vector<Line>& lines, const Band& band);

}  // namespace bake
