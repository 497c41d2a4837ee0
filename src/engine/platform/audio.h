#pragma once

#include <functional>
#include <string>

/// Music, sound effects and vibration. Until `open` has found a device, all of it is silent.
/// A missing or damaged file is reported as missed.
namespace engine::audio {

/// Without an audio device it warns once.
void open();
void close();

void playMusic(const std::string& name, bool loop);
/// With `release` the piece is also unloaded.
void stopMusic(bool release = false);
void pauseMusic();
void resumeMusic();
/// The piece last started and not stopped since, or an empty text.
const std::string& currentMusic();

void playEffect(const std::string& name);
void pauseEffects();
void resumeEffects();

/// Volumes run from 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);
float musicVolume();
float effectsVolume();

/// Where the machine has nothing that can vibrate, nothing happens.
void vibrate(float seconds);

/// Is told of every effect that starts, with or without a device. An empty function ends that.
void observeEffects(std::function<void(const std::string& name)> observer);

}  // namespace engine::audio
