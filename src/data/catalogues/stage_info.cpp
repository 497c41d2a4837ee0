/*
 * Loads the data of each stage: title, chapter and music settings, hint tiles and deployment
 * tiles. Two constant tables feed four containers of the game. The first pass appends the titles
 * and sets the other entries by stage number; the second sets the deployment tiles. Since a
 * title's place is its position in the list, the stage table has to stay in order from 0 without
 * gaps. The function should run once per game object, because a second run would append all titles
 * again.
 */
#include "logic/game_logic.h"

namespace {

// Stands in the team column where a stage is not tied to team 0 or 1. Stages 10 to 21 hold 0 on
// even and 1 on odd numbers; the others hold this value.
constexpr int kBoth = StageInfo::kBothTeams;

struct StageRow {
    int stage;
    const char* title;
    // Filled by position, in the order of the heading above the rows. Stage 11 reads chap 2, sn 2,
    // team 1, init 0 and then the music numbers 10, 16, 0, 0.
    StageInfo info;
    std::initializer_list<int> hints;  ///< tiles where a star shines now and then
};

// Lists between 4 and 20 tiles for one stage. Stage 0 has no row and so gets no entry in
// stageDeploy from here.
struct DeploymentRow {
    int stage;
    std::initializer_list<int> tiles;
};

// clang-format off
constexpr StageRow kStages[] = {
//       title                    chap  sn  team   init  bgm1  bgm2  bgm3  bgm4  hints
    { 0, "",                     {3,     4, kBoth,    1,    0,    0,    0,   0}, {}},
    { 1, "Leon",                 {1,     1, kBoth,    0,    3,    4,   14,   0}, {692}},
    { 2, "Breakout",             {1,     2, kBoth,    0,    5,    8,   14,   0}, {538}},
    { 3, "Wrath Of Kalxath",     {1,     3, kBoth,    0,    7,    6,    2,   0}, {741}},
    { 4, "The Evil Person",      {1,     4, kBoth,    0,   15,   12,    2,   0}, {278}},
    { 5, "Wolves VS Dogs",       {1,     5, kBoth,    0,   23,   13,    2,   4}, {1013}},
    { 6, "5th Legion",           {1,     6, kBoth,    0,    7,   21,    0,   0}, {911}},
    { 7, "Clowns",               {1,     7, kBoth,    0,    3,    8,    0,   0}, {216}},
    { 8, "No Way Out",           {1,     8, kBoth,    1,   15,   12,   14,   0}, {760}},
    { 9, "What A Mess",          {1,     9, kBoth,    0,    9,   19,    0,   0}, {}},
    {10, "Pay Back",             {2,     1, 0,        0,   17,   11,    0,   0}, {}},
    {11, "Misjudgement",         {2,     2, 1,        0,   10,   16,    0,   0}, {159, 947}},
    {12, "Surprise",             {2,     3, 0,        0,   23,    6,   14,   0}, {}},
    {13, "3 Idiots",             {2,     4, 1,        0,   22,   11,    0,   0}, {202}},
    {14, "No Way Back",          {2,     5, 0,        0,   15,   21,    0,   0}, {}},
    {15, "Nice Body God",        {2,     6, 1,        0,    9,   20,   22,   0}, {996}},
    {16, "Inevitable",           {2,     7, 0,        0,    3,    4,    0,   0}, {}},
    {17, "Murder",               {2,     8, 1,        0,   23,   13,   22,   0}, {}},
    {18, "What The Hell",        {2,     9, 0,        0,   25,   24,    0,   0}, {}},
    {19, "Shut up",              {2,    10, 1,        0,   20,   19,    0,   0}, {}},
    {20, "Hurry",                {1,     0, 0,        0,   10,   16,   11,   0}, {}},
    {21, "Lion And Ant",         {2,    12, 1,        0,   17,   24,    0,   0}, {774}},
    {22, "Countless",            {3,     1, kBoth,    0,   23,   12,   29,   0}, {}},
    {23, "Never Retreat",        {3,     2, kBoth,    0,    4,    8,   21,   0}, {}},
    {24, "Glory Of Empire",      {3,     3, kBoth,    1,   26,   16,   29,   0}, {}},
    {25, "Good Fellows Forever", {3,     4, kBoth,    1,   25,   24,    0,   0}, {}},
};
// clang-format on

// clang-format off
constexpr DeploymentRow kDeployments[] = {
    { 1, {551, 555, 558, 562}},
    { 2, {406, 420, 481, 495}},
    { 3, {547, 551, 555, 605, 609}},
    { 4, {649, 654, 776, 780, 879}},
    { 5, {608, 612, 646, 650, 654, 688, 692}},
    { 6, {387, 390, 531, 631, 724, 826, 871}},
    { 7, {872, 878, 882, 888, 938, 941, 944, 947, 950}},
    { 8, {195, 199, 202, 205, 209, 257, 261, 264, 267, 271}},
    { 9, {106, 109, 112, 115, 118, 121, 151, 213, 216, 218}},
    {10, {114, 118, 123, 127, 164, 173}},
    {11, {301, 323, 329, 351}},
    {12, {500, 614, 633, 845, 894, 900, 906, 911, 1052, 1058, 1065, 1150, 1158, 1291, 1303, 1354}},
    {13, {847, 851, 855, 859, 880, 888, 908, 915, 922}},
    {14, {99, 243, 387, 531, 1154, 1298, 1395}},
    {15, {610, 613, 699, 808, 811, 930, 982, 1174, 1178}},
    {16, {980, 984, 988, 992, 1009, 1013, 1017}},
    {17, {286, 356, 541, 894, 907, 1260, 1607, 1633}},
    {18, {1743, 1761, 1783, 1809, 1819, 1843, 1847, 1907}},
    {19, {328, 446, 450, 566, 570, 686, 690, 806, 810, 926, 930}},
    {20, {1382, 1402, 1426, 1445, 1456, 1467}},
    {21, {793, 856, 859, 862, 918, 952, 955, 958}},
    {22, {1123, 1126, 1129, 1132, 1243, 1246, 1249, 1252, 1363, 1366, 1369, 1372, 1483, 1486, 1489, 1492}},
    {23, {1091, 1094, 1097, 1100, 1103, 1106, 1109, 1112, 1115, 1118, 1187, 1190, 1193, 1196, 1199, 1202, 1205, 1208, 1211, 1214}},
    {24, {972, 981, 1063, 1066, 1069, 1071, 1074, 1077, 1150, 1153, 1156, 1159, 1162, 1164, 1167, 1170, 1173, 1176}},
    {25, {1058, 1061, 1064, 1067, 1070, 1073, 1076, 1079, 1082, 1151, 1154, 1157, 1160, 1163, 1166, 1169, 1172, 1175}},
};
// clang-format on

}  // namespace

void GameLogic::fillStageInfo(GameLogic* game) {
    for (const StageRow& row : kStages) {
        // The empty title of stage 0 is pushed too. That puts "Leon" at index 1, equal to its
        // stage number, provided the list was empty before.
        game->scenarioNames.emplace_back(row.title);
        game->stageInfo[row.stage] = row.info;
        // A stage with no hints gets no entry, so readers of trsTiles must expect a stage to be
        // absent. Stage 11 gets tiles 159 and 947, stage 12 nothing.
        if (!std::empty(row.hints)) game->trsTiles[row.stage] = row.hints;
    }
    // The stage number is the key here, so these rows could stand in another order; a repeated
    // stage would replace the earlier tiles.
    for (const auto& [stage, tiles] : kDeployments) game->stageDeploy[stage] = tiles;
}
