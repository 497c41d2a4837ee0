/*
 * Answers what an item gives its holder, from three tables fixed at compile time. Each public
 * function hands its own table and the item's number to effectsOf, which returns the matching
 * row's effects or a shared default. The results are references to constants that last as long as
 * the program, so a caller may keep them.
 */
#include <algorithm>
#include <span>

#include "logic/equipment.h"

namespace {

struct EffectRow {
    // Means something only within its own table, because the enumerations overlap: 8 is
    // WEAPON_ALHAZARD among weapons and ORNAMENT_ODINS_SHIELD among ornaments.
    int item;
    // Fields that a row leaves out keep their defaults. Those it names must follow the order in
    // which ItemEffects declares them.
    ItemEffects effects;
};

// clang-format off
constexpr EffectRow kWeapons[] = {
    {WEAPON_ALHAZARD,      {.attack = 6, .command = {.a = 4}, .recovery = {.hp = 4}}},
    {WEAPON_ARBALEST,      {.attack = 4}},
    {WEAPON_BALROG_SPEAR,  {.attack = 5}},
    {WEAPON_CADUCEUS,      {.mp = 16}},
    {WEAPON_CALADBOLG,     {.attack = 4}},
    {WEAPON_CHAOS_ROD,     {.mp = 16}},
    {WEAPON_DEVIL_AXE,     {.attack = 7, .defence = -3, .command = {.d = -3}, .holy = -50}},
    {WEAPON_DRAGON_SLAYER, {.attack = 5}},
    {WEAPON_GREAT_SWORD,   {.attack = 4}},
    {WEAPON_LAEVATAIN,     {.attack = 2, .mp = 10}},
    {WEAPON_DRAVENHOLT,    {.attack = 6, .command = {.a = 3}, .recovery = {.hp = 4}}},
    {WEAPON_LONG_BOW,      {.attack = 2}},
    {WEAPON_GRAMR,         {.attack = 5, .command = {.a = 4}}},
    {WEAPON_WAR_AXE,       {.attack = 4}},
    {WEAPON_WAND,          {.mp = 6}},
    {WEAPON_LANCE,         {.attack = 4}},
    {WEAPON_IKREUZ_ROD,    {.mp = 10}},
};

constexpr EffectRow kArmors[] = {
    {ARMOR_CHAIN_MAIL,      {.defence = 3, .lightning = -15}},
    {ARMOR_DRAGON_SCALE,    {.defence = 5, .lightning = 30}},
    {ARMOR_GOTHIC_CORSELET, {.defence = 6, .fire = 20, .ice = 20}},
    {ARMOR_PLATE_ARMOR,     {.defence = 5, .lightning = -30}},
    {ARMOR_MIRAGE_ROBE,     {.spellWard = 8}},
    {ARMOR_ROBE,            {.spellWard = 4}},
};

// An ornament without a row may still matter elsewhere: ORNAMENT_RUNE_STONE has none, yet
// itemsGrant lets its holder cast Wyrd.
constexpr EffectRow kOrnaments[] = {
    {ORNAMENT_AURORA,               {.ice = 30}},
    {ORNAMENT_CARBUNCLES_RING,      {.mp = 16}},
    {ORNAMENT_CROSS_OF_COPTIC,      {.command = {.d = 4}}},
    {ORNAMENT_NECKLACE_OF_HARMONIA, {.command = {.d = 3}, .commandRange = 2}},
    {ORNAMENT_CROWN_OF_KARTHUS,     {.command = {.a = 3, .d = 2}}},
    {ORNAMENT_ODINS_SHIELD,         {.defence = 3, .wind = 40}},
    {ORNAMENT_PAVISE,               {.defence = 4}},
    {ORNAMENT_ORB_OF_TERRARIA,      {.recovery = {.mp = 3}}},
    {ORNAMENT_WEDJATS_EYE,          {.fire = 30, .ice = 30, .lightning = 30, .wind = 30}},
    {ORNAMENT_BUCKLER,              {.defence = 2}},
    {ORNAMENT_GLEIPNIR,             {.mp = 6}},
};
// clang-format on

constexpr ItemEffects kNoEffects;

const ItemEffects& effectsOf(std::span<const EffectRow> rows, int item) {
    // The first match counts. Built-in weapon kinds and ITEM_NONE have no row, so they end at
    // kNoEffects.
    const auto row = std::ranges::find(rows, item, &EffectRow::item);
    return row == rows.end() ? kNoEffects : row->effects;
}

}  // namespace

const ItemEffects& weaponEffects(int weapon) {
    return effectsOf(kWeapons, weapon);
}

const ItemEffects& armorEffects(int armor) {
    return effectsOf(kArmors, armor);
}

const ItemEffects& ornamentEffects(int ornament) {
    return effectsOf(kOrnaments, ornament);
}
