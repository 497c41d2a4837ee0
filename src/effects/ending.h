#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace GameEffect {

inline constexpr float kEndingSeconds = 318;
/// "anime/char1.jpg" and so on, which the opening shows too.
inline constexpr int kCharacterPictures = 19;
/// "anime/ending1.jpg" and so on.
inline constexpr int kEndingPictures = 15;

/// Plays the ending on the battle's layer after the delay, then calls back. Its cast replaces the battle's units.
/// While `uiBusy` is set it does nothing.
void showEnding(engine::Node& layer, std::function<void()> then, float delay);

}  // namespace GameEffect
