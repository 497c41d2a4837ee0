/*
 * Renders a score to a stereo clip with FluidSynth. `perform` has the score arranged into strokes
 * for each player, and `record` plays them in order of time, one channel to a player. Before that,
 * `balance` sounds each instrument alone, in a sampler without reverb, to find the gains that even
 * them out. The recording then gets its fade, its fold if it loops, and its final level, in that
 * order.
 */
#include "audio/orchestra.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include <fluidsynth.h>

#include "audio/arranger.h"
#include "audio/installed.h"

namespace bake {
namespace {

constexpr int kRate = 32000;
// Each player takes a channel of its own, so this caps the number of players.
constexpr int kChannels = 128;
constexpr double kLevelDecibels = -19;
constexpr double kLevelSeconds = 6;
constexpr double kTailSeconds = 4;
constexpr double kFadeSeconds = 1;

constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kFullControl = 127;
constexpr int kCentre = 64;
constexpr int kReverbSend = 100;

/// A FluidSynth with the instrument bank loaded.
class Sampler {
public:
    explicit Sampler(bool reverb) {
        // The library sets up its shared tables on first use, without a lock of its own.
        static std::mutex starting;
        const std::scoped_lock lock(starting);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", reverb);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.65);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.35);
        fluid_settings_setnum(settings_.get(), "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.7);
        // The synth takes its sample rate and channel count from the settings as it is created, so
        // they must be set by now.
        synth_.reset(new_fluid_synth(settings_.get()));
        bank_ = synth_ ? fluid_synth_sfload(synth_.get(), kInstrumentBank, 0) : FLUID_FAILED;
        if (bank_ == FLUID_FAILED) throw std::runtime_error(std::string(kInstrumentBank) + ": cannot be loaded");
    }

    void seat(int channel, const Instrument& instrument, double gain, int pan) {
        if (fluid_synth_program_select(synth_.get(), channel, bank_, instrument.bank, instrument.program) != FLUID_OK) {
            throw std::runtime_error("program " + std::to_string(instrument.program) + " cannot be played");
        }
        // MIDI volume is the square root of the gain.
        const auto volume = static_cast<int>(std::lround(kFullControl * std::sqrt(gain)));
        // A gain of 0.25 becomes 64 of 127. Gains above 1 would leave the MIDI range, hence the
        // scaling in `balance`.
        fluid_synth_cc(synth_.get(), channel, kVolumeControl, volume);
        fluid_synth_cc(synth_.get(), channel, kPanControl, kCentre + pan);
        fluid_synth_cc(synth_.get(), channel, kReverbControl, kReverbSend);
    }

    /// A velocity of 0 lets the key go.
    void press(int channel, int key, int velocity) { fluid_synth_noteon(synth_.get(), channel, key, velocity); }
    void hush() { fluid_synth_all_sounds_off(synth_.get(), -1); }

    /// Lengthens the clip to that time with what is sounding.
    void record(Clip& clip, double untilSeconds) {
        const size_t from = clip.frames();
        if (clip.frameAt(untilSeconds) <= from) return;
        clip.resize(untilSeconds);
        // Taken after the resize, which may move the samples. Left is written from offset 0 and
        // right from 1, each in steps of 2, so the clip must be stereo.
        float* out = &clip.samples[from * 2];
        fluid_synth_write_float(synth_.get(), static_cast<int>(clip.frames() - from), out, 0, 2, out, 1, 2);
    }

private:
    // Declared before the synth so that it is destroyed after it, as FluidSynth requires.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int bank_ = 0;
};

/// How loud the instrument is by itself, over a few of the notes it has to play.
double audition(Sampler& sampler, const Instrument& instrument, const std::vector<Stroke>& strokes) {
    constexpr size_t kTrials = 5;
    constexpr int kVelocity = 100;
    sampler.seat(0, instrument, 1, 0);
    double sum = 0;
    for (size_t trial = 0; trial < kTrials; ++trial) {
        Clip clip{.rate = kRate, .channels = 2};
        // Spreads the trials over the part: ten strokes give 0, 2, 4, 6 and 8, three give 0, 0, 1,
        // 1 and 2. There must be at least one stroke.
        sampler.press(0, strokes[strokes.size() * trial / kTrials].key, kVelocity);
        sampler.record(clip, 0.5);
        // Otherwise the ring of this note would count towards the next trial.
        sampler.hush();
        sum += loudness(clip, 0.25);
    }
    if (sum == 0) throw std::runtime_error("program " + std::to_string(instrument.program) + " makes no sound");
    return sum / kTrials;
}

/// A gain of at most 1 for each player. The bank's instruments differ widely in loudness, and this evens them out.
std::vector<double> balance(const Performance& performance) {
    Sampler sampler(false);
    std::vector<double> gains;
    double most = 0;
    for (const auto& [player, strokes] : performance) {
        gains.push_back(fromDecibels(player.decibels) / audition(sampler, player.instrument, strokes));
        most = std::max(most, gains.back());
    }
    // Scales the highest gain to 1 and keeps the ratios: 5 and 20 become 0.25 and 1.
    for (double& gain : gains) gain /= most;
    return gains;
}

Clip record(const Performance& performance, double seconds) {
    struct Event {
        double time;
        int channel, key, velocity;
    };
    const std::vector<double> gains = balance(performance);
    Sampler sampler(true);
    std::vector<Event> events;
    for (int channel = 0; const auto& [player, strokes] : performance) {
        sampler.seat(channel, player.instrument, gains[channel], player.pan);
        for (const Stroke& stroke : strokes) {
            events.push_back({stroke.start, channel, stroke.key, stroke.velocity});
            events.push_back({stroke.end, channel, stroke.key, 0});
        }
        ++channel;
    }
    // Where one stroke ends as the next begins on the same key, the stable sort keeps the release
    // first, provided the strokes are listed in order of time. The other way round, the new note
    // would be let go at once.
    std::ranges::stable_sort(events, {}, &Event::time);

    Clip clip{.rate = kRate, .channels = 2};
    for (const Event& event : events) {
        sampler.record(clip, event.time);
        sampler.press(event.channel, event.key, event.velocity);
    }
    sampler.record(clip, seconds);
    return clip;
}

}  // namespace

Clip perform(const Score& score) {
    // A loop of 60 s is recorded for 64 so that its last notes can ring out; a piece of fixed
    // length is recorded to just that length.
    Clip clip = record(arrange(score), score.fixedSeconds.value_or(score.seconds() + kTailSeconds));
    fadeOut(clip, kFadeSeconds);
    if (!score.fixedSeconds) foldTail(clip, score.seconds());
    level(clip, kLevelDecibels, kLevelSeconds);
    return clip;
}

}  // namespace bake
