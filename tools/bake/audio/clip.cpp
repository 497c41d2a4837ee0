/*
 * Measures and shapes the volume of clips in memory. Levelling measures the loudest stretch,
 * scales the whole clip to the target and then limits the peaks; folding and fading work on the
 * end of a clip. Window lengths and cuts are counted in whole frames times channels, so that
 * channels stay aligned.
 */
#include "audio/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// Lossy coding and the game's resampling both overshoot, so the peaks stay well below full scale.
constexpr float kCeiling = 0.72f;
constexpr double kDuckSeconds = 0.004;
constexpr double kRecoverSeconds = 0.12;
constexpr double kDeepBassHertz = 110;

void limit(Clip& clip) {
    const size_t frames = clip.frames();
    // One gain per frame, shared by its channels, keeps the stereo balance. A peak of 0.9 asks for
    // 0.72 / 0.9 = 0.8.
    std::vector<float> gains(frames, 1);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const float height = std::abs(clip.samples[i]);
        if (height > kCeiling) gains[i / clip.channels] = std::min(gains[i / clip.channels], kCeiling / height);
    }
    // Each pass goes round twice, so a loop has the same gain on both sides of its seam.
    const auto smooth = [&](auto first, auto last, double seconds) {
        const float rise = 1.0f / static_cast<float>(clip.frameAt(seconds));
        float gain = 1;
        for (int round = 0; round < 2; ++round) {
            // Gain drops at once but climbs back by a small step per frame. Run forwards, this is
            // the recovery after a peak; run backwards, it is the ducking before one. Gains are
            // only ever lowered, so the ceiling still holds after both passes.
            for (auto at = first; at != last; ++at) gain = *at = std::min(*at, gain + rise);
        }
    };
    smooth(gains.begin(), gains.end(), kRecoverSeconds);
    smooth(gains.rbegin(), gains.rend(), kDuckSeconds);
    for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] *= gains[i / clip.channels];
}

}  // namespace

size_t Clip::frameAt(double seconds) const {
    return std::lround(seconds * rate);
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double loudness(const Clip& clip, double seconds) {
    const double follow = 2 * std::numbers::pi * kDeepBassHertz / clip.rate;
    const size_t window = clip.frameAt(seconds) * clip.channels;
    std::vector<double> bass(clip.channels);
    std::vector<double> recent(window);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        // What is left after taking away a slow average of the channel, which follows the bass.
        const double heard = clip.samples[i] - bass[i % clip.channels];
        bass[i % clip.channels] += follow * heard;
        // A running sum: the new square comes in and the one from a window ago goes out. A clip
        // shorter than the window is still divided by the full window, so it counts as quieter.
        // The window must hold at least one frame.
        energy += heard * heard - recent[i % window];
        recent[i % window] = heard * heard;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void level(Clip& clip, double decibels, double seconds) {
    const double found = loudness(clip, seconds);
    // Silence has no gain that would reach the target, and dividing by it must be avoided.
    if (found == 0) return;
    const auto gain = static_cast<float>(fromDecibels(decibels) / found);
    for (float& sample : clip.samples) sample *= gain;
    limit(clip);
}

void foldTail(Clip& clip, double seconds) {
    const size_t length = clip.frameAt(seconds) * clip.channels;
    // For a loop of 10 seconds, what rang from 10 to 12 is added to 0 to 2. A longer tail wraps
    // round again.
    for (size_t i = length; i < clip.samples.size(); ++i) clip.samples[i % length] += clip.samples[i];
    clip.resize(seconds);
}

void fadeOut(Clip& clip, double seconds) {
    const size_t length = std::min(clip.frameAt(seconds) * clip.channels, clip.samples.size());
    for (size_t i = 0; i < length; ++i) {
        // Counts back from the end, so the very last sample becomes 0.
        clip.samples[clip.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

}  // namespace bake
