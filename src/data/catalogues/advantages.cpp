/*
 * Holds the tables of which unit category or weapon kind has the edge over which, and copies them
 * into the game's rule containers. Each row is one-way and, for categories, tied to attacking or
 * defending, so an edge in both situations takes two rows. The terrain rules are then filled in by
 * a builder of their own.
 */
#include "data/catalogues/builders.h"
#include "logic/game_logic.h"

namespace {

constexpr int kDefending = 0;
constexpr int kAttacking = 1;

// clang-format off
constexpr std::pair<CATEGORY, RestraintRule> kCategoryEdges[] = {
//   this has the edge   over this     when        from  to %
    {CTG_INFANTRY,      {CTG_BOW,      kDefending,   10,  30}},
    {CTG_BOW,           {CTG_PIKE,     kAttacking,   20,  40}},
    {CTG_BOW,           {CTG_AIRFORCE, kAttacking,   30,  50}},
    {CTG_PIKE,          {CTG_HORSE,    kAttacking,   30,  50}},
    {CTG_PIKE,          {CTG_HORSE,    kDefending,    0,  20}},
    {CTG_HORSE,         {CTG_INFANTRY, kAttacking,   10,  30}},
    {CTG_HORSE,         {CTG_INFANTRY, kDefending,    0,  20}},
    {CTG_AIRFORCE,      {CTG_INFANTRY, kDefending,   10,  30}},
    {CTG_AIRFORCE,      {CTG_PIKE,     kDefending,    0,  20}},
    {CTG_AIRFORCE,      {CTG_HORSE,    kDefending,    0,  20}},
    {CTG_TAOIST,        {CTG_MONSTER,  kAttacking,   50,  70}},
    {CTG_TAOIST,        {CTG_GHOST,    kAttacking,   50,  70}},
    {CTG_TAOIST,        {CTG_MONSTER,  kDefending,   40,  60}},
    {CTG_TAOIST,        {CTG_GHOST,    kDefending,   40,  60}},
    {CTG_HOLY,          {CTG_EVIL,     kAttacking,   50,  70}},
    {CTG_HOLY,          {CTG_UNDEAD,   kAttacking,   50,  70}},
    {CTG_HOLY,          {CTG_EVIL,     kDefending,   40,  60}},
    {CTG_HOLY,          {CTG_UNDEAD,   kDefending,   40,  60}},
    {CTG_DEMI_GOD,      {CTG_ANY,      kDefending,    0,  20}},
    {CTG_DEMI_GOD,      {CTG_ANY,      kAttacking,    0,  10}},
    {CTG_EVIL_GOD,      {CTG_ANY,      kDefending,   10,  30}},
    {CTG_EVIL_GOD,      {CTG_ANY,      kAttacking,   10,  30}},
};

// The three kinds form a ring, each blunting one and blunted by another, so none is best overall.
constexpr std::pair<WEAPON, WeaponRule> kWeaponEdges[] = {
//   this blunts         this               from  to %
    {WEAPON_KIND_SWORD, {WEAPON_KIND_AXE,      0,  20}},
    {WEAPON_KIND_AXE,   {WEAPON_KIND_SPEAR,    0,  20}},
    {WEAPON_KIND_SPEAR, {WEAPON_KIND_SWORD,    0,  20}},
};
// clang-format on

}  // namespace

// Rows are added under the category that has the edge, and a category can have several: CTG_BOW
// brings one against CTG_PIKE and one against CTG_AIRFORCE. The container therefore has to keep
// entries with equal keys.
void GameLogic::fillRestraint(GameLogic* game) {
    for (const auto& [category, rule] : kCategoryEdges) game->restraint.emplace(category, rule);
    for (const auto& [kind, rule] : kWeaponEdges) game->restraintWP.emplace(kind, rule);
    catalogues::fillTerrainRules(game);
}
