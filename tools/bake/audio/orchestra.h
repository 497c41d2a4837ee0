#pragma once

#include "audio/clip.h"
#include "audio/score.h"

namespace bake {

/// The finished piece: stereo, at the level that all music shares, and of the exact length of its loop.
Clip perform(const Score& score);

}  // namespace bake
