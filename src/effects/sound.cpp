/*
 * Turns sound and tune numbers into file paths, picks a unit's scream and sets off sounds, music
 * and shakes. Sounds and device vibrations pass through later(), which hangs a callback on the
 * scene running at the time of the call; the file is looked up when the callback fires. Music
 * skips that path and goes to the audio layer at once, and screen shakes run as actions on the
 * node they move.
 */
#include "effects/sound.h"

#include <algorithm>
#include <array>

#include "effects/settings.h"
#include "engine/platform/audio.h"
#include "engine/scene/director.h"
#include "logic/ids.h"

namespace GameEffect {

using namespace engine;

namespace {

// clang-format off
constexpr std::array<const char*, kSoundCount> kSoundFiles{
    /*  0 */ "ban",              "blow",               "blow2",          "confuse",        "explosion",
    /*  5 */ "gather",           "heal",               "hit",            "hit2",           "hit3",
    /* 10 */ "hit4",             "hit5",               "hit6",           "hit7",           "hit8",
    /* 15 */ "hit9",             "lightning",          "noise",          "roar",           "scream_beast",
    /* 20 */ "scream_commander", "scream_dark_bishop", "scream_emperor", "scream_ghost",   "scream_girl",
    /* 25 */ "scream_hero",      "scream_knight",      "scream_monster", "scream_soldier", "scream_soldier2",
    /* 30 */ "scream_wolf",      "scream_woman",       "shoot",          "teleport",       "tinkle",
    /* 35 */ "tinkle2",          "tinkle3",            "tinkle4",        "tinkle5",        "tinkle6",
    /* 40 */ "tinkle7",          "tinkle8",            "tinkle9",        "tinkle10",       "tinkle11",
    /* 45 */ "tinkle12",         "heal2",              "force_heal",     "dispel",         "terror",
    /* 50 */ "blind",            "mute",               "restraint",      "seduce",         "sleep",
    /* 55 */ "exorcism",         "burn",               "ice_blust",      "blizzard",       "spectralclaw",
    /* 60 */ "temblor",          "black_hole",         "dive",           "level_up",       "sell",
    /* 65 */ "turnPage",         "armageddon",
};
// clang-format on

/// The rows of a catalogue from `first` to `last`.
struct Rows {
    // Not explicit, so that a bare constant in the voice table becomes a range of one row:
    // TROOP_WYVERN alone gives first == last.
    Rows(int only) : Rows(only, only) {}
    Rows(int first, int last) : first(first), last(last) {}

    int first;
    int last;
};

struct Voice {
    SOUND scream;
    std::vector<Rows> troops;
    std::vector<Rows> classes;
};

/// Whoever is not listed screams like a common soldier.
const Voice kVoices[] = {
    {SOUND_SCREAM_BEAST,
     {TROOP_STONE_GIANT,
      TROOP_SKULL_DRAGON,
      {TROOP_UNDEAD_SOLDIER, TROOP_DEMON},
      TROOP_WHITE_FAFNIR,
      TROOP_JORMUNGAND,
      TROOP_WYVERN,
      {TROOP_MUSHHUSHSHU, TROOP_BLUE_WALKER}},
     {CLASS_IRON_GIANT, CLASS_NECROMANCER, {CLASS_KRAKEN, CLASS_DEMON_LORD}, {CLASS_THUBAN, CLASS_UNDEAD_WARRIOR}}},
    {SOUND_SCREAM_COMMANDER,
     {TROOP_MUSCULAR, TROOP_CRUSADE, TROOP_CRUSADE_KNIGHT},
     {CLASS_PALADIN,
      CLASS_SERGEANT,
      CLASS_HAWK_KNIGHT,
      CLASS_CENTURION,
      CLASS_CAPTAIN,
      CLASS_SERPENT_RIDER,
      CLASS_DRAGON_RIDER,
      {CLASS_SERGEANT_KNIGHT, CLASS_SERPENT_KNIGHT},
      CLASS_CHILIARCH,
      CLASS_LORD,
      CLASS_PRESBYTER,
      {CLASS_BRAVE_WARRIOR_AARON, CLASS_PRESBYTER_AARON},
      {CLASS_KNIGHT_LORD, CLASS_SERPENT_LORD}}},
    {SOUND_SCREAM_DARK_BISHOP, {}, {CLASS_VAMPIRE_LORD, CLASS_DARK_BISHOP}},
    {SOUND_SCREAM_EMPEROR, {}, {CLASS_DARK_PRINCE, CLASS_EMPEROR, CLASS_GENERAL, CLASS_ANIKI, CLASS_EVIL_GOD}},
    {SOUND_SCREAM_GHOST, {TROOP_PHANTOM, TROOP_WILDFIRE, TROOP_BALROG, TROOP_AHRIMAN}, {}},
    {SOUND_SCREAM_GIRL,
     {TROOP_CIVILIAN, TROOP_VALKYRIE, TROOP_NUN, TROOP_ELF},
     {CLASS_HAG,
      CLASS_CIVILIAN,
      {CLASS_CLERIC, CLASS_TEMPLAR_KNIGHT_RIANA},
      {CLASS_FALCON_KNIGHT_SHERRY, CLASS_PRINCESS},
      {CLASS_DARK_CLERIC, CLASS_DARK_KNIGHT}}},
    {SOUND_SCREAM_HERO,
     {},
     {{CLASS_KNIGHT_ERRANT, CLASS_AMMUT_MASTER_ELWIN}, {CLASS_KNIGHT_LORD_SCOTT, CLASS_DRAGON_MASTER_SCOTT}}},
    {SOUND_SCREAM_KNIGHT,
     {},
     {{CLASS_GENERAL_KNIGHT, CLASS_MAGE_KNIGHT},
      {CLASS_WARLOCK, CLASS_WIZARD},
      {CLASS_FALCON_KNIGHT_KEITH, CLASS_TEMPLAR_KNIGHT_KEITH}}},
    {SOUND_SCREAM_MONSTER,
     {TROOP_MERMAN, TROOP_LIZARDMAN, TROOP_SAVAGE, {TROOP_GARGOYLE, TROOP_THEROS}, TROOP_SLIME, TROOP_SLEIPNIR},
     {CLASS_VOODOO, CLASS_UNDEAD_WARLOCK, CLASS_SLIME_LORD}},
    {SOUND_SCREAM_LEGIONARY,
     {Rows(TROOP_HETAIROI_FOOT, TROOP_GRIPEN)},
     {CLASS_ROGUE, CLASS_THUG, {CLASS_CROCODILE_KNIGHT, CLASS_AMMUT_MASTER_LESTER}}},
    {SOUND_SCREAM_WOLF, {TROOP_FELHUNTER, TROOP_WOLFMAN, TROOP_FENRIR}, {CLASS_WEREWOLF, CLASS_CERBERUS}},
    {SOUND_SCREAM_WOMAN,
     {TROOP_ANGEL, TROOP_FREYA},
     {CLASS_CONJURATOR, CLASS_WITCH, CLASS_SCYLLA, CLASS_LILITH, CLASS_ADMIRAL, {CLASS_MAGE, CLASS_DARK_PRINCESS}}},
};

void later(float delay, std::function<void()> callback) {
    // Without a running scene the callback is dropped, not kept for the next one.
    if (Scene* scene = Director::getInstance().runningScene()) scene->run(act::after(delay, std::move(callback)));
}

}  // namespace

// The SOUND value is the index, so 7 gives sound/hit.ogg and 67 falls back to sound/ban.ogg. A new
// sound needs its name at the same position: a missing one would leave a null pointer at the end
// of the array, which the string cannot take.
std::string getSound(int sound) {
    const bool known = sound >= 0 && sound < kSoundCount;
    return std::string("sound/") + kSoundFiles[known ? sound : SOUND_REFUSED] + ".ogg";
}

// Searches the troop lists for RANK_TRP and the class lists for other ranks. The first match in
// table order wins, so a number listed under two voices gets the earlier one.
SOUND getScream(int num, int rank) {
    const auto holdsUnit = [num](Rows rows) { return num >= rows.first && num <= rows.last; };
    for (const Voice& voice : kVoices) {
        if (std::ranges::any_of(rank == RANK_TRP ? voice.troops : voice.classes, holdsUnit)) return voice.scream;
    }
    return SOUND_SCREAM_SOLDIER;
}

// Schedules the repeats all at once: 10 of them, 0.2 s apart from 0, fall at 0, 0.2 and so on up
// to 1.8. A count of 0 plays nothing.
void playSound(int sound, float delay, int count, float interval) {
    for (int i = 0; i < count; ++i, delay += interval) later(delay, [sound] { audio::playEffect(getSound(sound)); });
}

void playSoundSequence(const std::vector<SoundCue>& cues, float start) {
    for (const SoundCue& cue : cues) {
        // A running total: from 1, cues with delays 0, 0.5 and 0.3 play at 1, 1.5 and 1.8.
        start += cue.delay;
        playSound(cue.sound, start);
    }
}

std::string getBGM(int music) {
    // Stage tunes pass as well: 5 gives sound/bgm5.ogg, while 0 and 31 give sound/bgm30.ogg.
    const bool known = music >= MUSIC_OPENING && music <= MUSIC_ENDING;
    return "sound/bgm" + std::to_string(known ? music : MUSIC_ENDING) + ".ogg";
}

void playBGM(int music, MusicOptions options) {
    // Stops first, because release concerns the old tune. Nothing checks whether the new tune is
    // the same one.
    audio::stopMusic(options.release);
    audio::playMusic(getBGM(music), options.loop);
}

void doVibrate(float delay, float seconds) {
    // The setting is read now, not when the delay ends: switching it off does not cancel a
    // vibration that already waits.
    if (settings::vibrate()) later(delay, [seconds] { audio::vibrate(seconds); });
}

float screenVibrate(Node& node, float delay, float seconds, float fraction) {
    const float depth = node.size().height * fraction;
    node.run(act::sequence({act::delay(delay), act::moveBy(seconds, {0, -depth}), act::moveBy(seconds, {0, depth})}));
    return 2 * seconds;
}

// With 24 shakes from 0.05 and a gap of 0.12, the last starts at 0.05 + 23 * 0.12 = 2.81. A gap
// shorter than twice the seconds makes neighbours overlap, and their offsets add up.
void screenVibrate(Node& node, const std::vector<Shake>& shakes, float start) {
    for (const Shake& shake : shakes) {
        screenVibrate(node, start, shake.seconds, shake.fraction);
        start += shake.gap;
    }
}

}  // namespace GameEffect
