// The peat-cutters' causeway. Riana explains the bond while the four run north for the river.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

constexpr Key kZolm{2};
constexpr Key kMorgan{4};
constexpr Key kAkitahn{5};
// Must stay the last of the run from 6 to 9, because the opening enters keys(6, 9) together. The
// eastern pack has the next number, outside that run, so that it can enter later with a howl of
// its own.
constexpr Key kWestWolves{9};
constexpr Key kEastWolves{10};

// The one way out for all four characters. The opening marks it and the four exit events test it,
// so they move together when this changes.
constexpr int kExit = 37;
constexpr int kBoots = 538;

// Scripts 0, 2 to 5 and 7 belong to the events below, so 1 and 6 are what the outcomes use.
constexpr ScriptId kDefeat{1};
constexpr ScriptId kVictory{6};

void armies(const Stage& stage) {
    // The men of Scott's father hold the rear.
    stage.ally(key(0), {.num = CLASS_LORD, .lv = 2, .gid = 536})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HASTATUS, 5);
    stage.ally(key(1), {.num = CLASS_LORD, .lv = 5, .gid = 540})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HASTATUS, 5);
    stage.ally(key(11), {.num = CLASS_LORD, .lv = 4, .gid = 563})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_BERSERKER, 5);

    // The pursuit.
    stage.enemy(kZolm, {.role = ROLE_ZOLM, .num = CLASS_CAPTAIN, .lv = 5, .gid = 688})
        .carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_TRIARII, 5);
    // No guards() here or on the other pursuers, so they keep the default OBJECTIVE_ASSAULT. The
    // river and woods groups further down all hold their starting tiles.
    stage.enemy(key(3), {.num = CLASS_SERGEANT, .lv = 1, .gid = 763})
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_SLING, 5);
    // One call to troops files one type, so a mixed band takes two calls: 2 phantoms and 3
    // wildfires make up the five that the other pursuers have.
    stage.enemy(kMorgan, {.role = ROLE_MORGAN, .num = CLASS_ARCH_MAGE, .lv = 3, .gid = 736})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_PHANTOM, 2)
        .troops(TROOP_WILDFIRE, 3);
    stage.enemy(key(12), {.num = CLASS_MAGICIAN, .lv = 9, .gid = 740})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_WILDFIRE, 5);

    // The river customs, and what lives in the woods beyond.
    stage.enemy(kAkitahn, {.role = ROLE_AKITAHN, .num = CLASS_SERPENT_RIDER, .lv = 9, .gid = 210})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(6), {.num = CLASS_SERPENT_RIDER, .lv = 1, .gid = 217})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(7), {.num = CLASS_SLIME_LORD, .lv = 1, .gid = 139}).guards().troops(TROOP_SLIME, 4);
    stage.enemy(key(8), {.num = CLASS_SLIME_LORD, .lv = 3, .gid = 62}).guards().troops(TROOP_SLIME, 4);
    stage.enemy(kWestWolves, {.num = CLASS_WEREWOLF, .lv = 3, .gid = 134}).guards().troops(TROOP_WOLFMAN, 4);
    stage.enemy(kEastWolves, {.num = CLASS_WEREWOLF, .lv = 1, .gid = 168}).guards().troops(TROOP_WOLFMAN, 4);
}

// Each at() starts a block with spare numbers before it. The steps from 20 must end below 40, and
// those from 40 below 99, or two steps would share a number. 99 is the last step that is played,
// so battleStart there leaves no room for anything after it.
void turns(const Stage& stage) {
    stage.opening()
        .playBgm(14)
        .enter({ROLE_ELWIN, ROLE_HEIN, ROLE_RIANA, ROLE_SCOTT})
        .enter({key(0), key(1)})
        .say(ROLE_RIANA, 201)
        .say(ROLE_ELWIN, 202)
        .say(ROLE_SCOTT, 203)
        .say(ROLE_RIANA, 204)
        .say(ROLE_RIANA, 205)
        .say(ROLE_SCOTT, 215)
        .enter(key(11))
        // Zolm closes in, and Akitahn's sneeze wakes the wolves.
        .at(20)
        .playBgm(8)
        .enter({kZolm, kMorgan, kAkitahn})
        .say(kMorgan, 206)
        .say(kZolm, 207)
        .say(kZolm, 208)
        .say(kAkitahn, 209)
        .enter(key(3))
        .enter(keys(6, 9))
        .playSound(kWolfHowl)
        .say(kWestWolves, 210)
        .enter(kEastWolves)
        .playSound(kWolfHowl)
        .say(kEastWolves, 210)
        .enter(key(12))
        .at(40)
        .say(ROLE_HEIN, 211, FACE_FIERCE)
        .markTile(kExit)
        .at(99)
        .battleStart();
}

void events(const Stage& stage) {
    // Akitahn guards tile 210, so the talk normally waits until Elwin comes within five tiles of
    // him.
    stage.event(201, meets(ROLE_ELWIN, ROLE_AKITAHN), script(0)).say(kAkitahn, 212).say(ROLE_ELWIN, 213);
    stage.event(211, reaches(ROLE_ELWIN, kBoots), script(7)).give(ROLE_ELWIN, ORNAMENT_PERSEUSS_BOOTS);

    // Each character needs an event and a script of its own, because an exit takes one commander
    // and its troops off the map. One script for all four would not know who had arrived.
    stage.exit(204, ROLE_ELWIN, kExit, script(2));
    stage.exit(205, ROLE_RIANA, kExit, script(3));
    stage.exit(206, ROLE_HEIN, kExit, script(4));
    stage.exit(207, ROLE_SCOTT, kExit, script(5));
}

// Only Elwin and Riana must survive. Hein and Scott may fall without losing the stage.
void outcomes(const Stage& stage) {
    stage.event(202, falls(ROLE_ELWIN), kDefeat);
    stage.event(203, falls(ROLE_RIANA), kDefeat);
    // Forty turns to get away. The turn count loses the stage even if some of the four have
    // already left.
    stage.event(208, turnBegins(41), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(209, enemyGone(), kVictory);
    // Wins once the last of the player's commanders has left. It also holds when the last one
    // falls, but if that is Elwin or Riana, event 202 or 203 has the lower id and the stage is
    // lost instead.
    stage.event(210, playerGone(), kVictory);
    // Victory is step 1 and the next stage step 9, with 2 to 8 free for anything said in between.
    stage.script(kVictory).victory().at(9).nextStage();
}

}  // namespace

void GameLogic::copyStageData2() {
    const Stage stage(2);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
