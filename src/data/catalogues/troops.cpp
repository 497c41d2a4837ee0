/*
 * Loads the catalogue of troop types from one constant table into two tables of the game, one for
 * the figures and one for the name. Each row carries a complete record, and the type number inside
 * it is the key for both tables, which keeps the two in step. Row order has no effect on the
 * result. Entries are replaced without clearing the tables, so a repeated run ends in the same
 * state. Category and move mode are set separately: Balrog is CTG_GHOST like Phantom, yet it walks
 * while Phantom floats.
 */
#include "logic/game_logic.h"

namespace {

// Keeps the name outside the record because the two go to different tables. Both parts are filled
// by position, and much of the record is a run of plain numbers, so two swapped columns still
// compile and give a troop wrong values. The heading above the rows is the guide to the columns.
// Their order is not that of the keys in field_keys.cpp, where "mm_" comes before "wp_" and
// "cost_" stands last, so a column cannot be matched to a PROP by its position.
struct TroopRow {
    // Not unique: Hetairoi, Archer and Fafnir each name two types, so a name alone cannot identify
    // a record. The text is kept as written, down to the space at the end of "Velites ".
    const char* name;
    // Hussar, for example, reads mv 7, hp 20, at 20, df 12, mp 0, hr 50, fr 30, cr 30, lr 50, wr
    // 45, cost 16, x 6, y 1, then a sword and MOVE_RIDE. Across the table mv lies between 3 and 7,
    // hp between 10 and 30, and the values from hr to wr between 0 and 100. hr is 100 in the
    // CTG_HOLY rows and at most 50 elsewhere. No two rows share the same x and y, so a new row has
    // to take an unused pair to keep it that way.
    TrpRecord record;
};

// clang-format off
constexpr TroopRow kTroops[] = {
//   name             num                    ctg           mv  hp  at  df  mp   hr  fr  cr  lr  wr  cost   x  y  wp                 mm
    {"Civilian",      {TROOP_CIVILIAN,       CTG_CIVILIAN,  4, 10,  6,  6,  0,  50,  5,  5, 30, 30,    0, 16, 1, WEAPON_KIND_FIST,  MOVE_WALK}},
    {"Hastatus",      {TROOP_HASTATUS,       CTG_INFANTRY,  5, 20, 16, 13,  0,  50, 40, 40, 50, 60,   14,  3, 1, WEAPON_KIND_SWORD, MOVE_WALK}},
    {"Berserker",     {TROOP_BERSERKER,      CTG_INFANTRY,  5, 20, 20,  9,  0,  50, 30, 30, 50, 50,   17,  4, 1, WEAPON_KIND_AXE,   MOVE_WALK}},
    {"Principes",     {TROOP_PRINCIPES,      CTG_INFANTRY,  4, 20, 20, 18,  0,  50,  0, 10,  0, 70,   24,  5, 1, WEAPON_KIND_SWORD, MOVE_WALK}},
    {"Velites ",      {TROOP_VELITES,        CTG_PIKE,      5, 20, 19, 10,  0,  50, 30, 30, 50, 50,   15,  1, 1, WEAPON_KIND_SPEAR, MOVE_WALK}},
    {"Hastati",       {TROOP_HASTATI,        CTG_PIKE,      4, 20, 22, 15,  0,  50,  0, 10,  0, 70,   20,  2, 1, WEAPON_KIND_SPEAR, MOVE_WALK}},
    {"Hussar",        {TROOP_HUSSAR,         CTG_HORSE,     7, 20, 20, 12,  0,  50, 30, 30, 50, 45,   16,  6, 1, WEAPON_KIND_SWORD, MOVE_RIDE}},
    {"Cataphract",    {TROOP_CATAPHRACT,     CTG_HORSE,     6, 20, 22, 17,  0,  50,  0,  0,  0, 65,   22,  7, 1, WEAPON_KIND_SWORD, MOVE_RIDE}},
    {"ScuteCavalry",  {TROOP_SCUTE_CAVALRY,  CTG_HORSE,     7, 25, 25, 18,  0,  50, 40, 40, 60, 65,   58,  8, 1, WEAPON_KIND_SWORD, MOVE_RIDE}},
    {"Archer",        {TROOP_ARCHER,         CTG_BOW,       5, 19, 18,  9,  0,  50, 35, 35, 55, 55,   25,  9, 1, WEAPON_KIND_BOW,   MOVE_WALK}},
    {"Ballista",      {TROOP_BALLISTA,       CTG_BOW,       3, 20, 22,  9,  0,  50, 25, 25, 45, 45,   35, 10, 1, WEAPON_KIND_SIEGE, MOVE_WALK}},
    {"Griffin",       {TROOP_GRIFFIN,        CTG_AIRFORCE,  7, 23, 21, 11,  0,  50, 30, 30, 45,  0,   12, 14, 1, WEAPON_KIND_SWORD, MOVE_FLY}},
    {"Angel",         {TROOP_ANGEL,          CTG_HOLY,      6, 21, 19, 14,  0, 100, 50, 50, 60, 50,   80, 15, 1, WEAPON_KIND_SWORD, MOVE_FLY}},
    {"Merman",        {TROOP_MERMAN,         CTG_NAVY,      6, 26, 22, 11,  0,  50, 10, 40, 50, 60,   29, 13, 1, WEAPON_KIND_SPEAR, MOVE_SWIM}},
    {"Monk",          {TROOP_MONK,           CTG_TAOIST,    5, 18, 15, 12,  0,  50, 50, 50, 50, 60,   13, 12, 1, WEAPON_KIND_STAFF, MOVE_WALK}},
    {"Abbe",          {TROOP_ABBE,           CTG_HOLY,      5, 18, 12,  9, 12, 100, 40, 40, 50, 60,   18, 11, 1, WEAPON_KIND_STAFF, MOVE_WALK}},
    {"Hetairoi",      {TROOP_HETAIROI_FOOT,  CTG_INFANTRY,  5, 20, 15, 14,  0,  50, 40, 40, 50, 60,   14, 19, 5, WEAPON_KIND_SWORD, MOVE_WALK}},
    {"Gladiator",     {TROOP_GLADIATOR,      CTG_INFANTRY,  5, 20, 19, 10,  0,  50, 30, 30, 50, 50,   17,  1, 6, WEAPON_KIND_AXE,   MOVE_WALK}},
    {"Hoplite",       {TROOP_HOPLITE,        CTG_INFANTRY,  4, 20, 19, 19,  0,  50,  0,  0,  0, 70,   29, 20, 5, WEAPON_KIND_SWORD, MOVE_WALK}},
    {"Royal Guard",   {TROOP_ROYAL_GUARD,    CTG_INFANTRY,  5, 25, 21, 22,  0,  50, 45, 45, 50, 75,   49,  9, 6, WEAPON_KIND_SWORD, MOVE_WALK}},
    {"Rorarii",       {TROOP_RORARII,        CTG_PIKE,      5, 20, 18, 11,  0,  50, 30, 30, 50, 50,   14, 11, 6, WEAPON_KIND_SPEAR, MOVE_WALK}},
    {"Triarii",       {TROOP_TRIARII,        CTG_PIKE,      4, 20, 21, 16,  0,  50,  0,  0,  0, 70,   19, 12, 6, WEAPON_KIND_SPEAR, MOVE_WALK}},
    {"Hetairoi",      {TROOP_HETAIROI_HORSE, CTG_HORSE,     7, 20, 19, 13,  0,  50, 30, 30, 50, 50,   16,  6, 6, WEAPON_KIND_SWORD, MOVE_RIDE}},
    {"Stratiotai",    {TROOP_STRATIOTAI,     CTG_HORSE,     6, 22, 21, 18,  0,  50,  0,  0,  0, 65,   21,  7, 6, WEAPON_KIND_SWORD, MOVE_RIDE}},
    {"RoyalCavalry",  {TROOP_ROYAL_CAVALRY,  CTG_HORSE,     7, 25, 26, 19,  0,  50, 45, 45, 45, 55,   52,  8, 6, WEAPON_KIND_SWORD, MOVE_RIDE}},
    {"Archer",        {TROOP_LEGION_ARCHER,  CTG_BOW,       5, 19, 17, 10,  0,  50, 35, 35, 55, 55,   26,  3, 6, WEAPON_KIND_BOW,   MOVE_WALK}},
    {"Sling",         {TROOP_SLING,          CTG_BOW,       3, 20, 23, 10,  0,  50, 25, 25, 45, 45,   41,  4, 6, WEAPON_KIND_SIEGE, MOVE_WALK}},
    {"Gripen",        {TROOP_GRIPEN,         CTG_AIRFORCE,  7, 25, 20, 12,  0,  50, 30, 30, 45,  0,   12, 10, 6, WEAPON_KIND_SWORD, MOVE_FLY}},
    {"Lizardman",     {TROOP_LIZARDMAN,      CTG_NAVY,      5, 25, 17,  9,  0,  50,  0, 30, 40, 50,    7,  5, 6, WEAPON_KIND_SPEAR, MOVE_SWIM}},
    {"Savage",        {TROOP_SAVAGE,         CTG_INFANTRY,  5, 24, 21,  7,  0,  40,  0,  0, 20, 30,    3,  2, 6, WEAPON_KIND_AXE,   MOVE_WALK}},
    {"StoneGiant",    {TROOP_STONE_GIANT,    CTG_PIKE,      4, 28, 24, 23,  0,  50, 50, 50, 70, 80,   35, 19, 6, WEAPON_KIND_SPEAR, MOVE_WALK}},
    {"Felhunter",     {TROOP_FELHUNTER,      CTG_EVIL,      6, 25, 21, 12, 12,  15, 70, 20, 40, 60,   33,  4, 7, WEAPON_KIND_CLAW,  MOVE_PROWL}},
    {"SkullDragon",   {TROOP_SKULL_DRAGON,   CTG_DRAGON,    6, 25, 23, 18,  0,  50, 50, 50, 70, 70,   38, 17, 6, WEAPON_KIND_CLAW,  MOVE_PROWL}},
    {"Phantom",       {TROOP_PHANTOM,        CTG_GHOST,     5, 15,  4,  9, 12,  30,  0, 95, 50, 50,   10,  3, 7, WEAPON_KIND_CLAW,  MOVE_FLOAT}},
    {"Wildfire",      {TROOP_WILDFIRE,       CTG_GHOST,     5, 13,  3,  9, 12,  30, 95,  0, 50, 50,    8,  1, 7, WEAPON_KIND_CLAW,  MOVE_FLOAT}},
    {"Gargoyle",      {TROOP_GARGOYLE,       CTG_AIRFORCE,  6, 23, 21, 18, 12,  20, 60, 60, 70, 40,   43, 15, 6, WEAPON_KIND_SPEAR, MOVE_FLY}},
    {"VampireBat",    {TROOP_VAMPIRE_BAT,    CTG_UNDEAD,    6, 19, 19, 11, 12,  30, 30, 40, 90, 20,   36, 20, 6, WEAPON_KIND_CLAW,  MOVE_FLY}},
    {"Theros",        {TROOP_THEROS,         CTG_NAVY,      5, 26, 20, 10,  0,  50,  0, 30, 50, 60,   12, 18, 6, WEAPON_KIND_CLAW,  MOVE_SWIM}},
    {"Wolfman",       {TROOP_WOLFMAN,        CTG_MONSTER,   6, 23, 20,  8,  0,  40, 10, 20, 30, 40,    6, 16, 6, WEAPON_KIND_CLAW,  MOVE_PROWL}},
    {"Slime",         {TROOP_SLIME,          CTG_MONSTER,   4, 19, 15, 15,  0,  40,  0, 10, 10, 50,    3,  5, 7, WEAPON_KIND_CLAW,  MOVE_WALK}},
    {"UndeadSoldier", {TROOP_UNDEAD_SOLDIER, CTG_UNDEAD,    5, 20, 22, 20,  0,  10, 70, 70, 70, 80,   23, 13, 6, WEAPON_KIND_SWORD, MOVE_WALK}},
    {"Zombie",        {TROOP_ZOMBIE,         CTG_UNDEAD,    4, 25, 18, 17, 12,  20,  0, 50, 50, 70,    5, 14, 6, WEAPON_KIND_FIST,  MOVE_WALK}},
    {"Demon",         {TROOP_DEMON,          CTG_EVIL,      6, 29, 25, 18, 12,  10, 70, 50, 60, 60,   66,  2, 7, WEAPON_KIND_AXE,   MOVE_FLY}},
    {"Freya",         {TROOP_FREYA,          CTG_DEMI_GOD,  6, 17, 13, 13, 16,  50, 20, 20, 70, 30,  200, 18, 1, WEAPON_KIND_FIST,  MOVE_FLOAT}},
    {"Fafnir",        {TROOP_WHITE_FAFNIR,   CTG_DRAGON,    6, 30, 23, 22,  0,  50, 20, 80, 60, 50,  240, 19, 1, WEAPON_KIND_CLAW,  MOVE_FLY}},
    {"Valkyrie",      {TROOP_VALKYRIE,       CTG_DEMI_GOD,  6, 19, 21, 21, 12,  50, 10, 95, 95, 40,  256, 20, 1, WEAPON_KIND_SWORD, MOVE_FLY}},
    {"Sleipnir",      {TROOP_SLEIPNIR,       CTG_DEMI_GOD,  7, 26, 20, 16, 12,  50, 25, 30, 60, 95,  160,  1, 2, WEAPON_KIND_FIST,  MOVE_RIDE}},
    {"Fenrir",        {TROOP_FENRIR,         CTG_MONSTER,   7, 29, 27, 13,  0,  20, 10, 10, 30, 45,  205,  2, 2, WEAPON_KIND_CLAW,  MOVE_PROWL}},
    {"Jormungand",    {TROOP_JORMUNGAND,     CTG_MONSTER,   6, 28, 25, 15,  0,  30,  0, 30, 30, 55,  180,  3, 2, WEAPON_KIND_CLAW,  MOVE_SWIM}},
    {"Muscular",      {TROOP_MUSCULAR,       CTG_INFANTRY,  5, 28, 18, 18,  0,  50,  0,  0,  0, 40,   90, 18, 9, WEAPON_KIND_FIST,  MOVE_WALK}},
    {"Crusade",       {TROOP_CRUSADE,        CTG_HOLY,      5, 20, 17, 17,  0, 100, 30, 30, 30, 70,   28,  6, 7, WEAPON_KIND_SWORD, MOVE_WALK}},
    {"Nun",           {TROOP_NUN,            CTG_HOLY,      5, 16,  3,  7, 10, 100, 20, 20, 40, 30,   12,  7, 7, WEAPON_KIND_STAFF, MOVE_WALK}},
    {"Balrog",        {TROOP_BALROG,         CTG_GHOST,     5, 24,  6, 14, 12,  50, 95,  0, 55, 65,   14,  6, 2, WEAPON_KIND_CLAW,  MOVE_WALK}},
    {"Elf",           {TROOP_ELF,            CTG_GHOST,     5, 16,  4,  8, 12,  50,  0, 95, 50, 50,   10, 17, 1, WEAPON_KIND_CLAW,  MOVE_FLOAT}},
    {"CrusadeKnight", {TROOP_CRUSADE_KNIGHT, CTG_HOLY,      7, 25, 19, 15,  0, 100, 30, 30, 30, 70,   29,  9, 7, WEAPON_KIND_SPEAR, MOVE_RIDE}},
    {"Wyvern",        {TROOP_WYVERN,         CTG_AIRFORCE,  7, 26, 23, 16,  0,  50, 40, 40, 50, 40,   46, 17, 8, WEAPON_KIND_CLAW,  MOVE_FLY}},
    {"Ahriman",       {TROOP_AHRIMAN,        CTG_GHOST,     5, 19, 19, 17, 12,  25, 25, 50, 60, 95,   39, 16, 8, WEAPON_KIND_CLAW,  MOVE_FLOAT}},
    {"Mushhushshu",   {TROOP_MUSHHUSHSHU,    CTG_DRAGON,    6, 29, 24, 23,  0,  50, 60, 60, 60, 70,  128, 18, 8, WEAPON_KIND_CLAW,  MOVE_PROWL}},
    {"Fafnir",        {TROOP_RED_FAFNIR,     CTG_DRAGON,    6, 29, 24, 21,  0,  50, 80, 20, 60, 50,  218,  6, 9, WEAPON_KIND_CLAW,  MOVE_FLY}},
    {"BlueWalker",    {TROOP_BLUE_WALKER,    CTG_EVIL,      5, 25, 21, 18, 16,  10, 60, 60, 60, 70,   79,  7, 2, WEAPON_KIND_FIST,  MOVE_FLOAT}},
};
// clang-format on

}  // namespace

// Writes troopData and troopNames and reads no other table of the game, so it can run before or
// after the other catalogue functions.
void GameLogic::fillTroop(GameLogic* game) {
    // Binds by reference, so each row is read in place and not copied for the loop.
    for (const auto& [name, record] : kTroops) {
        // The number is the key and also stays in the stored record, so a record taken from the
        // table still tells its type. If two rows had the same num, the later one would replace
        // the earlier in both tables. The two Fafnirs show why the number matters: the white one
        // has fr 20 and cr 80, the red one fr 80 and cr 20, under the same name.
        game->troopData[record.num] = record;
        // A new type needs just one row, since the name is stored in the same step as the record.
        // Unlike the terrain names, a null name is not skipped here, so each row has to give one.
        game->troopNames[record.num] = {name};
    }
}
