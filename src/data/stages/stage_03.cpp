// The salt pans. The party holds out until the tide comes in, and Scott's beacon brings everyone, even Sherry.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Keys 0 to 20 are all in use. The runs that enter together, such as 5 to 7, 12 to 15 and 16 to
// 18, depend on this numbering.
constexpr Key kZolm{2};
constexpr Key kEastWolves{3};
constexpr Key kWestWolves{4};
constexpr Key kSherry{8};
constexpr Key kVargas{10};

// Also the start tile of the serpent rider with key 18, who guards it from turn 4. Sharing the
// constant keeps the guard on the stone if the tile changes.
constexpr int kRuneStone = 741;

// These follow the last two digits of the events that start them: 311 starts 11 and 321 starts 21.
// Event 312 shares script 11.
constexpr ScriptId kDefeat{11};
constexpr ScriptId kVictory{21};

void armies(const Stage& stage) {
    // The first to see the beacon.
    stage.enemy(kEastWolves, {.num = CLASS_WEREWOLF, .lv = 1, .gid = 164}).troops(TROOP_WOLFMAN, 4);
    stage.enemy(kWestWolves, {.num = CLASS_WEREWOLF, .lv = 2, .gid = 240}).troops(TROOP_WOLFMAN, 4);
    stage.enemy(key(5), {.num = CLASS_VOODOO, .lv = 7, .gid = 188})
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_SAVAGE, 4);
    stage.enemy(key(6), {.num = CLASS_VOODOO, .lv = 8, .gid = 293})
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_SAVAGE, 4);
    stage.enemy(key(7), {.num = CLASS_SLIME_LORD, .lv = 1, .gid = 402}).troops(TROOP_SLIME, 4);
    stage.enemy(key(9), {.num = CLASS_CONJURATOR, .lv = 9, .gid = 126})
        .carries(WEAPON_WAND, ARMOR_PLATE_ARMOR, ORNAMENT_BUCKLER)
        .troops(TROOP_WILDFIRE, 4);

    // Zolm's ring, on turn 4.
    stage.enemy(key(0), {.num = CLASS_SERGEANT, .lv = 3, .turn = 4, .gid = 751, .target = 751})
        .carries(WEAPON_LONG_BOW)
        .troops(TROOP_SLING, 5);
    // Filed with turn 4 and entered by the script of turn 4, as are the rest of the ring: keys 0,
    // 1, 2, 11 and 16 to 18.
    stage.enemy(key(1), {.num = CLASS_SERGEANT, .lv = 5, .turn = 4, .gid = 745})
        .guards()
        .carries(WEAPON_LONG_BOW)
        .troops(TROOP_SLING, 5);
    stage.enemy(kZolm, {.role = ROLE_ZOLM, .num = CLASS_CAPTAIN, .lv = 7, .turn = 4, .gid = 748})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(11), {.num = CLASS_SERGEANT_KNIGHT, .lv = 1, .turn = 4, .gid = 641})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_HETAIROI_HORSE, 5);
    stage.enemy(key(16), {.num = CLASS_HAWK_KNIGHT, .lv = 6, .turn = 4, .gid = 82, .target = 655})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(17), {.num = CLASS_HAWK_KNIGHT, .lv = 3, .turn = 4, .gid = 447, .target = 655})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_GRIPEN, 5);
    // Starts on the rune stone's tile and holds it, so Elwin has the stone to himself only on the
    // first three turns.
    stage.enemy(key(18), {.num = CLASS_SERPENT_RIDER, .lv = 3, .turn = 4, .gid = kRuneStone})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_LIZARDMAN, 5);

    // Sherry's seven companies, on turn 5.
    stage.ally(kSherry, {.role = ROLE_SHERRY, .num = CLASS_FALCON_KNIGHT_SHERRY, .lv = 1, .turn = 4, .gid = 171})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_GRIFFIN, 5);
    // The 4 does not set the arrival: any number but 0 hides a commander, and the script of turn 5
    // decides when this one enters. The same goes for Sherry and her other companies.
    stage.ally(key(12), {.num = CLASS_LORD, .lv = 9, .turn = 4, .gid = 342, .target = 205})
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL)
        .troops(TROOP_BERSERKER, 5);
    stage.ally(key(13), {.num = CLASS_LORD, .lv = 8, .turn = 4, .gid = 394, .target = 212})
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HASTATUS, 5);
    stage.ally(key(14), {.num = CLASS_LORD, .lv = 7, .turn = 4, .gid = 452, .target = 76})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL)
        .troops(TROOP_VELITES, 5);
    stage.ally(key(15), {.num = CLASS_LORD, .lv = 6, .turn = 4, .gid = 287, .target = 85})
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL)
        .troops(TROOP_ARCHER, 5);
    stage.ally(key(19), {.num = CLASS_KNIGHT_LORD, .lv = 3, .turn = 4, .gid = 397, .target = 655})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HUSSAR, 5);
    stage.ally(key(20), {.num = CLASS_FALCON_LORD, .lv = 3, .turn = 4, .gid = 591, .target = 655})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIFFIN, 5);

    // Vargas, when it is all over.
    stage.enemy(kVargas, {.role = ROLE_VARGAS, .num = CLASS_GENERAL, .lv = 1, .turn = 16, .gid = 643})
        .carries(WEAPON_DEVIL_AXE, ARMOR_GOTHIC_CORSELET)
        .troops(TROOP_HOPLITE, 6);
}

// Lines play in the order of the calls, not of their numbers: the opening says 302, 304 and then
// 303, and turn 4 uses 311 and 312 before turn 5 uses 309 and 310.
void turns(const Stage& stage) {
    // Enters keys 5 to 7 and then 9 on its own, because 8 is Sherry, who must not be seen before
    // turn 5.
    stage.opening()
        .playBgm(2)
        .enter({ROLE_ELWIN, ROLE_HEIN, ROLE_RIANA, ROLE_SCOTT})
        .say(ROLE_RIANA, 301)
        .at(8)
        .say(ROLE_HEIN, 302, FACE_TROUBLED)
        .say(ROLE_ELWIN, 304, FACE_TROUBLED)
        .say(ROLE_SCOTT, 303, FACE_FIERCE)
        .say(ROLE_RIANA, 305)
        .say(ROLE_SCOTT, 306, FACE_FIERCE)
        .playBgm(6)
        .enter(kEastWolves)
        .playSound(kWolfHowl)
        .say(kEastWolves, 307)
        .enter(kWestWolves)
        .playSound(kWolfHowl)
        .say(kWestWolves, 307)
        .enter(keys(5, 7))
        .enter(key(9))
        .say(ROLE_HEIN, 308, FACE_FIERCE)
        .battleStart();

    // Starts at step 14, so there are thirteen free numbers for anything that should come before
    // Zolm's music.
    stage.turn(4)
        .at(14)
        .playBgm(6)
        .enter({key(0), key(1), kZolm, key(11)})
        .enter(keys(16, 18))
        .say(kZolm, 311)
        .say(ROLE_ELWIN, 312);

    // Sherry enters alone on step 1, and her companies follow from step 4. They need two groups,
    // since 16 to 18 are Zolm's; keys(12, 20) would bring in those enemies too.
    stage.turn(5)
        .enter(kSherry)
        .at(4)
        .enter(keys(12, 15))
        .enter({key(19), key(20)})
        .say(kSherry, 309, FACE_FIERCE)
        .say(ROLE_HEIN, 310, FACE_TROUBLED);
}

void events(const Stage& stage) {
    stage.event(301, reaches(ROLE_ELWIN, kRuneStone), script(2)).give(ROLE_ELWIN, ORNAMENT_RUNE_STONE);
}

// There is no turn limit to lose by, as running out the clock is the way to win. Elwin has to last
// 15 full turns, and Sherry has to survive once she has come.
void outcomes(const Stage& stage) {
    // If Elwin falls just as turn 16 begins, 311 has a lower id than 321, so the defeat comes
    // first.
    stage.event(311, falls(ROLE_ELWIN), kDefeat);
    stage.event(312, falls(ROLE_SHERRY), kDefeat);
    stage.script(kDefeat).defeat();

    // Only the tide wins this stage, however few enemies are left.
    stage.event(321, turnBegins(16), kVictory);
    // The first four steps take 1 to 4, and at(8) puts victory on 8 and the next stage on 9.
    // Vargas was hidden by his turn of 16 and shows himself only through the enter step here.
    // Sherry was filed as an ally of this stage, so without recruit she would not go on with the
    // army; her team matters from stage 10.
    stage.script(kVictory)
        .enter(kVargas)
        .say(kVargas, 313)
        .setTeam(ROLE_SHERRY, TEAM_SHERRY)
        .recruit(ROLE_SHERRY)
        .at(8)
        .victory()
        .nextStage();
}

}  // namespace

// The number given to Stage has to match the function's place in the loader's table and the
// hundreds of the event ids: stage 3 uses 301 to 399.
void GameLogic::copyStageData3() {
    const Stage stage(3);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
