// The oyster beds. Three of the enemy hear their own names read from the Inventory, and the army divides.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Keys run from 0 without a gap because the opening brings this army on as one range, keys(0, 16).
// The six commanders who have a role take 0 to 5 and are named here; the rest take 6 to 16 inline
// in armies. An enemy numbered outside that range would need an enter step of its own.
constexpr Key kReyna{0};
constexpr Key kImelda{1};
constexpr Key kOsto{2};
constexpr Key kSonya{3};
constexpr Key kAkitahn{4};
constexpr Key kUki{5};

// These ids tie events to their steps: outcomes names the id in each event, then chains the steps
// once on stage.script with the same id.
constexpr ScriptId kVictory{0};
constexpr ScriptId kDefeat{1};

// All seventeen are set up as enemies, the three who cross over included, since they come on with
// the fleet and change side only during the opening scene. guards() goes to those three and to the
// two centurions on the shore; the fleet gets no such order.
void armies(const Stage& stage) {
    // Those who will change sides.
    stage.enemy(kReyna, {.role = ROLE_REYNA, .num = CLASS_DARK_CLERIC, .lv = 9, .gid = 1088})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_ZOMBIE, 4);
    stage.enemy(kImelda, {.role = ROLE_IMELDA, .num = CLASS_ADMIRAL, .lv = 1, .gid = 1091})
        .guards()
        .carries(ARMOR_ROBE, ORNAMENT_FREYJAS_WING)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(kSonya, {.role = ROLE_SONYA, .num = CLASS_HAG, .lv = 2, .gid = 540})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_FELHUNTER, 5);

    // The fleet.
    stage.enemy(kOsto, {.role = ROLE_OSTO, .num = CLASS_SCYLLA, .lv = 8, .gid = 737})
        .carries(ARMOR_ROBE)
        .troops(TROOP_THEROS, 5);
    stage.enemy(kAkitahn, {.role = ROLE_AKITAHN, .num = CLASS_SERPENT_KNIGHT, .lv = 6, .gid = 705})
        .carries(WEAPON_WAR_AXE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(kUki, {.role = ROLE_UKI, .num = CLASS_SERPENT_KNIGHT, .lv = 9, .gid = 709})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_LIZARDMAN, 5);
    // From here on role is left out, so it keeps its default and these commanders are addressed by
    // key alone. Designated initialisers have to follow the order of the struct's fields, here
    // num, lv, gid.
    stage.enemy(key(6), {.num = CLASS_SERPENT_RIDER, .lv = 9, .gid = 713})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    // Calls to troops add up: 3 bats and 2 gargoyles make the same five that the rider above gets
    // from a single call.
    stage.enemy(key(7), {.num = CLASS_LILITH, .lv = 8, .gid = 521})
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_VAMPIRE_BAT, 3)
        .troops(TROOP_GARGOYLE, 2);
    stage.enemy(key(8), {.num = CLASS_SERPENT_RIDER, .lv = 7, .gid = 517})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(9), {.num = CLASS_SERPENT_RIDER, .lv = 6, .gid = 377})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(10), {.num = CLASS_KRAKEN, .lv = 9, .gid = 823}).troops(TROOP_THEROS, 5);
    stage.enemy(key(11), {.num = CLASS_KRAKEN, .lv = 8, .gid = 827}).troops(TROOP_THEROS, 5);
    stage.enemy(key(12), {.num = CLASS_LILITH, .lv = 7, .gid = 562})
        .carries(WEAPON_GREAT_SWORD, ORNAMENT_BUCKLER)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    stage.enemy(key(13), {.num = CLASS_SCYLLA, .lv = 7, .gid = 741}).troops(TROOP_THEROS, 5);
    stage.enemy(key(14), {.num = CLASS_SCYLLA, .lv = 6, .gid = 698}).troops(TROOP_THEROS, 5);

    // On the south shore.
    stage.enemy(key(15), {.num = CLASS_CENTURION, .lv = 1, .gid = 1029})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL)
        .troops(TROOP_LEGION_ARCHER, 5);
    stage.enemy(key(16), {.num = CLASS_CENTURION, .lv = 2, .gid = 974})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL)
        .troops(TROOP_SLING, 5);
}

// The steps play in the order they are chained, and battleStart closes the scene. The numbers
// given to at only rise along the chain, so a new one has to fit between its neighbours.
void turns(const Stage& stage) {
    // Sonya, Reyna and Imelda each change side in the middle of the talk, which leaves fourteen of
    // the seventeen as enemies. Without those steps the victory event would wait for the three to
    // be gone, while the defeat events end the stage if one of them falls.
    stage.opening()
        .playBgm(2)
        .enter({ROLE_ELWIN, ROLE_HEIN, ROLE_RIANA, ROLE_SCOTT, ROLE_SHERRY, ROLE_KEITH, ROLE_ROHGA, ROLE_AARON})
        .say(ROLE_AARON, 901)
        .say(ROLE_SHERRY, 902)
        .at(20)
        .playBgm(19)
        .enter(keys(0, 16))
        .at(39)
        .say(kOsto, 916)
        .say(ROLE_SCOTT, 905, FACE_FIERCE)
        .say(ROLE_RIANA, 906, FACE_FIERCE)
        // Sonya finds her lodger.
        .say(kSonya, 941)
        .say(ROLE_ROHGA, 907)
        .say(ROLE_HEIN, 903, FACE_TROUBLED)
        .say(ROLE_ROHGA, 904)
        .say(kSonya, 908)
        .say(ROLE_ROHGA, 909)
        .say(kSonya, 910)
        .say(ROLE_RIANA, 911, FACE_WOUNDED)
        .say(kSonya, 912)
        .say(ROLE_ROHGA, 913)
        .say(kSonya, 914)
        .changeSide(kSonya, FACTION_ALLY)
        .say(ROLE_ROHGA, 915)
        // Reyna and Imelda are the next items on the page.
        .changeSide(kReyna, FACTION_ALLY)
        .say(kReyna, 917, FACE_GLAD)
        .say(kOsto, 918)
        .changeSide(kImelda, FACTION_ALLY)
        .say(kImelda, 919, FACE_FIERCE)
        .say(kAkitahn, 920)
        .say(kImelda, 921, FACE_FIERCE)
        .say(ROLE_KEITH, 922, FACE_TROUBLED)
        .say(ROLE_ELWIN, 923, FACE_FIERCE)
        .battleStart();
}

// Event numbers overlap with the line numbers given to say. 901 is both Elwin's fall here and
// Aaron's first line in the opening, and the two have nothing to do with each other.
void outcomes(const Stage& stage) {
    // Seven events share kDefeat, so whichever comes first runs the same script.
    stage.event(901, falls(ROLE_ELWIN), kDefeat);
    stage.event(902, falls(ROLE_SHERRY), kDefeat);
    // Reyna, Imelda and Sonya are watched by role here though the opening moves them by key. Both
    // reach the same commander because armies sets the key and the role together.
    stage.event(903, falls(ROLE_REYNA), kDefeat);
    stage.event(904, falls(ROLE_IMELDA), kDefeat);
    stage.event(905, falls(ROLE_SONYA), kDefeat);
    // This trips as turn 41 begins, so turns 1 to 40 can be played out.
    stage.event(906, turnBegins(41), kDefeat);
    stage.event(909, falls(ROLE_RIANA), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(907, enemyGone(), kVictory);
    stage.script(kVictory)
        .victory()
        // Reyna and Sonya join Elwin. Imelda goes to resign first.
        .recruit(kReyna)
        .setTeam(kReyna, TEAM_ELWIN)
        .recruit(kSonya)
        .setTeam(kSonya, TEAM_ELWIN)
        // Elwin will fetch the bond, and Sherry the lawyer who wrote it.
        .playBgm(2)
        .say(ROLE_IMELDA, 924, FACE_FIERCE)
        .say(ROLE_ELWIN, 925, FACE_FIERCE)
        .say(ROLE_REYNA, 926)
        .say(ROLE_RIANA, 927)
        .say(ROLE_IMELDA, 928)
        .say(ROLE_ELWIN, 929)
        .say(ROLE_IMELDA, 934)
        .at(15)
        .say(ROLE_SHERRY, 930)
        .say(ROLE_IMELDA, 931)
        .at(18)
        .say(ROLE_ELWIN, 935, FACE_TROUBLED)
        .say(ROLE_IMELDA, 938, FACE_FIERCE)
        .say(ROLE_SHERRY, 940)
        .say(ROLE_IMELDA, 932)
        .say(ROLE_REYNA, 933)
        .at(29)
        .nextStage();
}

}  // namespace

// The three helpers fill one local Stage through a const reference and return nothing. armies goes
// first because it hands out the keys that the opening and the outcomes refer to.
void GameLogic::copyStageData9() {
    const Stage stage(9);
    armies(stage);
    turns(stage);
    outcomes(stage);
}
