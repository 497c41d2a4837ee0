/*
 * Builds a sound from a recipe, sample by sample. Each note is played by a Voice of its own into a
 * separate clip, measured, scaled and added to the mix at its start time; echo, softening, level
 * and fade then work on the whole mix, with the level set after the echo and filters because both
 * change the loudness. One random generator, seeded from the recipe's name, runs through all
 * notes, so their order must stay fixed for a recipe to give the same sound again. Filters
 * remember earlier samples, so each signal needs its own and must pass through it in order.
 */
#include "audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "audio/chord.h"

namespace bake {
namespace {

constexpr int kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLevelDecibels = -17;
constexpr double kLevelSeconds = 0.12;
constexpr double kLowestHertz = 35;
constexpr double kHighestHertz = 8500;
constexpr double kFaintestEcho = 0.02;
constexpr double kEchoHertz = 3500;
constexpr double kFormantResonance = 6;
constexpr std::array kFormantGains = {1.0, 0.8, 0.35};

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    Output pass(double input, double hertz, double resonance = 0.7) {
        // The tangent runs off to infinity at half the sampling rate, so the frequency is held to
        // 0.45 of it, which is 19845 Hz.
        const double tuning = std::tan(std::numbers::pi * std::min(hertz / kRate, 0.45));
        const double band = (first_ + tuning * (input - second_)) / (1 + tuning * (tuning + 1 / resonance));
        const double low = second_ + tuning * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        return {low, band, input - band / resonance - low};
    }

private:
    double first_ = 0;
    double second_ = 0;
};

/// A sawtooth whose jump is rounded over one sample, to keep it from aliasing.
double sawtooth(double cycles, double stride) {
    const double phase = cycles - std::floor(cycles);
    double value = 2 * phase - 1;
    // Near the jump the value is pulled towards 0 from both sides, so the end of one cycle meets
    // the start of the next. With a stride of 0.01 and a phase of 0.005, -0.99 gains 0.25 and
    // becomes -0.74.
    if (phase < stride) value += std::pow(1 - phase / stride, 2);
    if (phase > 1 - stride) value -= std::pow(1 + (phase - 1) / stride, 2);
    return value;
}

/// One note of a layer, a sample at a time.
class Voice {
public:
    Voice(const SoundLayer& layer, const Sweep& pitch, std::mt19937& random)
        : layer_(layer), pitch_(pitch), random_(random) {}

    double next(double time) {
        constexpr double kWaverHertz = 90;
        constexpr double kWaverGain = 20;
        const double progress = time / layer_.length;
        const double swing = std::sin(kTurn * layer_.rate * time);
        const double waver = layer_.rough > 0 ? waver_.pass(noise(), kWaverHertz).low * kWaverGain : 0;
        const double bend = layer_.vibrato * swing + layer_.rough * waver;
        // The share of a cycle that one sample takes. Adding these up, instead of multiplying time
        // by pitch, keeps the wave unbroken while the pitch moves.
        const double stride = pitch_.at(progress) * std::exp2(bend / kOctave) / kRate;
        cycles_ += stride;
        return filter(oscillate(stride, progress), progress) * envelope(time) * (1 - layer_.tremolo * (1 - swing) / 2);
    }

private:
    double noise() { return 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1; }

    double oscillate(double stride, double progress) {
        const double angle = kTurn * cycles_;
        const double ring = std::pow(1 - progress, 4);
        switch (layer_.wave) {
            case Wave::Sine: return std::sin(angle);
            case Wave::Triangle: return std::asin(std::sin(angle));
            // Two sawtooths half a cycle apart cancel each other's slope and leave -1 in the first
            // half of the cycle and 1 in the second.
            case Wave::Square: return sawtooth(cycles_, stride) - sawtooth(cycles_ + 0.5, stride);
            case Wave::Saw: return sawtooth(cycles_, stride);
            case Wave::Bell: return std::sin(angle) + ring * (0.4 * std::sin(2 * angle) + 0.2 * std::sin(4.2 * angle));
            case Wave::Metal: return std::sin(angle + (0.6 + 1.6 * ring) * std::sin(std::numbers::sqrt2 * angle));
            case Wave::Noise: return noise();
            // The chance of a new pop in a sample equals the stride, so a pitch of 20 gives about
            // 20 pops a second. Each fades to half in about 99 samples.
            case Wave::Crackle: pop_ = std::abs(noise()) < stride ? 1 : pop_ * 0.993; return pop_ * noise();
        }
        return 0;
    }

    double filter(double value, double progress) {
        if (!layer_.formants.empty()) {
            double spoken = 0;
            // A layer that has formants needs at least three, one for each gain, since all of them
            // are read here.
            for (size_t i = 0; i < throat_.size(); ++i) {
                const double hertz = layer_.formants[i].at(progress);
                spoken += kFormantGains[i] * throat_[i].pass(value, hertz, kFormantResonance).band;
            }
            value = spoken;
        }
        // A sweep without points means that the filter is off. It must not be asked for a value,
        // as Sweep::at needs at least one point.
        if (!layer_.low.points.empty()) value = low_.pass(value, layer_.low.at(progress), layer_.resonance).low;
        if (!layer_.band.points.empty()) value = band_.pass(value, layer_.band.at(progress), layer_.resonance).band;
        if (!layer_.high.points.empty()) value = high_.pass(value, layer_.high.at(progress), layer_.resonance).high;
        return value;
    }

    double envelope(double time) const {
        if (time < layer_.attack) return time / layer_.attack;
        // Clamped to 1 until the hold is over, then falling to 0 at the end of the note. With
        // length 1, attack 0.1 and hold 0.4, `left` is 1 at time 0.5 and 0.5 at time 0.75, where
        // the gain is 0.25.
        const double left = (layer_.length - time) / (layer_.length - layer_.attack - layer_.hold);
        return std::pow(std::clamp(left, 0.0, 1.0), 2);
    }

    const SoundLayer& layer_;
    const Sweep& pitch_;
    std::mt19937& random_;
    double cycles_ = 0;
    double pop_ = 0;
    Filter waver_, low_, band_, high_;
    std::array<Filter, kFormantGains.size()> throat_;
};

/// Every note is measured before it is mixed, so `gain` means the same whatever the wave and the filters.
void addNote(Clip& sound, const SoundLayer& layer, size_t index, std::mt19937& random) {
    Clip note{.rate = kRate};
    note.resize(layer.length);
    Voice voice(layer, layer.pitches[index % layer.pitches.size()], random);
    for (size_t i = 0; i < note.frames(); ++i) {
        note.samples[i] = static_cast<float>(voice.next(static_cast<double>(i) / kRate));
    }
    const double found = loudness(note, std::min(layer.length, kLevelSeconds) / 2);
    if (found == 0) return;

    const size_t start = sound.frameAt(layer.at + layer.step * static_cast<double>(index));
    sound.samples.resize(std::max(sound.frames(), start + note.frames()));
    const auto gain = static_cast<float>(layer.gain / found);
    for (size_t i = 0; i < note.frames(); ++i) sound.samples[start + i] += note.samples[i] * gain;
}

void addEcho(Clip& sound, double seconds, double feedback) {
    const size_t delay = sound.frameAt(seconds);
    // Feedback must lie between 0 and 1 for this to work out. At 0.5 the quotient is 5.6, so the
    // sound grows by five delays to make room for five repeats.
    const auto repeats = static_cast<size_t>(std::log(kFaintestEcho) / std::log(feedback));
    sound.samples.resize(sound.frames() + delay * repeats);
    Filter dull;
    // Runs forwards over its own results, so each repeat is made from the one before and comes out
    // fainter and duller.
    for (size_t i = delay; i < sound.frames(); ++i) {
        sound.samples[i] += static_cast<float>(feedback * dull.pass(sound.samples[i - delay], kEchoHertz).low);
    }
}

/// Takes off the rumble that no small speaker plays and the hiss that tires the ear.
void soften(Clip& sound) {
    Filter top;
    Filter bottom;
    for (float& sample : sound.samples) {
        sample = static_cast<float>(bottom.pass(top.pass(sample, kHighestHertz).low, kLowestHertz).high);
    }
}

}  // namespace

Clip synthesise(const Recipe& recipe) {
    constexpr double kFadeSeconds = 0.01;
    std::seed_seq seed(recipe.name.begin(), recipe.name.end());
    std::mt19937 random(seed);
    Clip sound{.rate = kRate};
    for (const SoundLayer& layer : recipe.layers) {
        const size_t notes = layer.pitches.size() * static_cast<size_t>(layer.times);
        for (size_t index = 0; index < notes; ++index) addNote(sound, layer, index, random);
    }
    if (recipe.echo > 0) addEcho(sound, recipe.echo, recipe.feedback);
    soften(sound);
    level(sound, kLevelDecibels + recipe.trim, kLevelSeconds);
    fadeOut(sound, kFadeSeconds);
    return sound;
}

}  // namespace bake
