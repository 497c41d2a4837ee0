/*
 * Fills the base catalogues of the game: spells from the constant table here, then items and
 * terrain names through the builders of their own files. The spell loop repacks each row as a
 * record without its id and stores it in magicData at that id, so the order of the rows has no
 * effect. Terrain costs, cover and resistances are not part of this pass; fillTerrainRules loads
 * those.
 */
#include "data/catalogues/builders.h"
#include "logic/game_logic.h"

namespace {

// Everything after the id goes into the stored record in the same order, so a new field has to be
// added here, in the rows and in fillBaseData together.
struct SpellRow {
    SPELL id;
    const char* name;
    // Runs from 0 for Summon and Wyrd to 16 for BlackHole.
    int cost;
    // One of four codes: "one", "rng", "cmd" or "slf". It is plain text, so a misspelt code
    // compiles.
    const char* target;
    int power;  ///< only the healing spells use it
    // StoneSkin is the one row with both numbers set, power 6 and turns 3.
    int turns;
};

// clang-format off
constexpr SpellRow kSpells[] = {
//   id                   name            cost  target  power  turns
    {SPELL_HOLY_GRACE,    "HolyGrace",       6, "rng",      8,     0},
    {SPELL_CURE,          "Cure",            4, "cmd",     10,     0},
    {SPELL_GRACE,         "Grace",           3, "one",     14,     0},
    {SPELL_RESIST,        "Resist",          3, "cmd",      0,     1},
    {SPELL_BLESS,         "Bless",           4, "cmd",      0,     2},
    {SPELL_MAGIC_SHIELD,  "MagicShield",     6, "cmd",      0,     2},
    {SPELL_RAGE,          "Rage",            2, "slf",      0,     1},
    {SPELL_WRATH,         "Wrath",           3, "slf",      0,     2},
    {SPELL_STONE_SKIN,    "StoneSkin",       3, "slf",      6,     3},
    {SPELL_TELEPORT,      "Teleport",       12, "cmd",      0,     0},
    {SPELL_DISPEL,        "Dispel",          6, "rng",      0,     0},
    {SPELL_RESTRAINT,     "Restraint",       4, "rng",      0,     2},
    {SPELL_SLEEP,         "Sleep",           6, "rng",      0,     3},
    {SPELL_MUTE,          "Mute",            4, "rng",      0,     2},
    {SPELL_TERROR,        "Terror",          4, "cmd",      0,     2},
    {SPELL_BLIND,         "Blind",           3, "rng",      0,     2},
    {SPELL_SEDUCE,        "Seduce",          4, "cmd",      0,     3},
    {SPELL_HOLY_LIGHT,    "HolyLight",       2, "one",      6,     0},
    {SPELL_EXORCISM,      "Exorcism",        5, "rng",      4,     0},
    {SPELL_INFERNO,       "Inferno",         2, "one",      6,     0},
    {SPELL_FIRE_RAIN,     "FireRain",        5, "rng",      4,     0},
    {SPELL_THUNDER,       "Thunder",         2, "one",      7,     0},
    {SPELL_THUNDER_STORM, "ThunderStorm",    5, "rng",      4,     0},
    {SPELL_ICE_BLAST,     "IceBlast",        2, "one",      6,     0},
    {SPELL_BLIZZARD,      "Blizzard",        5, "rng",      5,     0},
    {SPELL_TORNADO,       "Tornado",         2, "one",     10,     0},
    {SPELL_STORM,         "Storm",           5, "rng",      8,     0},
    {SPELL_SPECTRAL_CLAW, "SpectralClaw",    6, "rng",      4,     0},
    {SPELL_TEMBLOR,       "Temblor",        12, "rng",     24,     0},
    {SPELL_METEOR,        "Meteor",         12, "rng",     16,     0},
    {SPELL_BLACK_HOLE,    "BlackHole",      16, "rng",     16,     0},
    {SPELL_BLOOD_STAR,    "BloodStar",       2, "rng",      7,     0},
    {SPELL_DIVE,          "Dive",            2, "slf",      0,     0},
    {SPELL_SUMMON,        "Summon",          0, "slf",      0,     0},
    {SPELL_WYRD,          "Wyrd",            0, "slf",      0,     0},
    {SPELL_ARMAGEDDON,    "Armageddon",     12, "rng",      0,     0},
};
// clang-format on

}  // namespace

void GameLogic::fillBaseData(GameLogic* game) {
    for (const SpellRow& row : kSpells) {
        // For Cure this stores {"Cure", 4, "cmd", 10, 0} at SPELL_CURE.
        game->magicData[row.id] = {row.name, row.cost, row.target, row.power, row.turns};
    }
    catalogues::fillItems(game);
    catalogues::fillTerrainNames(game);
}
