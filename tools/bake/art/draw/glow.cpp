/*
 * Blurs the opacity of a layer's shapes along the rows into a mask, then along the columns, and
 * turns the resulting heat, less some noise, into a tone on the canvas's top layer. Splitting the
 * blur into two passes saves samples: with a spread of 2 a pixel takes 5 + 5 instead of 25.
 */
#include "art/draw/glow.h"

#include <algorithm>
#include <cmath>

#include "picture/noise.h"

namespace bake {
namespace {

/// Less heat than this gives no light.
constexpr double kDimmest = 0.1;
/// Patches are taller than wide, as flames are.
constexpr double kPatchStretch = 1.7;

/// The weighted mean of `sample(offset)` within the spread, the nearest weighing most.
double blurred(int spread, auto&& sample) {
    double sum = 0;
    // With a spread of 2 the weights are 1, 2, 3, 2, 1. They add up to 9, the square of spread +
    // 1, by which the sum is divided.
    for (int offset = -spread; offset <= spread; ++offset) sum += (spread + 1 - std::abs(offset)) * sample(offset);
    return sum / ((spread + 1) * (spread + 1));
}

}  // namespace

void drawGlow(Canvas& canvas, const Layer& shapes, const Glow& glow) {
    if (shapes.used.width <= 0 || shapes.used.height <= 0) return;
    const Box box = grown(shapes.used, glow.spread);
    Mask smeared(box);
    forEachPixel(box, [&](int x, int y) {
        const double mean = blurred(glow.spread, [&](int dx) { return shapes.image.sample(x + dx, y).a; });
        if (mean >= 1) smeared.cover(x, y, static_cast<uint8_t>(mean));
    });

    Layer& target = canvas.top();
    const Box lit = intersection(box, canvas.area());
    forEachPixel(lit, [&](int x, int y) {
        double heat = glow.heat * blurred(glow.spread, [&](int dy) { return smeared.at(x, y + dy); }) / Mask::kFull;
        // Pixels that are dark already skip the noise. The second test, after the loss, keeps the
        // tone index from going negative.
        if (heat < kDimmest) return;
        heat -= glow.rough * noise(x / glow.grain, (y + glow.drift) / (glow.grain * kPatchStretch));
        if (heat < kDimmest) return;
        // With three tones a heat of 0.55 gives 1.5, so tone 1. A heat of 1 gives 3, which is cut
        // to the last index, 2.
        const auto tone =
            static_cast<size_t>(static_cast<double>(glow.tones.size()) * (heat - kDimmest) / (1 - kDimmest));
        target.image.blend(x, y, glow.tones[std::min(tone, glow.tones.size() - 1)]);
    });
    target.used = united(target.used, lit);
}

}  // namespace bake
