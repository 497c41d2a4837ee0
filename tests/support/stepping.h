#pragma once

#include <functional>
#include <string>

#include "engine/scene/director.h"

/// Time and touches for a game that runs with no window and no sleep.
namespace support {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr engine::Size kScreen{800, 480};

/// The engine as in a new process, with an offscreen view. An empty store path keeps the store in memory.
void resetEngine(const std::filesystem::path& pack, const std::filesystem::path& storeFile = {});

/// From now on every frame is this function, which has to step the director. An empty one ends that.
void takeOverFrames(std::function<void()> frame);

/// Lets that much game time pass, and at least one frame.
void wait(float seconds = 0);
/// Returns false when the condition has not come true in that much game time.
bool waitUntil(const std::function<bool()>& condition, float seconds = 60);

/// The finger goes down and up, with a frame after each.
void tap(engine::Point location);
void tap(const engine::Node& node);
/// The finger goes down, moves, rests and goes up.
void drag(engine::Point from, engine::Point to);

/// In design units.
engine::Point centerOf(const engine::Node& node);
/// Whether the node and all its ancestors are visible.
bool isShown(const engine::Node* node);
/// The node at a path of names such as "menu/fight", or null.
engine::Node* find(engine::Node& root, std::string_view path);

/// Saves the screen as NAME.png in the folder that the environment variable QUORVALENT_SHOTS names, if any.
void screenshot(const std::string& name);

}  // namespace support
