#pragma once

#include "effects/close_up/side.h"

namespace GameEffect::closeUp {

/// Fills the band under the scenery: counters, portraits, names, attack and defence, and who has the edge.
void addCaptions(engine::Node& panel, int attackerTag, int defenderTag);

}  // namespace GameEffect::closeUp
