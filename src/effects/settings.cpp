/*
 * Reads and writes the player's choices in the engine's store, with no copy kept here, so each
 * getter asks the store and falls back to a default when nothing is saved. The volume setters also
 * pass the new value to the mixer.
 */
#include "effects/settings.h"

#include "engine/io/store.h"
#include "engine/platform/audio.h"
#include "logic/game_logic.h"

namespace GameEffect::settings {

namespace {

// These strings identify values already saved. Changing one makes its setting fall back to the
// default.
constexpr const char* kLanguage = "Language";
constexpr const char* kMusicVolume = "musicVolume";
constexpr const char* kSoundVolume = "soundVolume";
constexpr const char* kMapScale = "mapScale";
constexpr const char* kPlayBattle = "playBattle";
constexpr const char* kPlayDialog = "playDialog";
constexpr const char* kVibrate = "vibrate";
constexpr const char* kEndingSeen = "BooleanKey";

engine::Store& store() {
    return engine::Store::getInstance();
}

// The overloads accept exactly a bool or a float. An int or a double would convert to either, so
// such a call does not compile.
void keep(const char* key, bool value) {
    store().setBool(key, value);
    store().flush();
}

void keep(const char* key, float value) {
    store().setFloat(key, value);
    store().flush();
}

}  // namespace

bool isEnglish() {
    // 0 is Chinese and any other number English. Until a choice is stored, GameLogic::language
    // decides.
    return store().getInt(kLanguage, GameLogic::language) != 0;
}

void setEnglish(bool english) {
    store().setInt(kLanguage, english ? 1 : 0);
    store().flush();
}

float musicVolume() {
    return store().getFloat(kMusicVolume, 1);
}

void setMusicVolume(float volume) {
    keep(kMusicVolume, volume);
    engine::audio::setMusicVolume(volume);
}

float soundVolume() {
    return store().getFloat(kSoundVolume, 1);
}

void setSoundVolume(float volume) {
    keep(kSoundVolume, volume);
    engine::audio::setEffectsVolume(volume);
}

void applyVolumes() {
    engine::audio::setMusicVolume(musicVolume());
    engine::audio::setEffectsVolume(soundVolume());
}

float mapScale() {
    return store().getFloat(kMapScale, 2);
}

// Only stores the value; rescaling a map on screen is up to the caller.
void setMapScale(float scale) {
    keep(kMapScale, scale);
}

bool playBattle() {
    return store().getBool(kPlayBattle, true);
}

void setPlayBattle(bool play) {
    keep(kPlayBattle, play);
}

bool playDialog() {
    return store().getBool(kPlayDialog, true);
}

void setPlayDialog(bool play) {
    keep(kPlayDialog, play);
}

bool vibrate() {
    return store().getBool(kVibrate, true);
}

void setVibrate(bool vibrate) {
    keep(kVibrate, vibrate);
}

void markEndingSeen() {
    keep(kEndingSeen, true);
}

}  // namespace GameEffect::settings
