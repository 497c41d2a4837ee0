#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

/// Plain enumerations, because stage scripts name sounds and tunes by number.
enum SOUND : int {
    SOUND_REFUSED = 0,
    SOUND_GALE = 1,
    SOUND_WHIRLWIND = 2,
    SOUND_CONFUSE = 3,
    SOUND_EXPLOSION = 4,
    SOUND_GATHER = 5,
    SOUND_HEAL = 6,
    SOUND_HIT = 7,
    SOUND_SLASH = 8,
    SOUND_BLAST = 9,
    SOUND_THUD = 10,
    SOUND_REND = 11,
    SOUND_CLASH = 12,
    SOUND_HOLY_HIT = 13,
    SOUND_RAGE = 14,
    SOUND_CRITICAL = 15,
    SOUND_LIGHTNING = 16,
    SOUND_STONE_SKIN = 17,
    SOUND_ROAR = 18,
    SOUND_SCREAM_BEAST = 19,
    SOUND_SCREAM_COMMANDER = 20,
    SOUND_SCREAM_DARK_BISHOP = 21,
    SOUND_SCREAM_EMPEROR = 22,
    SOUND_SCREAM_GHOST = 23,
    SOUND_SCREAM_GIRL = 24,
    SOUND_SCREAM_HERO = 25,
    SOUND_SCREAM_KNIGHT = 26,
    SOUND_SCREAM_MONSTER = 27,
    SOUND_SCREAM_LEGIONARY = 28,
    SOUND_SCREAM_SOLDIER = 29,
    SOUND_SCREAM_WOLF = 30,
    SOUND_SCREAM_WOMAN = 31,
    SOUND_SHOOT = 32,
    SOUND_TELEPORT = 33,
    SOUND_OPEN = 34,
    SOUND_CANCEL = 35,
    SOUND_SELECT = 36,
    SOUND_CHIME_1 = 37,
    SOUND_CONFIRM = 38,
    SOUND_SYSTEM = 39,
    SOUND_CHIME_2 = 40,
    SOUND_ORDER = 41,
    SOUND_CHIME_3 = 42,
    SOUND_CHIME_4 = 43,
    SOUND_STORM_HIT = 44,
    SOUND_CHIME_5 = 45,
    SOUND_HOLY_GRACE = 46,
    SOUND_FORCE_HEAL = 47,
    SOUND_DISPEL = 48,
    SOUND_TERROR = 49,
    SOUND_BLIND = 50,
    SOUND_MUTE = 51,
    SOUND_RESTRAINT = 52,
    SOUND_SEDUCE = 53,
    SOUND_SLEEP = 54,
    SOUND_EXORCISM = 55,
    SOUND_BURN = 56,
    SOUND_ICE_BLAST = 57,
    SOUND_BLIZZARD = 58,
    SOUND_SPECTRAL_CLAW = 59,
    SOUND_TEMBLOR = 60,
    SOUND_BLACK_HOLE = 61,
    SOUND_DIVE = 62,
    SOUND_LEVEL_UP = 63,
    SOUND_COINS = 64,
    SOUND_TURN_PAGE = 65,
    SOUND_ARMAGEDDON = 66,
};

constexpr int kSoundCount = SOUND_ARMAGEDDON + 1;

/// The tunes of the screens. The numbers between them belong to the stages.
enum MUSIC : int {
    MUSIC_OPENING = 1,
    MUSIC_DEPLOYMENT = 2,
    MUSIC_PREPARATION = 18,
    MUSIC_TITLE = 24,
    MUSIC_VICTORY = 27,
    MUSIC_DEFEAT = 28,
    MUSIC_ENDING = 30,
};

/// Sounds and vibrations wait on the running scene: they outlive the node that asked for them, but not the scene.
namespace GameEffect {

/// The file of a sound; that of SOUND_REFUSED for an unknown one.
std::string getSound(int sound);
/// What a unit cries when it is hit.
SOUND getScream(int num, int rank);
void playSound(int sound, float delay = 0, int count = 1, float interval = 0.1f);

struct SoundCue {
    int sound = SOUND_REFUSED;
    float delay = 0;  ///< after the cue before it
};
void playSoundSequence(const std::vector<SoundCue>& cues, float start = 0);

/// The file of a tune; that of MUSIC_ENDING for an unknown one.
std::string getBGM(int music);

struct MusicOptions {
    bool release = false;  ///< unloads the tune that was playing
    bool loop = true;
};
void playBGM(int music, MusicOptions options = {});

/// Vibrates the device, unless the player has switched that off.
void doVibrate(float delay, float seconds);

/// Jolts the node down by a fraction of its height and back, `seconds` each way. Returns how long that takes.
float screenVibrate(engine::Node& node, float delay, float seconds, float fraction);

struct Shake {
    float seconds = 0;
    float fraction = 0;
    float gap = 0;  ///< from its start to that of the next
};
void screenVibrate(engine::Node& node, const std::vector<Shake>& shakes, float start);

}  // namespace GameEffect
