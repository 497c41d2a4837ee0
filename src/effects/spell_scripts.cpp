/*
 * Describes as data how spells look and sound, in one table keyed by spell number. prepareMagic()
 * reads an entry for the sheets to load, showMagic() plays it and getMagicDelay() takes its delay.
 * Nothing in the code ties the times of an entry together, so sounds, pictures, sparks and delay
 * have to be kept in step by hand. The shared clips hold no place or start time; each entry adds
 * its own. A clip's name also names its sheet, NAME.plist.
 */
#include "effects/spell_scripts.h"

#include <map>

#include "logic/help.h"
#include "logic/ids.h"

namespace GameEffect {

namespace {

using enum SpellPicture::Place;
using enum SpellScript::Flourish;

// Those that several spells show.
constexpr Clip kCure{"Cure", 6};
// Cure shows it over the whole area from 0.12, empty tiles included. Dispel shows it from 2.16 and
// only on tiles with friends of the caster.
constexpr Clip kRefresh{"ForceHeal2", 9};
// Serves twice in its spell: as the picture over the area and as the source of the sparks' frame,
// Bless3.png. The picture starts at 2.16, the moment the sparks end their flight (kSpiralSeconds).
constexpr Clip kBless{"Bless", 11};
// Used like kBless: the area picture waits for the sparks until 2.16, and their frame,
// Beatitude8.png, has to be in this clip's sheet.
constexpr Clip kShield{"Beatitude", 8};
// The sparks of Rage and Wrath name no frame, so they play this clip while they fly. Its numbers
// multiply to 6 * 0.12 * 3 = 2.16, the same as kSpiralSeconds; a change to one calls for a look at
// the other.
constexpr Clip kFist{"fist", 6, 0.12f, 3};
// Shown on the target and on the area's tiles at the same moment, without a start time, so
// departure and arrival look alike.
constexpr Clip kTeleport{"Teleport", 6};
constexpr Clip kHolyLight{"HolyLight", 5};
// For Inferno, 16 * 0.08 = 1.28 equals the spell's toResult. Meteor writes out its own clip from
// the same sheet at 0.1, so a new pace here does not reach it.
constexpr Clip kInferno{"Inferno", 16, 0.08f};
// Both thunder spells start it at 0.05 and raise it by 48 from the tile's centre. Thunder puts it
// on the target, Thunder Storm on each occupied tile of the area.
constexpr Clip kThunder{"Thunder", 5, 0.12f, 2};
// The sound follows the picture by 0.12 in both spells: 0 and 0.12 in Ice Blast, 2.4 and 2.52 in
// Blizzard.
constexpr Clip kIceBlast{"IceBlast", 9};
// Marks the struck units in Storm and Black Hole, in time with the second sound of each: 1.68 with
// SOUND_STORM_HIT, 2.88 with SOUND_THUD.
constexpr Clip kHit{"hit1", 6};
// Spectral Claw starts it at 1.56, just before its result at 1.68, and Temblor at 1.8, just after.
// Blood Star and Armageddon write out their own clips from the same sheet, so changes to the
// numbers here pass them by.
constexpr Clip kSplatter{"splatter", 8};
constexpr SpellSound kGathering{SOUND_GATHER, 0, 3, 0.72f};

// The script shared by the spells that differ only in sound and seal. It needs no pictures,
// because turnSeal() finds the seal's sheet through the spell number. The 3.0 until the result
// matches kSealSeconds in spells.cpp, so the result falls when the seal goes and the map lights up
// again; change both together.
SpellScript seal(SOUND sound) {
    return {.delay = {3.0f, 0.45f}, .sounds = {{sound}}, .flourish = kSeal};
}

// clang-format off
const std::map<int, SpellScript> kScripts{
    {SPELL_HOLY_GRACE,    {.delay     = {2.28f, 0.75f},
                           .sounds    = {{SOUND_HOLY_GRACE}, {SOUND_HEAL, 1.68f}},
                           .pictures  = {{kTarget, {"Heal", 14}}, {kFriends, kCure, {1.68f}}}}},
    {SPELL_CURE,          {.delay     = {0.96f, 0.75f},
                           .sounds    = {{SOUND_FORCE_HEAL}},
                           .pictures  = {{kTarget, {"ForceHeal", 9}}, {kArea, kRefresh, {0.12f}}}}},
    {SPELL_GRACE,         {.delay     = {0.6f, 0.75f},
                           .sounds    = {{SOUND_HEAL}},
                           .pictures  = {{kTarget, kCure}}}},
    {SPELL_BLESS,         {.delay     = {3.36f, 0.45f},
                           .sounds    = {kGathering, {SOUND_CLASH, 2.64f}},
                           .pictures  = {{kArea, kBless, {2.16f}}},
                           .sparks    = {{{"Bless12", 0}, {"Bless122", 100}}, kBless, "Bless3.png", 0.8f}}},
    {SPELL_MAGIC_SHIELD,  {.delay     = {3.0f, 0.45f},
                           .sounds    = {kGathering, {SOUND_CLASH, 2.64f}},
                           .pictures  = {{kArea, kShield, {2.16f, 0.8f}}},
                           .sparks    = {{{"Beatitude9", 0}, {"Beatitude92", 100}}, kShield, "Beatitude8.png", 1.44f}}},
    {SPELL_RAGE,          {.delay     = {2.16f, 0.45f},
                           .sounds    = {kGathering, {SOUND_RAGE, 2.0f}},
                           .pictures  = {{kTarget, {"flash", 5}, {1.92f}}},
                           .sparks    = {{{"fist", 0}, {"fist2", 100}}, kFist}}},
    {SPELL_WRATH,         {.delay     = {2.16f, 0.45f},
                           .sounds    = {kGathering, {SOUND_RAGE, 1.8f}},
                           .pictures  = {{kTarget, {"block", 9}, {1.68f}}},
                           .sparks    = {{{"fist", 0}, {"fist2", 67}, {"fist3", 133}}, kFist}}},
    {SPELL_STONE_SKIN,    {.delay     = {1.68f, 0.45f},
                           .sounds    = {{SOUND_STONE_SKIN}},
                           .pictures  = {{kTarget, {"StoneSkin", 15}}}}},
    {SPELL_TELEPORT,      {.delay     = {0.72f, 0.45f},
                           .sounds    = {{SOUND_TELEPORT}},
                           .pictures  = {{kTarget, kTeleport}, {kArea, kTeleport}}}},
    {SPELL_DISPEL,        {.delay     = {3.12f, 0.45f},
                           .sounds    = {{SOUND_DISPEL}},
                           .pictures  = {{kTarget, {"Dispel", 18}}, {kFriends, kRefresh, {2.16f}}}}},
    {SPELL_RESTRAINT,     seal(SOUND_RESTRAINT)},
    {SPELL_SLEEP,         seal(SOUND_SLEEP)},
    {SPELL_MUTE,          seal(SOUND_MUTE)},
    {SPELL_TERROR,        {.delay     = {2.52f, 0.45f},
                           .sounds    = {{SOUND_TERROR}},
                           .pictures  = {{kTarget, {"Terror", 22}}}}},
    {SPELL_BLIND,         {.delay     = {1.68f, 0.45f},
                           .sounds    = {{SOUND_BLIND}},
                           .pictures  = {{kTarget, {"Blind", 14}}}}},
    {SPELL_SEDUCE,        seal(SOUND_SEDUCE)},
    {SPELL_HOLY_LIGHT,    {.delay     = {0.48f, 1.5f},
                           .sounds    = {{SOUND_HOLY_HIT}},
                           .pictures  = {{kTarget, kHolyLight, {0, 0.64f}}}}},
    {SPELL_EXORCISM,      {.delay     = {2.52f, 1.5f},
                           .sounds    = {{SOUND_EXORCISM}, {SOUND_HOLY_HIT, 2.04f}},
                           .pictures  = {{kTarget, {"Exorcism", 17}}, {kUnits, kHolyLight, {2.04f}}}}},
    {SPELL_INFERNO,       {.delay     = {1.28f, 0.45f},
                           .sounds    = {{SOUND_BURN}},
                           .pictures  = {{kTarget, kInferno}}}},
    {SPELL_FIRE_RAIN,     {.delay     = {2.4f, 1.05f},
                           .sounds    = {{SOUND_BLAST, 0, 10, 0.2f}, {SOUND_BURN, 1.2f}},
                           .pictures  = {{kTarget, {"FireRain", 18}}, {kUnits, kInferno, {1.2f}}}}},
    {SPELL_THUNDER,       {.delay     = {1.08f, 0.45f},
                           .sounds    = {{SOUND_LIGHTNING}},
                           .pictures  = {{kTarget, kThunder, {0.05f}, {0, 48}}}}},
    {SPELL_THUNDER_STORM, {.delay     = {1.2f, 1.5f},
                           .sounds    = {{SOUND_LIGHTNING}},
                           .pictures  = {{kUnits, kThunder, {0.05f}, {0, 48}}},
                           .quake     = SpellQuake{0.05f, {0.04f, 0.02f}},
                           .vibration = 0.0f}},
    {SPELL_ICE_BLAST,     {.delay     = {0.96f, 0.45f},
                           .sounds    = {{SOUND_ICE_BLAST, 0.12f}},
                           .pictures  = {{kTarget, kIceBlast}}}},
    {SPELL_BLIZZARD,      {.delay     = {3.36f, 1.5f},
                           .sounds    = {{SOUND_BLIZZARD, 0.12f}, {SOUND_ICE_BLAST, 2.52f}},
                           .pictures  = {{kTarget, {"Blizzard", 23}, {0, 0.88f}}, {kUnits, kIceBlast, {2.4f}}}}},
    {SPELL_TORNADO,       {.delay     = {1.44f, 0.45f},
                           .sounds    = {{SOUND_WHIRLWIND}},
                           .pictures  = {{kTarget, {"Tornado", 13}, {0.05f, 0.48f}, {0, -4}}}}},
    {SPELL_STORM,         {.delay     = {2.66f, 1.5f},
                           .sounds    = {{SOUND_GALE}, {SOUND_STORM_HIT, 1.68f}},
                           .pictures  = {{kTarget, {"Storm", 20}, {0.05f, 0.8f}, {8, 24}},
                                         {kUnits, kHit, {1.68f, 0.24f}}}}},
    {SPELL_SPECTRAL_CLAW, {.delay     = {1.68f, 1.5f},
                           .sounds    = {{SOUND_SPECTRAL_CLAW}},
                           .pictures  = {{kTarget, {"SpectralClaw", 15}, {0.05f, 0.88f}, {0, 28.16f}},
                                         {kUnits, kSplatter, {1.56f, 0.32f}}}}},
    {SPELL_TEMBLOR,       {.delay     = {1.68f, 1.5f},
                           .sounds    = {{SOUND_TEMBLOR, 0.48f}},
                           .pictures  = {{kTarget, {"Temblor", 15}, {0.05f, 0.8f}, {19.2f, 38.4f}},
                                         {kUnits, kSplatter, {1.8f, 0.32f}}},
                           .quake     = SpellQuake{0.65f, {0.04f, 0.02f}},
                           .vibration = 0.24f}},
    {SPELL_METEOR,        {.delay     = {2.8f, 1.5f},
                           .sounds    = {{SOUND_LIGHTNING, 0.24f, 7, 0.32f}, {SOUND_BURN, 2.16f}},
                           .pictures  = {{kTarget, {"Meteor", 15, 0.08f}, {0.05f, 0.8f}, {0, 19.2f}, 7, 0.32f},
                                         {kUnits, {"Inferno", 16, 0.1f}, {2.16f}}},
                           .quake     = SpellQuake{0.37f, {0.04f, 0.02f, 0.32f}, 7},
                           .vibration = 0.37f}},
    {SPELL_BLACK_HOLE,    {.delay     = {2.76f, 1.5f},
                           .sounds    = {{SOUND_BLACK_HOLE, 0, 3, 0.96f}, {SOUND_THUD, 2.88f}},
                           .pictures  = {{kTarget, {"BlackHole", 8, 0.12f, 3}, {0.05f, 0.6665f, 99}, {16, 6.3984f}},
                                         {kUnits, kHit, {2.88f, 0.24f}}},
                           .quake     = SpellQuake{0.05f, {0.02f, 0.02f, 0.12f}, 24},
                           .vibration = 0.08f}},
    {SPELL_BLOOD_STAR,    {.delay     = {0.84f, 0.45f},
                           .sounds    = {{SOUND_REND}},
                           .pictures  = {{kTarget, {"splatter", 8, 0.16f}}}}},
    {SPELL_ARMAGEDDON,    {.delay     = {2.4f, 0.6f},
                           .sounds    = {{SOUND_LIGHTNING}, {SOUND_GALE}, {SOUND_ARMAGEDDON}},
                           .pictures  = {{kUnits, {"splatter", 8, 0.12f, 2}, {0.32f}}},
                           .vibration = 0.37f,
                           .flourish  = kCataclysm}},
    {SPELL_SCRIPT_EFFECT, {.delay     = {3.84f, 0},
                           .sounds    = {{SOUND_ARMAGEDDON}},
                           .pictures  = {{kTarget, {"ThunderStorm", 16, 0.12f, 2}, {0, 1}, {24, 6}}},
                           .vibration = 0.0f}},
};
// clang-format on

}  // namespace

// The table is built during static initialisation, so this must not be called from the static
// initialisers of another source file. A default script still has a delay of 0 + 0.45 s, so even a
// spell that shows nothing takes a moment.
const SpellScript& getSpellScript(int spell) {
    return Help::lookUp(kScripts, spell);
}

}  // namespace GameEffect
