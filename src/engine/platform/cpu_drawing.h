#pragma once

#include <span>

#include "engine/platform/sdl.h"

namespace engine {

/// Whether a picture replaces what lies below it rather than blending with it.
bool covers(const DrawCommand& command);

/// Draws a command on the frame, cut to `command.covered` and to the areas `within`, giving each pixel exactly the
/// value that SDL's software renderer gives it, several times faster. Returns false, having drawn nothing, for what
/// SDL draws by other means: shakes, turned or reduced pictures, scaled ones that the clip cuts, and translucent
/// rectangles.
bool drawOnProcessor(const DrawCommand& command, const PixelArea<const uint32_t>& picture,
                     const PixelArea<uint32_t>& frame, std::span<const PixelRect> within);

/// Distorts `picture`, a copy of the frame as it was, onto the frame through the triangles of a shake's grid, cut to
/// `clip`: each corner lies at its position on the frame and shows the point of the picture at its texture
/// coordinates. Every pixel gets the value that SDL's software renderer gives it. Returns false, having drawn nothing,
/// for cells too large or outside the picture.
bool shakeOnProcessor(std::span<const SDL_Vertex> corners, std::span<const int> triangles,
                      const PixelArea<const uint32_t>& picture, const PixelArea<uint32_t>& frame,
                      const PixelRect& clip);

/// Whether `drawOnProcessor` gives every pixel of `command.covered` within the frame a value that does not depend on
/// what lies below. It may say no when it does.
bool hidesBelow(const DrawCommand& command, const PixelArea<const uint32_t>& picture, int frameWidth, int frameHeight);

}  // namespace engine
