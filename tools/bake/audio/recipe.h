#pragma once

#include <string>
#include <vector>

#include "audio/words.h"

namespace bake {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Metal, Noise, Crackle };

/// One oscillator with its filters and envelope. Times are seconds and pitches hertz.
struct SoundLayer {
    Wave wave = Wave::Sine;
    /// One note for each, `step` apart. For `Crackle` the pitch is the number of pops a second.
    std::vector<Sweep> pitches;
    double step = 0;
    double times = 1;
    double at = 0;
    double length = 0.2;
    double gain = 1;
    double attack = 0.003;
    double hold = 0;
    double vibrato = 0;  ///< In semitones.
    double tremolo = 0;  ///< From 0 to 1.
    double rate = 6;     ///< Of vibrato and tremolo.
    double rough = 0;    ///< Random waver of the pitch, in semitones.
    double resonance = 0.8;
    Sweep low;
    Sweep band;
    Sweep high;
    std::vector<Sweep> formants;
};

struct Recipe {
    std::string name;
    double trim = 0;  ///< Decibels above the common level.
    double echo = 0;
    double feedback = 0.3;
    std::vector<SoundLayer> layers;
};

std::vector<Recipe> readRecipes(const std::vector<Line>& lines);

}  // namespace bake
