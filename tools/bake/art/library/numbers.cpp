/*
 * Registers the arithmetic, random and noise functions. Plain formulas sit in a table and share
 * one wrapper that refuses infinite or undefined results. The random ones either draw from the
 * studio's generator, which the seed command resets, or work out their result from their arguments
 * alone, so that the same arguments give the same value.
 */
#include <algorithm>
#include <cmath>

#include "art/library/library.h"
#include "picture/noise.h"

namespace bake {
namespace {

struct Formula {
    std::string_view form;
    double (*of)(const Arguments&);
};

double unit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// Equal ends make a step instead of a division by zero: with both at 3, 2 gives 0 and 3 gives 1.
// The ends may also run downwards: 8 on the way from 10 to 0 gives 0.2.
double progress(double value, double from, double to) {
    return from == to ? value >= to : unit((value - from) / (to - from));
}

// Flat at both ends and steepest in the middle; 0.25 gives 0.15625. The input must lie in 0 to 1.
double eased(double t) {
    return t * t * (3 - 2 * t);
}

// Returns the number that comes first in the given order, so passing a greater-than comparison
// finds the largest. The list must not be empty when it reaches min.
Value extreme(const Arguments& a, auto before) {
    const List numbers = flattened(a[0].list());
    if (numbers.empty()) throw Mistake("expected a number, found none");
    return std::ranges::min(numbers, before, &Value::number);
}

// Text is mixed in letter by letter and numbers as whole thousandths, so 1 and 1.0001 give the
// same seed. Nested lists count as one flat list.
uint64_t seedFrom(const List& values) {
    uint64_t seed = 0;
    for (const Value& value : flattened(values)) {
        if (const auto* text = value.as<std::string>()) {
            for (const char letter : *text) seed = scramble(seed, static_cast<unsigned char>(letter));
        } else {
            seed = scramble(seed, std::llround(value.number() * 1000));
        }
    }
    return seed;
}

double layeredNoise(Point at, int seed, int octaves) {
    double sum = 0, total = 0, weight = 1;
    // Each octave has half the weight and twice the detail of the one before, and its own seed.
    // Three octaves weigh 1, 0.5 and 0.25, and dividing by their total of 1.75 keeps the range of
    // a single noise.
    for (int octave = 0; octave < std::max(octaves, 1); ++octave, weight /= 2) {
        sum += weight * noise(at.x / weight, at.y / weight, seed + octave);
        total += weight;
    }
    return sum / total;
}

using A = const Arguments&;

// clang-format off
constexpr Formula kFormulas[] = {
    {"sin degrees",         [](A a) { return direction(a.number(0)).y; }},
    {"cos degrees",         [](A a) { return direction(a.number(0)).x; }},
    {"angle x y",           [](A a) { return a.point(0).angle(); }},
    {"hypot x y",           [](A a) { return a.point(0).length(); }},
    {"sqrt x",              [](A a) { return std::sqrt(std::max(a.number(0), 0.0)); }},
    {"pow x exponent",      [](A a) { return std::pow(a.number(0), a.number(1)); }},
    {"abs x",               [](A a) { return std::abs(a.number(0)); }},
    {"sign x",              [](A a) { return a.number(0) == 0 ? 0 : std::copysign(1.0, a.number(0)); }},
    {"floor x",             [](A a) { return std::floor(a.number(0)); }},
    {"ceil x",              [](A a) { return std::ceil(a.number(0)); }},
    {"round x",             [](A a) { return std::floor(a.number(0) + 0.5); }},
    {"lerp from to t",      [](A a) { return std::lerp(a.number(0), a.number(1), a.number(2)); }},
    {"clamp x low? high?",  [](A a) { return std::min(std::max(a.number(0), a[1].numberOr(0)), a[2].numberOr(1)); }},
    {"progress x from to",  [](A a) { return progress(a.number(0), a.number(1), a.number(2)); }},
    {"ease t",              [](A a) { return eased(unit(a.number(0))); }},
};
// clang-format on

}  // namespace

void Library::addMathematics() {
    for (const Formula& formula : kFormulas) {
        function(formula.form, [of = formula.of](const Arguments& a) {
            const double result = of(a);
            // Catches cases such as 0 to the power of -1, or a negative number to the power of
            // 0.5, before they spread into later sums.
            if (!std::isfinite(result)) throw Mistake("the result is not a number");
            return result;
        });
    }
    function("min numbers...", [](const Arguments& a) { return extreme(a, std::less()); });
    function("max numbers...", [](const Arguments& a) { return extreme(a, std::greater()); });
}

void Library::addChance() {
    command("seed keys...", [](const Arguments& a) { a.call.studio.seed = seedFrom(a[0].list()); });
    function("hash keys...", [](const Arguments& a) { return toFraction(seedFrom(a[0].list())); });
    function("rand from? to?", [](const Arguments& a) {
        const double fraction = a.call.studio.random();
        // No argument gives a fraction, one argument scales it, and two set the range: from 2 to 4
        // with a fraction of 0.5 gives 3.
        return a[1].isNone() ? fraction * a[0].numberOr(1) : std::lerp(a.number(0), a.number(1), fraction);
    });
    function("pick list", [](const Arguments& a) {
        // A fraction of 0.7 on four items gives 2.8 and so index 2.
        return a[0].item(std::floor(a.call.studio.random() * static_cast<double>(a[0].list().size())));
    });
    function("noise x y? seed? octaves?", [](const Arguments& a) {
        // A missing octave count becomes 0 here, which layeredNoise raises to 1.
        const auto whole = [&](size_t index) { return a[index].isNone() ? 0 : a[index].whole(); };
        return layeredNoise({a.number(0), a[1].numberOr(0)}, whole(2), whole(3));
    });
}

}  // namespace bake
