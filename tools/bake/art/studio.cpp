/*
 * Gives each drawing a fresh canvas and studio, runs it at its unzoomed size and enlarges the
 * result.
 */
#include "art/studio.h"

#include "art/language/call.h"
#include "picture/noise.h"

namespace bake {

Canvas& Studio::canvas() const {
    if (!easel) throw Mistake("drawing belongs inside a frame or a picture");
    return *easel;
}

double Studio::random() {
    // The seed is replaced by its own scramble, and each studio starts from 0, so a drawing gets
    // the same numbers each time it is drawn.
    seed = scramble(seed, 0);
    return toFraction(seed);
}

Image drawOutput(const Output& output, const Outputs& all, int depth) {
    Canvas canvas(output.width / output.zoom, output.height / output.zoom);
    Studio studio{.outputs = all, .easel = &canvas};
    Call call{studio, depth};
    invoke(output.drawing, call);
    return canvas.top().image.enlarged(output.zoom);
}

}  // namespace bake
