#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

/// What appears over the battle for a moment.
namespace GameEffect {

/// Shows the text on a banner, then calls back. Unless it is empty, the text stays on in the corner.
void showTurn(engine::Node& layer, const std::string& text, std::function<void()> then);
/// The stage's title, before its first turn. The titles are in English only.
void showScenarioName(engine::Node& layer);
/// Shows the oldest notice of `msgQueue`, unless one is still showing.
void showTip(engine::Node& layer);
/// Slides the picture of defeat or of victory across the screen.
void gameOver(engine::Node& layer, bool failed, float seconds);

}  // namespace GameEffect
