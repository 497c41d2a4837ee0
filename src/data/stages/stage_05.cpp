// The logging valley: wolves ahead, cavalry behind, and a gate that shuts after twenty turns.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// The lead hound has a name because he speaks in the opening. The other beasts are reached by
// plain numbers, and the opening counts on 0 to 7 being an unbroken run.
constexpr Key kLeadHound{0};
constexpr Key kRidel{8};
constexpr Key kMorgan{9};
constexpr Key kLeon{12};
constexpr Key kLaird{13};

// One tile serves the six exits and the mark put on the map before the battle, so moving the gate
// means changing this number only.
constexpr int kExit = 33;
constexpr int kWings = 1013;

constexpr ScriptId kVictory{0};
// Scripts 1 to 6 belong to the six exits and 10 to the wings, so defeat takes 7. Two events share
// a script number only where they are meant to end in the same way.
constexpr ScriptId kDefeat{7};

void armies(const Stage& stage) {
    // The beasts at the head of the valley.
    stage.enemy(kLeadHound, {.num = CLASS_CERBERUS, .lv = 8, .gid = 74}).troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(1), {.num = CLASS_CERBERUS, .lv = 2, .gid = 166}).troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(2), {.num = CLASS_CERBERUS, .lv = 1, .gid = 197}).troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(3), {.num = CLASS_WEREWOLF, .lv = 7, .gid = 343}).troops(TROOP_WOLFMAN, 4);
    stage.enemy(key(4), {.num = CLASS_WEREWOLF, .lv = 6, .gid = 370}).troops(TROOP_WOLFMAN, 4);
    stage.enemy(key(5), {.num = CLASS_WEREWOLF, .lv = 5, .gid = 377}).troops(TROOP_WOLFMAN, 4);
    // Grouped with the beasts, but its key lies outside the run from 0 to 7, so the opening needs
    // a separate enter() for it.
    stage.enemy(key(14), {.num = CLASS_CERBERUS, .lv = 3, .gid = 68}).troops(TROOP_FELHUNTER, 5);

    // Morgan and Ridel drive the party towards them.
    stage.enemy(key(6), {.num = CLASS_MAGICIAN, .lv = 9, .gid = 996})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_WILDFIRE, 4);
    // Keys 6 and 7 are listed with Morgan's party, yet they come in earlier, together with the
    // beasts, through keys(7, 0).
    stage.enemy(key(7), {.num = CLASS_CONJURATOR, .lv = 8, .gid = 978})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_PHANTOM, 4);
    stage.enemy(kRidel, {.role = ROLE_RIDEL, .num = CLASS_CAPTAIN_KNIGHT, .lv = 5, .gid = 1070})
        .carries(WEAPON_BALROG_SPEAR, ARMOR_DRAGON_SCALE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    stage.enemy(kMorgan, {.role = ROLE_MORGAN, .num = CLASS_ARCH_MAGE, .lv = 8, .gid = 1054})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LEGION_ARCHER, 5);
    stage.enemy(key(10), {.num = CLASS_SERGEANT_KNIGHT, .lv = 10, .gid = 994})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    stage.enemy(key(11), {.num = CLASS_SERGEANT_KNIGHT, .lv = 9, .gid = 1031})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_HETAIROI_HORSE, 5);

    // Leon, on turn 3.
    stage.enemy(kLeon, {.role = ROLE_LEON, .num = CLASS_GENERAL_KNIGHT, .lv = 5, .turn = 3, .gid = 1091})
        .carries(WEAPON_BALROG_SPEAR, ARMOR_DRAGON_SCALE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    // Laird enters in the same call as Leon on turn 3 and speaks before him.
    stage.enemy(kLaird, {.role = ROLE_LAIRD, .num = CLASS_SILVER_KNIGHT, .lv = 9, .turn = 3, .gid = 1094})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
}

void turns(const Stage& stage) {
    // The party talks alone up to step 20, and then the beasts appear. Ridel, Morgan and their two
    // sergeants come in after the howl, and step 46 starts their talk.
    stage.opening()
        .playBgm(2)
        .enter({ROLE_ELWIN, ROLE_HEIN, ROLE_RIANA, ROLE_SCOTT, ROLE_SHERRY, ROLE_KEITH})
        .say(ROLE_SHERRY, 501, FACE_FIERCE)
        .say(ROLE_SCOTT, 502, FACE_FIERCE)
        .say(ROLE_HEIN, 503, FACE_TROUBLED)
        .say(ROLE_RIANA, 504)
        .say(ROLE_ELWIN, 505)
        .say(ROLE_KEITH, 506, FACE_FIERCE)
        .at(20)
        .playBgm(13)
        .enter(key(14))
        .enter(keys(7, 0))
        .playSound(kWolfHowl)
        .say(kLeadHound, 210)
        .enter({key(10), key(11), kRidel, kMorgan})
        .at(46)
        .say(kMorgan, 507)
        .say(kRidel, 508)
        .say(kMorgan, 509)
        .markTile(kExit)
        .battleStart();

    // Leon begins to have doubts.
    stage.turn(3).playBgm(4).enter({kLeon, kLaird}).say(kLaird, 510).say(kLeon, 511);
}

void events(const Stage& stage) {
    // The test names Elwin, so nobody else can pick up the wings by stepping on tile 1013.
    stage.event(520, reaches(ROLE_ELWIN, kWings), script(10)).give(ROLE_ELWIN, ORNAMENT_FREYJAS_WING);

    // Each member has an event and a script of their own, so one departure does not use up
    // another's. The numbers run side by side: 503 goes with script 1 and 508 with script 6.
    stage.exit(503, ROLE_ELWIN, kExit, script(1));
    stage.exit(504, ROLE_HEIN, kExit, script(2));
    stage.exit(505, ROLE_RIANA, kExit, script(3));
    stage.exit(506, ROLE_SCOTT, kExit, script(4));
    stage.exit(507, ROLE_SHERRY, kExit, script(5));
    stage.exit(508, ROLE_KEITH, kExit, script(6));
}

void outcomes(const Stage& stage) {
    stage.event(509, falls(ROLE_ELWIN), kDefeat);
    stage.event(510, falls(ROLE_SHERRY), kDefeat);
    // Twenty full turns are allowed. Anyone still in the valley when turn 21 begins is too late,
    // and the stage is lost.
    stage.event(511, turnBegins(21), kDefeat);
    // Riana must live here, as Elwin and Sherry must. Hein, Scott and Keith can fall without
    // ending the stage.
    stage.event(521, falls(ROLE_RIANA), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(501, enemyGone(), kVictory);
    // Leaving by the gate wins just as clearing the valley does. As the fall of Elwin, Sherry or
    // Riana means defeat, those three have to get out by their exits for a win of this kind.
    stage.event(502, playerGone(), kVictory);
    stage.script(kVictory).victory().at(9).nextStage();
}

}  // namespace

// The party is not set up in armies(), which holds only the enemy here; turns() calls its members
// in by role.
void GameLogic::copyStageData5() {
    const Stage stage(5);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
