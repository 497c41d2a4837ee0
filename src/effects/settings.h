#pragma once

#include "engine/scene/node.h"

/// The player's stored choices. Each setter writes the store to disk at once.
namespace GameEffect::settings {

/// Otherwise the texts are in Chinese.
bool isEnglish();
void setEnglish(bool english);

/// From 0 to 1. Setting a volume also applies it.
float musicVolume();
void setMusicVolume(float volume);
float soundVolume();
void setSoundVolume(float volume);
/// Hands both stored volumes to the mixer.
void applyVolumes();

float mapScale();
void setMapScale(float scale);

/// Whether fights are shown as close-ups.
bool playBattle();
void setPlayBattle(bool play);
/// Whether scripts show their dialogue.
bool playDialog();
void setPlayDialog(bool play);
bool vibrate();
void setVibrate(bool vibrate);

void markEndingSeen();

}  // namespace GameEffect::settings

namespace GameEffect {

inline constexpr const char* kSettingsPanelName = "configration";

/// Opens the settings panel, in place of any that is open.
void showConfigration(engine::Node& layer, engine::Point at);

}  // namespace GameEffect
