/*
 * Registers the functions that make colours and paints. Colour functions change a single colour or
 * each tone of a ramp through the same helper. A paint is a function from a spot to a colour, and
 * most here are gradients: one lambda turns the spot into a position along the stops, and the
 * shared helper adds the stops and the softness. Paints run after the call that made them has
 * ended, so they keep copies of their arguments.
 */
#include <algorithm>
#include <cmath>

#include "art/library/library.h"
#include "picture/noise.h"

namespace bake {
namespace {

/// Changes a colour, or every tone of a ramp.
Value eachTone(const Value& value, const std::function<Colour(Colour, int tone)>& change) {
    // A single colour counts as the body tone, so changes that depend on the tone work for it too.
    if (!value.as<Ramp>()) return change(value.colour(), kBodyTone);
    Ramp ramp = value.ramp();
    for (int tone = 0; tone < kToneCount; ++tone) ramp[tone] = change(ramp[tone], tone);
    return ramp;
}

Value shifted(const Value& ramp, double steps) {
    // Reads from the untouched ramp, not from the copy being changed. One step lighter gives tone
    // 1 the colour of tone 2; darker passes negative steps.
    return eachTone(ramp, [&](Colour, int tone) { return ramp.item(tone + steps).colour(); });
}

/// A ramp among the stops stands for its five tones.
std::vector<Paint> readStops(const Value& given) {
    std::vector<Paint> stops;
    for (const Value& stop : flattened({given})) {
        if (stop.as<Ramp>()) {
            // One ramp and one plain colour therefore make six stops.
            std::ranges::transform(stop.ramp(), std::back_inserter(stops), flatPaint);
        } else {
            stops.push_back(stop.paint());
        }
    }
    if (stops.empty()) throw Mistake("a gradient needs colours");
    return stops;
}

/// The last two arguments are the stops and the softness.
Value gradient(const Arguments& a, std::function<double(const Spot&)> position) {
    // Counting from the end lets forms with any number of leading parameters share this, as long
    // as they close with the stops and the softness.
    const size_t last = a.values.size() - 1;
    return Value::ofPaint(gradientPaint(readStops(a[last - 1]), a[last].numberOr(1), std::move(position)));
}

Value pattern(const Arguments& a, double (*threshold)(int x, int y)) {
    return Value::ofPaint([=, ground = a[0].paint(), dots = a[1].paint(), share = a[2].numberOr(0.5)](const Spot& at) {
        // Uses the pixel's coordinates on the canvas, not the local ones, so the pattern does not
        // turn or scale with the shape.
        return threshold(at.x, at.y) < share ? dots(at) : ground(at);
    });
}

/// Calls a procedure of the sources with a spot's coordinates. It may only compute, so it gets no canvas.
auto askingAtSpots(const Arguments& a) {
    // The formula is copied but the outputs are held by reference, so they must outlive the paint.
    return [formula = a[0], &outputs = a.call.studio.outputs, depth = a.call.depth](const Spot& spot) {
        // Each spot gets a fresh studio with a seed made from its pixel, so random numbers in a
        // formula do not depend on the order in which pixels are filled.
        Studio studio{.outputs = outputs, .seed = scramble(scramble(0, spot.x), spot.y)};
        Call call{studio, depth, {spot.local.x, spot.local.y}};
        return invoke(formula, call);
    };
}

}  // namespace

void Library::addColours() {
    function("ramp deepest shadow body light glint", [](const Arguments& a) {
        return Ramp{a[0].colour(), a[1].colour(), a[2].colour(), a[3].colour(), a[4].colour()};
    });
    function("lighter ramp steps?", [](const Arguments& a) { return shifted(a[0], a[1].numberOr(1)); });
    function("darker ramp steps?", [](const Arguments& a) { return shifted(a[0], -a[1].numberOr(1)); });
    function("mix from to amount?", [](const Arguments& a) {
        // Tones are mixed in pairs, shadow with shadow and light with light. A single colour is
        // mixed with the other's body tone.
        return eachTone(a[0], [&](Colour from, int tone) { return mix(from, a[1].ramp()[tone], a[2].numberOr(0.5)); });
    });
    function("alpha colour opacity", [](const Arguments& a) {
        return eachTone(a[0], [&](Colour colour, int) { return faded(colour, a.number(1)); });
    });
}

void Library::addPaints() {
    function("shade ramp shadow? light?", [](const Arguments& a) {
        // Left out stays distinct from 0, which is a depth of its own.
        const auto depth = [&](size_t index) { return a[index].isNone() ? std::optional<int>() : a[index].whole(); };
        return Value::ofPaint(shadedPaint(a[0].ramp(), depth(1), depth(2)));
    });
    function("ball ramp", [](const Arguments& a) { return Value::ofPaint(ballPaint(a[0].ramp())); });
    function("dither ground dots share?", [](const Arguments& a) { return pattern(a, ditherThreshold); });
    function("speckle ground dots share?", [](const Arguments& a) {
        return pattern(a, [](int x, int y) { return toFraction(scramble(scramble(1, x), y)); });
    });

    function("linear x0 y0 x1 y1 stops... soft?", [](const Arguments& a) {
        return gradient(a, [from = a.point(0), axis = a.point(2) - a.point(0)](const Spot& spot) {
            // Projects the spot on the axis, so distance to the side does not count: from (0, 0)
            // to (10, 0), the spot (5, 3) gives 50 / 100.
            return (spot.local - from).dot(axis) / axis.dot(axis);
        });
    });
    function("radial x y radius stops... soft?", [](const Arguments& a) {
        return gradient(a, [centre = a.point(0), radius = a.number(2)](const Spot& spot) {
            return (spot.local - centre).length() / radius;
        });
    });
    function("vertical stops... soft?",
             [](const Arguments& a) { return gradient(a, [](const Spot& spot) { return placeInShape(spot).y; }); });
    function("horizontal stops... soft?",
             [](const Arguments& a) { return gradient(a, [](const Spot& spot) { return placeInShape(spot).x; }); });
    function("outward stops... soft?", [](const Arguments& a) {
        // The centre gives 0, the middle of a side 1 and a corner about 1.41.
        return gradient(a, [](const Spot& spot) { return 2 * (placeInShape(spot) - Point{0.5, 0.5}).length(); });
    });
    function("mottle width height stops... soft?", [](const Arguments& a) {
        // The sizes are divisors in the noise lookup below.
        if (a.number(0) <= 0 || a.number(1) <= 0) throw Mistake("patches need a size");
        return gradient(
            a, [size = a.point(0)](const Spot& spot) { return noise(spot.local.x / size.x, spot.local.y / size.y); });
    });
    function("field formula stops... soft?", [](const Arguments& a) {
        return gradient(a, [ask = askingAtSpots(a)](const Spot& spot) { return ask(spot).number(); });
    });
    function("shader formula", [](const Arguments& a) {
        // The formula picks a paint for each spot, and that paint is then asked for its colour at
        // the same spot.
        return Value::ofPaint([ask = askingAtSpots(a)](const Spot& spot) { return ask(spot).paint()(spot); });
    });
}

}  // namespace bake
