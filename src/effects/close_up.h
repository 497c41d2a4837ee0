#pragma once

#include <string>

#include "engine/scene/node.h"

/// The full-screen view of one fight, the attacker on the left.
namespace GameEffect {

/// A child of the battle's layer.
inline constexpr const char* kCloseUpName = "BattleBackground1";

/// How often the scene calls `collisionDetection`.
inline constexpr float kHitTestInterval = 0.024f;

/// The layer's close-up panel, which is built, hidden, if there is none.
engine::Node& createBattleBackground(engine::Node& layer);

/// Shows `fightRecord` as fought by the units on the two tiles; nothing when one is empty. A close-up has no end of its
/// own: the caller removes the panel's children, and hides it, when it has run long enough.
void playFightEffect(engine::Node& panel, int attackerTile, int defenderTile, bool attackerCritical,
                     bool defenderCritical);

/// One tick of the hit test and of the counters. The panel may be null or hidden.
void collisionDetection(engine::Node* panel);

/// The frame of a terrain's scenery, its left half or its right.
std::string getBackGround(int terrain, bool left);

}  // namespace GameEffect
