/*
 * Turns two constant tables into the game's terrain data: names, step costs by move mode,
 * resistance bonuses and cover. Names load separately from the rules, so both functions have to
 * run before the data is complete. Names, bonuses and cover are stored by terrain type, but step
 * costs are appended in row order. The rows must therefore follow the numbering of TERRAIN if
 * costs are to be read by type. The rules should be loaded once, since a second run would append
 * every cost again.
 */
#include "data/catalogues/builders.h"
#include "logic/game_logic.h"
#include "logic/tactics.h"

namespace {

// Marks a mode that cannot enter: Lava has it for all modes but fly, Edge for all six.
constexpr float kNo = kImpassable;

struct TerrainRow {
    TERRAIN type;
    const char* name;
    // MOVE_FLOAT is the last mode, hence the + 1. Values follow the mode numbers from walk to
    // float, so on Hill MOVE_RIDE finds 4.5 while MOVE_WALK finds 2.
    std::array<float, MOVE_FLOAT + 1> costs;  ///< of a step, by move mode
    // Signed: Water has +50 for fire but -50 for ice and -40 for lightning.
    int fire, ice, lightning, wind, holy;     ///< added to the resistances of whoever stands there
};

// clang-format off
constexpr TerrainRow kTerrains[] = {
//   type                name           walk   ride   fly    swim   prowl  float  fire  ice  ltng  wind  holy
    {TERRAIN_EDGE,       "Edge",       {kNo,   kNo,   kNo,   kNo,   kNo,   kNo},     0,   0,    0,    0,    0},
    {TERRAIN_ROAD,       "Road",       {1,     1,     1,     1,     1.24f, 1},       0,   0,    0,    0,    0},
    {TERRAIN_BRIDGE,     "Bridge",     {1,     1,     1,     1.24f, 1,     1},       0,   0,  +20,    0,    0},
    {TERRAIN_DRAWBRIDGE, "Drawbridge", {1,     1,     1,     1.24f, 1,     1},       0,   0,  +40,    0,    0},
    {TERRAIN_FORD,       "Ford",       {2,     3,     1,     1.24f, 1.49f, 1},     +30, -20,  -20,    0,    0},
    {TERRAIN_WATER,      "Water",      {6,     8,     1,     1,     2,     2},     +50, -50,  -40,    0,    0},
    {TERRAIN_LAVA,       "Lava",       {kNo,   kNo,   1,     kNo,   kNo,   kNo},     0, +95,    0,    0,    0},
    {TERRAIN_WALL,       "Wall",       {kNo,   kNo,   kNo,   kNo,   kNo,   2},       0,   0,    0,  +95,    0},
    {TERRAIN_MOUNTAIN,   "Mountain",   {kNo,   kNo,   1,     kNo,   kNo,   kNo},     0,   0,    0,  -40,    0},
    {TERRAIN_SKY,        "Sky",        {kNo,   kNo,   1,     kNo,   kNo,   kNo},     0,   0,  +30,  -40,    0},
    {TERRAIN_GRASS,      "Grass",      {1,     1,     1,     1.49f, 1,     1},     -15,   0,    0,    0,    0},
    {TERRAIN_TOWN,       "Town",       {1,     1,     1,     1.24f, 1,     1},       0,   0,    0,    0,    0},
    {TERRAIN_DECK,       "Deck",       {1,     1.74f, 1,     1,     1,     1},       0,   0,  +20,    0,    0},
    {TERRAIN_LITTER,     "Litter",     {2,     10,    2,     kNo,   2,     1},       0,   0,  +20,    0,    0},
    {TERRAIN_RUIN,       "Ruin",       {1,     1.39f, 1.39f, 1.24f, 1,     1},       0,   0,    0,    0,  +10},
    {TERRAIN_INDOOR,     "Indoor",     {1,     1.39f, 1.74f, 1.49f, 2,     1},       0,   0,    0,  +25,    0},
    {TERRAIN_CAVE,       "Cave",       {1,     1.39f, 1.39f, 1.24f, 1,     1},       0,   0,    0,  +20,    0},
    {TERRAIN_TEMPLE,     "Temple",     {1,     1.39f, 1.39f, 1.24f, 1,     1},       0,   0,    0,    0,  -10},
    {TERRAIN_PALACE,     "Palace",     {1,     1.39f, 1.39f, 1.24f, 1,     1},       0,   0,    0,  +15,    0},
    {TERRAIN_HOLLOW,     "Hollow",     {2,     7,     1,     4,     2,     1},       0,   0,    0,    0,    0},
    {TERRAIN_FOREST,     "Forest",     {2,     3,     2,     2.49f, 1,     1},     -30, +20,  +20,  +10,    0},
    {TERRAIN_HILL,       "Hill",       {2,     4.5f,  1,     4,     2,     1},       0,   0,    0,    0,    0},
    {TERRAIN_ROOF,       "Roof",       {1.24f, kNo,   1,     kNo,   6,     1},       0,   0,  +30,    0,    0},
    {TERRAIN_RAMPART,    "Rampart",    {3,     kNo,   1,     5,     6,     1},       0,   0,    0,  +15,    0},
    {TERRAIN_THRONE,     "Throne",     {1,     3,     2,     2.49f, 2,     1},       0,   0,    0,    0,    0},
    {TERRAIN_SHORE,      "Shore",      {2,     2,     1,     1,     1.49f, 1},       0, -10,  -10,    0,    0},
    {TERRAIN_OPEN,       nullptr,      {1,     1,     1,     1,     1,     1},       0,   0,    0,    0,    0},
};

// Pairs a terrain with one move mode and the lowest and highest DF it adds, which lie 2 apart in
// each row. A mode without a row has no cover rule: Forest shelters walk and prowl, but not ride.
constexpr std::pair<TERRAIN, TerrainRule> kCover[] = {
//   this shelters      these       from  to DF
    {TERRAIN_FOREST,   {MOVE_WALK,     2,    4}},
    {TERRAIN_FOREST,   {MOVE_PROWL,    2,    4}},
    {TERRAIN_BRIDGE,   {MOVE_SWIM,     0,    2}},
    {TERRAIN_FORD,     {MOVE_SWIM,     1,    3}},
    {TERRAIN_WATER,    {MOVE_SWIM,     2,    4}},
    {TERRAIN_SHORE,    {MOVE_SWIM,     0,    2}},
    {TERRAIN_INDOOR,   {MOVE_WALK,     1,    3}},
    {TERRAIN_PALACE,   {MOVE_WALK,     1,    3}},
    {TERRAIN_CAVE,     {MOVE_PROWL,    2,    4}},
    {TERRAIN_HILL,     {MOVE_PROWL,    2,    4}},
    {TERRAIN_LITTER,   {MOVE_WALK,     3,    5}},
    {TERRAIN_ROOF,     {MOVE_WALK,     3,    5}},
    {TERRAIN_RAMPART,  {MOVE_WALK,     2,    4}},
    {TERRAIN_SKY,      {MOVE_FLY,      2,    4}},
    {TERRAIN_MOUNTAIN, {MOVE_FLY,      2,    4}},
    {TERRAIN_WALL,     {MOVE_FLOAT,    4,    6}},
};
// clang-format on

/// The terrain panel shows an icon for every entry, so terrain without an effect gets none.
void addResistance(std::map<int, int>& table, int type, int bonus) {
    // Negative bonuses are stored as well. A bonus of 0 leaves the table untouched, so it does not
    // remove an earlier entry.
    if (bonus != 0) table[type] = bonus;
}

}  // namespace

void catalogues::fillTerrainNames(GameLogic* game) {
    for (const TerrainRow& row : kTerrains) {
        // TERRAIN_OPEN has a null name and is skipped, so it has step costs but no entry in
        // terrainNames.
        if (row.name) game->terrainNames[row.type] = {row.name};
    }
}

void catalogues::fillTerrainRules(GameLogic* game) {
    // Forest comes up twice, so terrainData has to accept several rules under one terrain; with
    // unique keys the second would be lost.
    for (const auto& [type, rule] : kCover) game->terrainData.emplace(type, rule);
    for (const TerrainRow& row : kTerrains) {
        // Each row adds one value to every mode's list, so the lists grow together. Road, the
        // second row, lands at index 1 in each if they began empty. A row inserted in the middle
        // moves the costs of all rows after it.
        for (int mode = MOVE_WALK; mode <= MOVE_FLOAT; ++mode) game->terrainCost[mode].push_back(row.costs[mode]);
        addResistance(game->terrainFR, row.type, row.fire);
        // The ice column goes to terrainCR. Ford, with +30, -20, -20, 0, 0, gets entries in the
        // FR, CR and LR tables and none in WR or HR.
        addResistance(game->terrainCR, row.type, row.ice);
        addResistance(game->terrainLR, row.type, row.lightning);
        addResistance(game->terrainWR, row.type, row.wind);
        addResistance(game->terrainHR, row.type, row.holy);
    }
}
