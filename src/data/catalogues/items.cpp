/*
 * Loads the equipment catalogue into three maps of the game: one for weapons, one for armor and
 * one for ornaments. Each kind has its own constant row table, and one helper copies a table into
 * the map it is given, keyed by the row's id. The id is dropped from the stored record, so a
 * lookup has to know both the kind and the id. Nothing is cleared first; a second run writes the
 * same entries again.
 */
#include <span>

#include "data/catalogues/builders.h"
#include "logic/game_logic.h"

namespace {

// Rows are initialised by position, and name and effects are both text, so swapping those two
// still compiles and shows the wrong string. After the id, the fields stand in the order in which
// fill() passes them to ItemRecord.
struct ItemRow {
    int id;
    const char* name;
    int price;            ///< 0 keeps the item out of the shop
    const char* effects;  ///< for the player to read; the rules go by the id
};

// clang-format off
constexpr ItemRow kWeapons[] = {
    {WEAPON_ALHAZARD,      "Alhazard",        0, "[AT+6][A+4][recover 4HP every turn include mercenary]"},
    {WEAPON_ARBALEST,      "Arbalest",      600, "[Attack Range3-7][AT+4][+7 damage when fighting dragon]"},
    {WEAPON_BALROG_SPEAR,  "Balrog Spear",    0, "[AT+5][+10 fire damage][absorb 6 fire damage]"},
    {WEAPON_CADUCEUS,      "Caduceus",        0, "[MP+16][let owner cast Teleport]"},
    {WEAPON_CALADBOLG,     "Caladbolg",       0, "[AT+4][+10 lightning damage][absorb 6 lightning damage]"},
    {WEAPON_CHAOS_ROD,     "Chaos Rod",       0, "[MP+16][let owner cast Teleport]"},
    {WEAPON_DEVIL_AXE,     "Devil Axe",       0, "[AT+7][DF-3][D-3][+10 ice damage][absorb 6 ice damage][-50 holy resistance]"},
    {WEAPON_DRAGON_SLAYER, "Dragon Slayer",   0, "[AT+5][+10 damage when fighting dragon]"},
    {WEAPON_GREAT_SWORD,   "Great Sword",   100, "[AT+4]"},
    {WEAPON_LAEVATAIN,     "Laevatain",       0, "[AT+2][MP+10][let owner cast FireRain]"},
    {WEAPON_DRAVENHOLT,    "Dravenholt",      0, "[AT+6][A+3][recover 4HP every turn include mercenary]"},
    {WEAPON_LONG_BOW,      "Long Bow",      120, "[Attack Range2-5][AT+2]"},
    {WEAPON_GRAMR,         "Gramr",           0, "[AT+7][A+4][absorb 6 damage]"},
    {WEAPON_WAR_AXE,       "War Axe",       100, "[AT+4]"},
    {WEAPON_WAND,          "Wand",           60, "[MP+6]"},
    {WEAPON_LANCE,         "Lance",         100, "[AT+4]"},
    {WEAPON_IKREUZ_ROD,    "Ikreuz Rod",      0, "[MP+10][let owner cast HolyGrace]"},
};

// Each armor row has a price above 0, so no armor is kept out of the shop.
constexpr ItemRow kArmors[] = {
    {ARMOR_CHAIN_MAIL,      "Chain Mail",       60, "[DF+3][-15 lightning resistance]"},
    {ARMOR_DRAGON_SCALE,    "Dragon Scale",    500, "[DF+5][+30 lightning resistance]"},
    {ARMOR_GOTHIC_CORSELET, "Gothic Corselet", 500, "[DF+6][+20 fire resistance][+20 ice resistance]"},
    {ARMOR_PLATE_ARMOR,     "Plate Armor",     120, "[DF+5][-30 lightning resistance]"},
    {ARMOR_MIRAGE_ROBE,     "Mirage Robe",     400, "[absorb 8 magic damage]"},
    {ARMOR_ROBE,            "Robe",             60, "[absorb 4 magic damage]"},
};

// Four ornaments have a price: Pavise 100, Perseus's Boots 600, Rune Stone 1000 and Buckler 40.
// Names are stored as written, including the trailing space in "Crown of Karthus ", so a
// comparison by text has to match it.
constexpr ItemRow kOrnaments[] = {
    {ORNAMENT_AURORA,               "Aurora",                   0, "[summon Valkyrie][let owner cast Blizzard][+30 ice resistance include mercenary]"},
    {ORNAMENT_CARBUNCLES_RING,      "Carbuncle's Ring",         0, "[summon White Dragon][MP+16]"},
    {ORNAMENT_CROSS_OF_COPTIC,      "Cross of Coptic",          0, "[summon Angel][D+4][absorb 6 dark magic damage]"},
    {ORNAMENT_DUMBBELL,             "Dumbbell",                 0, "[summon Muscular]"},
    {ORNAMENT_FREYJAS_WING,         "Freyja's Wing",            0, "[summon Freya][let owner fly][let owner cast Seduce]"},
    {ORNAMENT_GIALLARS_HORN,        "Giallar's Horn",           0, "[summon Jormungand][let owner dive]"},
    {ORNAMENT_NECKLACE_OF_HARMONIA, "Necklace of Harmonia ",    0, "[R+2][D+3]"},
    {ORNAMENT_CROWN_OF_KARTHUS,     "Crown of Karthus ",        0, "[A+3][D+2][let owner cast Rage]"},
    {ORNAMENT_ODINS_SHIELD,         "Odin's Shield",            0, "[summon Sleipnir][DF+3][+40 wind resistance include mercenary]"},
    {ORNAMENT_PAVISE,               "Pavise",                 100, "[DF+4]"},
    {ORNAMENT_PERSEUSS_BOOTS,       "Perseus's Boots",        600, "[MV+2 include mercenary]"},
    {ORNAMENT_RUNE_STONE,           "Rune Stone",            1000, "[increase EXP][recover from injury][change profession]"},
    {ORNAMENT_ORB_OF_TERRARIA,      "Orb of Terraria",          0, "[let owner cast MagicShield][recover 3MP every turn include mercenary]"},
    {ORNAMENT_WEDJATS_EYE,          "Wedjat's Eye",             0, "[let owner cast Blind][+30 element resistance include mercenary]"},
    {ORNAMENT_BUCKLER,              "Buckler",                 40, "[DF+2]"},
    {ORNAMENT_GLEIPNIR,             "Gleipnir",                 0, "[summon Fenrir][MP+6][let owner cast Restraint]"},
};
// clang-format on

void fill(std::map<int, ItemRecord>& table, std::span<const ItemRow> rows) {
    // Assignment adds a missing id and replaces an existing one, so with a duplicate id the later
    // row wins. Long Bow ends up as {"Long Bow", 120, "[Attack Range2-5][AT+2]"} under
    // WEAPON_LONG_BOW.
    for (const ItemRow& row : rows) table[row.id] = {row.name, row.price, row.effects};
}

}  // namespace

void catalogues::fillItems(GameLogic* game) {
    // The three maps share one type and the three row tables another, so a table paired with the
    // wrong map would still compile.
    fill(game->weaponData, kWeapons);
    fill(game->armorData, kArmors);
    fill(game->ornamentData, kOrnaments);
}
