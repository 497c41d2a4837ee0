#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// Audio in memory. The samples of the channels alternate, and 1 is full scale.
struct Clip {
    int rate = 0;
    size_t channels = 1;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / channels; }
    size_t frameAt(double seconds) const;
    void resize(double seconds) { samples.resize(frameAt(seconds) * channels); }
};

double fromDecibels(double decibels);

/// The RMS of the loudest stretch of that length, with the deep bass discounted as the ear discounts it.
double loudness(const Clip& clip, double seconds);

/// Brings `loudness(clip, seconds)` to the target, and ducks the peaks that would then come near full scale.
void level(Clip& clip, double decibels, double seconds);

/// Cuts the clip to that length and adds what rang on beyond it to the start, so that it loops without a seam.
void foldTail(Clip& clip, double seconds);

void fadeOut(Clip& clip, double seconds);

}  // namespace bake
