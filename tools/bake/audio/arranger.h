#pragma once

#include "audio/score.h"

namespace bake {

/// A note as it is played, in seconds from the start of the piece.
struct Stroke {
    double start = 0;
    double end = 0;
    int key = 0;
    int velocity = 0;
};

using Performance = std::map<Player, std::vector<Stroke>>;

/// Works out every player's notes from the tunes, chords, patterns and grooves.
Performance arrange(const Score& score);

}  // namespace bake
