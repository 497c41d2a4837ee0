#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace GameEffect {

/// Starts decoding the spell's pictures on another thread, so that showing it soon after need not wait for them.
void prepareMagic(int spell);
/// Plays a spell's pictures and sounds over the layer's map. It changes no unit. The caster may be -1.
void showMagic(engine::Node& layer, int casterTag, int spell, int targetTile, const std::set<int>& area);

struct MagicDelay {
    float toResult = 0;     ///< from the start of the effect until it hits
    float afterResult = 0;  ///< from then until the cast is over

    float total() const { return toResult + afterResult; }
};
MagicDelay getMagicDelay(int spell);

/// The points of a spiral, from step `last` down to just above `first`. A turn has 200 steps, and each step multiplies
/// the radius by `factor`.
std::vector<engine::Point> getArchimedesPoint(engine::Point centre, float radius, float factor, int first, int last);

/// Lays the seal NAME1.png on the tile. Null without a map.
engine::Sprite* prepareMagicTotem(engine::Node& layer, int tile, const std::string& name);

}  // namespace GameEffect
