#pragma once

#include "effects/close_up/side.h"

/// Each motion puts one side on the panel and plays its part. What happens when the sides touch is up to the hit test.
namespace GameEffect::closeUp {

/// The unit and its after-images.
inline constexpr int kChargeImages = 4;

// The unit itself moves (motions.cpp)

/// Across the panel and back.
void run(engine::Node& panel, const Side& side);
/// Like a run, with after-images. A critical charge is one leap instead.
void charge(engine::Node& panel, const Side& side);
/// Up, and then down through the opponent.
void airAttack(engine::Node& panel, const Side& side);

enum class Stance { Still, Gesturing, Hovering };
void passive(engine::Node& panel, const Side& side, Stance stance);

// The unit sends something (missiles.cpp)

void shoot(engine::Node& panel, const Side& side, float delay);
/// Throws the troop's weapon, if it has one that can be thrown.
void toss(engine::Node& panel, const Side& side, float delay);
/// A run that starts with two throws for show.
void runAndToss(engine::Node& panel, const Side& side);
/// Blades from a master of them, and from anyone else a shock wave.
void wave(engine::Node& panel, const Side& side);

// What the motions share (motions.cpp)

/// Tags the action that plays a unit's attack frames.
inline constexpr int kAttackFramesAction = 999;
/// When most motions set off.
inline constexpr float kOnset = 0.8f;
/// How long before a critical blow its glint shows.
inline constexpr float kGlintLead = 0.3f;

/// Stands the unit on the ground, its centre that many of its widths from its own edge.
engine::Sprite& addUnit(engine::Node& panel, const Side& side, float widthsFromEdge, int image = 0);
/// If the side's blow is critical, the scenery blacks out and a glint shows.
void announceCritical(engine::Node& panel, const Side& side, float start, engine::Point at);

}  // namespace GameEffect::closeUp
