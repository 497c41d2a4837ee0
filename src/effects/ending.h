#pragma once

#include <functional>
#include <string>

#include "engine/ui/widget.h"
#include "logic/ids.h"

namespace GameEffect {

inline constexpr float kEndingSeconds = 318;
/// "anime/char1.jpg" and so on, which the opening shows too.
inline constexpr int kCharacterPictures = static_cast<int>(kPictureRoles.size());
/// The label on a character picture, over its plate.
inline constexpr const char* kPictureNameLabel = "name";
/// "anime/ending1.jpg" and so on.
inline constexpr int kEndingPictures = 15;

/// Such as "anime/char1.jpg".
std::string characterPictureFile(int number);
/// The character picture of that number, from 1, with the character's name in the language being played. Its label
/// fades with it.
engine::Ref<engine::ImageView> createCharacterPicture(int number);

/// Plays the ending on the battle's layer after the delay, then calls back. Its cast replaces the battle's units.
/// While `uiBusy` is set it does nothing.
void showEnding(engine::Node& layer, std::function<void()> then, float delay);

}  // namespace GameEffect
