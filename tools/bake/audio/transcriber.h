#pragma once

#include <vector>

#include "audio/notation.h"

namespace bake {

struct Note {
    int tick = 0;
    int ticks = 0;
    int key = 0;
    int velocity = 0;
};

/// The notes of the passage as abc2midi reads them. Any complaint of abc2midi's stops the bake at its line.
std::vector<Note> transcribe(const Passage& passage);

}  // namespace bake
