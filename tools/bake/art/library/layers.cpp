/*
 * Registers the commands that change how drawing reaches the canvas. Transform commands multiply
 * the canvas's transform, run the block and put the old transform back. Layer commands let the
 * block draw on a layer, then merge it, mostly through a rule that takes the colour on top and the
 * one below and returns the result. The sprite commands swap the studio's easel while the block
 * runs and stamp the finished image on the outer canvas, while paste stamps an output that was
 * declared by name.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "art/draw/glow.h"
#include "art/library/library.h"
#include "picture/noise.h"

namespace bake {
namespace {

constexpr double kOpaque = 255;

using Rule = std::function<Colour(Colour top, Colour below)>;

// The change is multiplied on the right, so it acts on the block's points first and the transform
// already in force acts after it. Nested commands therefore work in the coordinates of the block
// around them.
void runTransformed(const Arguments& a, const Transform& change) {
    Canvas& canvas = a.canvas();
    const Transform before = std::exchange(canvas.transform, canvas.transform * change);
    a.runBlock();
    canvas.transform = before;
}

void runOnLayer(const Arguments& a, const std::function<void(Canvas&, const Layer&)>& merge) {
    Canvas& canvas = a.canvas();
    canvas.withLayer([&] { a.runBlock(); }, [&](const Layer& layer) { merge(canvas, layer); });
}

void runCombined(const Arguments& a, const Rule& rule) {
    runOnLayer(a, [&](Canvas& canvas, const Layer& layer) { canvas.combine(layer, layer.used, rule); });
}

/// The colour below, moved towards another by the amount, and no more or less opaque than it was.
Colour stained(Colour below, Colour stain, double amount) {
    // Mixing would move the opacity as well, so the stain first takes the opacity of the colour
    // below.
    stain.a = below.a;
    return mix(below, stain, amount);
}

// The channel function works on 0 to 255, and the top's opacity decides how far the colour below
// moves towards its result. For 128 on 128, multiply gives 64 and lighten gives 192; a top opacity
// of 51 goes a fifth of the way there.
Colour blended(Colour top, Colour below, int (*channel)(int, int)) {
    const auto of = [&](int a, int b) { return static_cast<uint8_t>(channel(a, b)); };
    return stained(below, {of(top.r, below.r), of(top.g, below.g), of(top.b, below.b)}, top.a / kOpaque);
}

struct Blend {
    std::string_view form;
    Colour (*rule)(Colour top, Colour below);
};

// clang-format off
constexpr Blend kBlends[] = {
    {"layer {}",    over},
    {"behind {}",   [](Colour top, Colour below) { return over(below, top); }},
    {"clip {}",     [](Colour top, Colour below) { return stained(below, top, top.a / kOpaque); }},
    {"erase {}",    [](Colour top, Colour below) { return faded(below, 1 - top.a / kOpaque); }},
    {"multiply {}", [](Colour top, Colour below) { return blended(top, below, [](int a, int b) { return a * b / 255; }); }},
    {"lighten {}",  [](Colour top, Colour below) { return blended(top, below, [](int a, int b) { return a + b - a * b / 255; }); }},
};
// clang-format on

void runGlowing(const Arguments& a) {
    Glow glow;
    for (const Value& tone : flattened({a[0]})) glow.tones.push_back(tone.colour());
    glow.spread = static_cast<int>(a[1].numberOr(glow.spread));
    glow.heat = a[2].numberOr(glow.heat);
    glow.rough = a[3].numberOr(glow.rough);
    glow.grain = a[4].numberOr(glow.grain);
    glow.drift = a[5].numberOr(glow.drift);
    // These checks come before the block runs, so a bad argument stops the command before anything
    // is drawn.
    if (glow.tones.empty()) throw Mistake("a glow needs colours");
    if (glow.spread < 0) throw Mistake("the spread cannot be negative");
    if (glow.grain <= 0) throw Mistake("patches need a size");
    runOnLayer(a, [&](Canvas& canvas, const Layer& layer) { drawGlow(canvas, layer, glow); });
}

/// What the block draws on a canvas of its own.
Image runApart(const Arguments& a, Canvas canvas) {
    // Commands reach their canvas through the studio, so the block draws here until the old
    // pointer is back. That has to happen before returning, because this canvas is local to the
    // function.
    Canvas* before = std::exchange(a.call.studio.easel, &canvas);
    a.runBlock();
    a.call.studio.easel = before;
    return std::move(canvas.top().image);
}

void runEnlarged(const Arguments& a) {
    const int factor = a[0].whole();
    if (factor < 1) throw Mistake("the factor must be at least 1");
    Canvas& canvas = a.canvas();
    const Transform outer = canvas.transform;
    // The large pixels are laid so that the origin is a corner of one.
    const Point origin{std::round(outer.origin.x), std::round(outer.origin.y)};
    // Rounding up puts the coarse canvas's corner on the real one or less than a large pixel
    // outside it. With a factor of 4 and an origin of (10, 5) this is (3, 2), so coarse pixel (0,
    // 0) lands at (-2, -3).
    const Point coarseOrigin{std::ceil(origin.x / factor), std::ceil(origin.y / factor)};
    // The division drops a partial cell and the corner may lie outside, so it takes two more cells
    // to reach the far edges.
    Canvas coarse(canvas.area().width / factor + 2, canvas.area().height / factor + 2);
    coarse.transform = {outer.across, outer.down, coarseOrigin};
    const Image image = runApart(a, std::move(coarse));

    const Box drawn = image.bounds();
    canvas.transform = Transform::moved(origin) * Transform::scaled(factor, factor);
    canvas.stamp(image.cropped(drawn), Point{1.0 * drawn.x, 1.0 * drawn.y} - coarseOrigin);
    canvas.transform = outer;
}

/// Lays a layer down with each row pushed sideways by up to `reach` pixels.
void mergeRippled(Canvas& canvas, const Layer& layer, double reach) {
    constexpr double kRowsPerWave = 1.4;
    // The box grows by whole pixels, 3 for a reach of 2.3 or -2.3, so that pushed rows have room
    // on both sides.
    const Box box = intersection(grown(layer.used, static_cast<int>(std::ceil(std::abs(reach)))), canvas.area());
    Mask all(box);
    forEachPixel(box, [&](int x, int y) { all.cover(x, y); });
    canvas.fill(all, [&](const Spot& spot) {
        // The first noise coordinate is fixed, so a whole row shares one push. A noise of 0.75
        // with a reach of 4 gives 2 pixels.
        const auto push = static_cast<int>(std::lround(reach * (2 * noise(0, spot.y / kRowsPerWave) - 1)));
        return layer.image.sample(std::clamp(spot.x + push, 0, canvas.area().width - 1), spot.y);
    });
}

}  // namespace

void Library::addTransforms() {
    command("move x y {}", [](const Arguments& a) { runTransformed(a, Transform::moved(a.point(0))); });
    command("rotate degrees x? y? {}", [](const Arguments& a) {
        const Point pivot{a[1].numberOr(0), a[2].numberOr(0)};
        // Read from the right: the pivot goes to the origin, the turn happens there, and the pivot
        // goes back.
        runTransformed(a, Transform::moved(pivot) * Transform::rotated(a.number(0)) * Transform::moved(pivot * -1));
    });
    command("scale x y? {}",
            [](const Arguments& a) { runTransformed(a, Transform::scaled(a.number(0), a[1].numberOr(a.number(0)))); });
    command("skew x y? {}", [](const Arguments& a) { runTransformed(a, {{1, a[1].numberOr(0)}, {a.number(0), 1}}); });
    command("mirror x? {}", [](const Arguments& a) {
        // Sends x to twice the axis minus x: with the axis at 10, 3 becomes 17.
        runTransformed(a, {{-1, 0}, {0, 1}, {2 * a[0].numberOr(0), 0}});
    });
    command("flip y? {}", [](const Arguments& a) { runTransformed(a, {{1, 0}, {0, -1}, {0, 2 * a[0].numberOr(0)}}); });
    command("upright {}", [](const Arguments& a) {
        const Transform now = a.canvas().transform;
        const double size = now.magnification();
        // The determinant is negative when the transform mirrors, so a mirrored drawing stays
        // mirrored while its rotation is dropped. A flip also comes out as a left-right mirror.
        const double facing = std::copysign(size, now.across.x * now.down.y - now.across.y * now.down.x);
        const Point corner{std::round(now.origin.x), std::round(now.origin.y)};
        // The inverse cancels the transform that runTransformed multiplies in, which leaves just
        // the rounded corner and the scale.
        runTransformed(a, now.inverse() * Transform::moved(corner) * Transform::scaled(facing, size));
    });
}

void Library::addLayers() {
    for (const Blend& blend : kBlends) {
        command(blend.form, [rule = blend.rule](const Arguments& a) { runCombined(a, rule); });
    }
    command("keep {}", [](const Arguments& a) {
        runOnLayer(a, [](Canvas& canvas, const Layer& layer) {
            // Covers what is drawn below, not just the layer's own box, since pixels the block
            // left blank must fade away too.
            canvas.combine(layer, canvas.top().used,
                           [](Colour top, Colour below) { return faded(below, top.a / kOpaque); });
        });
    });
    command("opacity amount {}", [](const Arguments& a) {
        // The finished layer is faded as a whole, so overlapping shapes in the block do not show
        // through each other.
        runCombined(a, [amount = a.number(0)](Colour top, Colour below) { return over(faded(top, amount), below); });
    });
    command("tint colour amount? {}", [](const Arguments& a) {
        runCombined(a, [colour = a[0].colour(), amount = a[1].numberOr(1)](Colour top, Colour below) {
            return over(stained(top, colour, amount), below);
        });
    });
    command("silhouette paint {}", [](const Arguments& a) {
        runOnLayer(a, [&](Canvas& canvas, const Layer& layer) { canvas.fill(layer.shape(), a[0].paint()); });
    });
    command("glow tones spread? heat? rough? grain? drift? {}", runGlowing);
    command("ripple reach {}", [](const Arguments& a) {
        runOnLayer(a, [&](Canvas& canvas, const Layer& layer) { mergeRippled(canvas, layer, a.number(0)); });
    });
    // Looked up once, while the library is built, so an entry with this name must already be in
    // the list.
    const Value ink = findField(entries_, "ink")->colour();
    command("outline paint? corners? {}", [ink](const Arguments& a) {
        runOnLayer(a, [&](Canvas& canvas, const Layer& layer) {
            const Value& paint = a[0].isNone() ? ink : a[0];
            // A ramp gives its first, deepest tone as a flat paint. The rim is laid before the
            // layer, so the drawing ends up on top of it.
            canvas.fill(layer.rim(a[1].isTrue()), paint.as<Ramp>() ? flatPaint(paint.ramp()[0]) : paint.paint());
            canvas.combine(layer, layer.used, over);
        });
    });
}

void Library::addSprites() {
    command("enlarge factor {}", runEnlarged);
    command("sprite x y width height {}", [](const Arguments& a) {
        if (a[2].whole() < 1 || a[3].whole() < 1) throw Mistake("a sprite needs a size");
        const Image image = runApart(a, Canvas(a[2].whole(), a[3].whole()));
        a.canvas().stamp(image, a.point(0));
    });
    command("paste name x? y?", [](const Arguments& a) {
        Canvas& canvas = a.canvas();
        const Outputs& outputs = a.call.studio.outputs;
        const auto found = outputs.find(a[0].text());
        if (found == outputs.end()) throw Mistake("no frame or picture is called " + inQuotes(a[0].text()));
        canvas.stamp(drawOutput(found->second, outputs, a.call.depth), {a[1].numberOr(0), a[2].numberOr(0)});
    });
}

}  // namespace bake
