// The cider orchards. Elwin comes to collect a parcel, who is being chased by the Emperor's bailiffs.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// The commanders without a name here are written as key(4), key(5), key(9), key(10) and key(12)
// where they are used. Together the two kinds fill 1 to 12.
constexpr Key kRiana{1};
constexpr Key kPresbyter{2};
constexpr Key kBaldo{3};
constexpr Key kLeon{6};
constexpr Key kLaird{7};
constexpr Key kScott{8};
constexpr Key kCiderMaker{11};

// Riana and the cider maker both set out for this tile, from 300 and 266. The script of turn 2
// then sends them to kExit and kRefuge instead.
constexpr int kWestLane = 290;
constexpr int kRefuge = 558;
constexpr int kRuneStone = 692;
constexpr int kExit = 735;

// Scripts that more than one place refers to have a name. The numbers 0, 1, 2 and 8 are taken as
// well, by the events that write their steps on the spot.
constexpr ScriptId kRianaSealed{3};
constexpr ScriptId kEscortFallen{4};
constexpr ScriptId kVictory{6};
constexpr ScriptId kDefeat{7};

void armies(const Stage& stage) {
    // Riana and the orchard folk.
    stage.ally(kRiana, {.role = ROLE_RIANA, .num = CLASS_CLERIC, .lv = 2, .gid = 300})
        .marchesTo(kWestLane)
        .troops(TROOP_MONK, 4);
    stage.ally(kPresbyter, {.num = CLASS_PRESBYTER, .lv = 5, .gid = 237, .target = 267})
        .carries(ORNAMENT_CROSS_OF_COPTIC)
        .troops(TROOP_MONK, 4);
    stage.ally(kCiderMaker, {.num = CLASS_CIVILIAN, .lv = 9, .gid = 266})
        .marchesTo(kWestLane)
        .troops(TROOP_CIVILIAN, 4);

    // The bailiffs.
    stage.enemy(kBaldo, {.role = ROLE_BALDO, .num = CLASS_THUG, .lv = 1, .gid = 273})
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL)
        .troops(TROOP_GLADIATOR, 5);
    stage.enemy(key(4), {.num = CLASS_ROGUE, .lv = 1, .gid = 179}).carries(ORNAMENT_PAVISE).troops(TROOP_SAVAGE, 4);
    stage.enemy(key(5), {.num = CLASS_ROGUE, .lv = 2, .gid = 308}).troops(TROOP_SAVAGE, 4);
    // Stands on the board from the start like the other bailiffs, but the opening brings it in
    // last, after Elwin and Hein have spoken.
    stage.enemy(key(10), {.num = CLASS_SERGEANT, .lv = 1, .gid = 247}).troops(TROOP_HETAIROI_FOOT, 5);

    // Leon's horse, and then Scott's rescue.
    stage.enemy(kLeon, {.role = ROLE_LEON, .num = CLASS_GENERAL_KNIGHT, .lv = 1, .turn = 2, .gid = 91})
        .carries(WEAPON_BALROG_SPEAR, ARMOR_GOTHIC_CORSELET, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    // Turn 2 in the record does no more than hide the commander. It arrives because the script of
    // turn 2 enters it; without that step it would stay away for the whole battle.
    stage.enemy(kLaird, {.role = ROLE_LAIRD, .num = CLASS_SILVER_KNIGHT, .lv = 3, .turn = 2, .gid = 157})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    stage
        .ally(kScott,
              {.role = ROLE_SCOTT, .num = CLASS_KNIGHT_LORD_SCOTT, .lv = 1, .turn = 2, .gid = 502, .target = 237})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_HUSSAR, 5);
    stage.ally(key(9), {.num = CLASS_LORD, .lv = 5, .turn = 2, .gid = 505, .target = 344})
        .carries(WEAPON_WAR_AXE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_VELITES, 5);
    stage.ally(key(12), {.num = CLASS_LORD, .lv = 3, .turn = 2, .gid = 602, .target = 407})
        .carries(WEAPON_WAR_AXE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_VELITES, 5);
}

// The opening starts on an empty board, so it has to enter each commander filed with turn 0, and
// the player's Elwin and Hein too. Those two have no key in this stage and are named by role.
void turns(const Stage& stage) {
    stage.opening()
        .playBgm(14)
        .enter({kRiana, kPresbyter, kCiderMaker})
        .say(kRiana, 100)
        .say(kCiderMaker, 101)
        // The bailiffs arrive with their wax.
        .playBgm(4)
        .enter({kBaldo, key(4), key(5)})
        .say(kBaldo, 102)
        .say(kRiana, 103, FACE_FIERCE)
        .say(kBaldo, 104)
        .say(kPresbyter, 105)
        // Elwin has signed for her.
        .enter({ROLE_ELWIN, ROLE_HEIN})
        .say(ROLE_HEIN, 106, FACE_TROUBLED)
        .say(ROLE_ELWIN, 107, FACE_FIERCE)
        .say(ROLE_HEIN, 108, FACE_FIERCE)
        .say(ROLE_ELWIN, 109, FACE_FIERCE)
        .enter(key(10))
        .battleStart();

    // Leon still believes that it is a census.
    stage.turn(2)
        .playBgm(4)
        .enter({kLeon, kLaird})
        .say(kLeon, 110, FACE_FIERCE)
        .say(kBaldo, 111)
        .say(kLaird, 112)
        .say(kLeon, 113)
        // Scott shows Riana the south-east gate.
        .playBgm(3)
        .enter({kScott, key(9), key(12)})
        .say(kScott, 118, FACE_FIERCE)
        .say(kRiana, 119, FACE_FIERCE)
        .say(ROLE_HEIN, 120)
        .say(kScott, 121, FACE_FIERCE)
        .setTarget(ROLE_RIANA, kExit)
        .setTarget(kCiderMaker, kRefuge)
        .markTile(kExit);
}

void events(const Stage& stage) {
    // The script's steps hang directly on the event, which works because no other event starts
    // script 0.
    stage.event(101, meets(ROLE_ELWIN, ROLE_BALDO), script(0)).say(kBaldo, 114).say(ROLE_ELWIN, 115);
    stage.event(102, meets(ROLE_ELWIN, ROLE_LEON), script(1)).say(kLeon, 116).say(ROLE_ELWIN, 117, FACE_FIERCE);
    stage.event(103, reaches(ROLE_ELWIN, kRuneStone), script(2)).give(ROLE_ELWIN, ORNAMENT_RUNE_STONE);
    stage.event(107, falls(kPresbyter), script(8)).say(kRiana, 122, FACE_FIERCE);
}

// Several events may start one script. Its steps are then written once through stage.script, since
// writing them on each event would file the same step numbers twice.
void outcomes(const Stage& stage) {
    // One touch of the seal is enough.
    stage.event(104, isAttacked(kRiana), kRianaSealed);
    // The defeat is step 2, which leaves step 1 free for a line before it.
    stage.script(kRianaSealed).at(2).defeat();

    // Event 104 needs an enemy on a neighbouring tile. This one also covers Riana falling to an
    // attack from further off.
    stage.event(105, falls(kRiana), kEscortFallen);
    stage.event(106, falls(kCiderMaker), kEscortFallen);
    stage.script(kEscortFallen).at(2).defeat();

    // Defeats have lower ids than victories, and the lowest id that holds fires first. If Elwin
    // falls as the last enemy goes, 108 comes before 111 and the stage is lost.
    stage.event(108, falls(ROLE_ELWIN), kDefeat);
    // The player has 40 full turns; the stage is lost as the 41st begins.
    stage.event(109, turnBegins(41), kDefeat);
    stage.script(kDefeat).defeat();

    // Either way of winning runs the same script: Riana on tile 735, or no enemy left.
    stage.event(110, reaches(kRiana, kExit), kVictory);
    stage.event(111, enemyGone(), kVictory);
    stage.script(kVictory)
        .victory()
        .say(kCiderMaker, 9999)
        .goldBonus()
        .say(kPresbyter, 123)
        .give(kPresbyter, ORNAMENT_CROSS_OF_COPTIC)
        // Riana and Scott go on with Elwin.
        .setTeam(ROLE_RIANA, TEAM_ELWIN)
        .recruit(ROLE_RIANA)
        .setTeam(ROLE_SCOTT, TEAM_SHERRY)
        .recruit(ROLE_SCOTT)
        .nextStage();
}

}  // namespace

// Nothing plays here. The four calls only file records, and the battle later takes its order from
// turns, step numbers and event ids.
void GameLogic::copyStageData1() {
    const Stage stage(1);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
