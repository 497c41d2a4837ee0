#pragma once

#include "effects/animations.h"
#include "effects/close_up/side.h"

/// What happens to a side when it is hit.
namespace GameEffect::closeUp {

inline constexpr Clip kLandingDust{"dustLand", 5, 0.08f};

enum class Flash { Dark, Red };
/// Veils the scenery in one colour, so many times. It replaces a flash under way.
void switchFightBG(engine::Node& panel, float delay, Flash flash, int count, float interval);

/// The two units have run into each other, and both take their damage.
void meet(engine::Node& panel);

enum class Blow { Arrow, Weapon, Blade, ShockWave };
/// The victim takes its damage from something that its opponent sent.
void strike(engine::Node& panel, const Side& victim, Blow blow);

/// The missile glances off its victim.
void rebound(engine::Sprite& missile, const Side& victim);

}  // namespace GameEffect::closeUp
