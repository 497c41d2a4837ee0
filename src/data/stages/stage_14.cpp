// The ice-house quay. The last barge for the capital leaves in fifteen turns.

#include <array>

#include "data/stages/builder.h"
#include "logic/help.h"

namespace {

using namespace screenplay;

// One tile serves the heroes' exits, the mark shown in the opening and the post the krakens guard.
// Moving it moves the blockade too.
constexpr int kExit = 470;

// 6 and 7 lie in the middle of the ids used by the exits, which is why Elwin's exit takes script 8
// after 1 to 5.
constexpr ScriptId kDefeat{6};
constexpr ScriptId kVictory{7};

// The element type and the count of three are deduced from the list. anyRoadIn reads the size from
// the array, so a road can be added here without touching the draw.
constexpr std::array kRoadsIn{66, 722, 1457};

// The remainder keeps the index between 0 and 2. A draw of 65 leaves 2 and gives tile 1457; 64
// leaves 1 and gives 722.
int anyRoadIn() {
    return kRoadsIn[Help::getRand100() % kRoadsIn.size()];
}

// The guard, the sea wave and the riders from behind are all set up at once, and the turn field
// marks those who come later. The roads for the riders are drawn here, long before turn 7.
void armies(const Stage& stage) {
    // The guard on the quay.
    stage.enemy(key(1), {.num = CLASS_CAPTAIN, .lv = 3, .gid = 661})
        .guards()
        .carries(ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(2), {.num = CLASS_SERGEANT, .lv = 10, .gid = 854})
        .guards()
        .carries(ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(3), {.num = CLASS_SERGEANT, .lv = 8, .gid = 1045})
        .guards()
        .carries(ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(4), {.num = CLASS_HOLY_KNIGHT, .lv = 9, .gid = 752})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE_KNIGHT, 5);
    stage.enemy(key(6), {.num = CLASS_CAPTAIN, .lv = 2, .gid = 944})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_HOPLITE, 5);
    stage.enemy(key(7), {.num = CLASS_CENTURION, .lv = 2, .gid = 1188})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_GLADIATOR, 5);
    stage.enemy(key(9), {.num = CLASS_BISHOP, .lv = 9, .gid = 664})
        .guards()
        .carries(WEAPON_WAND)
        .troops(TROOP_CRUSADE, 3)
        .troops(TROOP_NUN, 2);

    // From the sea, on turn 5. The krakens block the gangway.
    stage.enemy(key(10), {.num = CLASS_SCYLLA, .lv = 7, .turn = 5, .gid = 369}).troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(11), {.num = CLASS_LILITH, .lv = 7, .turn = 5, .gid = 1474})
        .carries(WEAPON_WAND)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    // Both krakens are given the exit tile as their post instead of their own, so they come in
    // from 189 and 959 and close on 470.
    stage.enemy(key(12), {.num = CLASS_KRAKEN, .lv = 5, .turn = 5, .gid = 189}).guards(kExit).troops(TROOP_THEROS, 5);
    stage.enemy(key(13), {.num = CLASS_KRAKEN, .lv = 6, .turn = 5, .gid = 959}).guards(kExit).troops(TROOP_THEROS, 5);

    // From behind, on turn 7.
    stage.enemy(key(5), {.num = CLASS_DRAGON_RIDER, .lv = 9, .turn = 7, .gid = anyRoadIn()})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 6);
    // The second rider draws his own road, so the two may come by one road or by two.
    stage.enemy(key(8), {.num = CLASS_CAPTAIN_KNIGHT, .lv = 1, .turn = 7, .gid = anyRoadIn()})
        .carries(WEAPON_GREAT_SWORD, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
}

// Keys 5 and 8 belong to the riders of turn 7, so the opening skips them and brings on 1 to 4,
// then 6 and 7, then 9.
void turns(const Stage& stage) {
    stage.opening()
        .playBgm(21)
        .enter(keys(1, 4))
        .at(7)
        .enter({key(6), key(7)})
        .at(10)
        .enter(key(9))
        // No commander has this key: the step is only a pause.
        .enter(key(99))
        .at(22)
        .enter({ROLE_ELWIN, ROLE_ROHGA, ROLE_HEIN, ROLE_SONYA})
        .at(30)
        .say(ROLE_ELWIN, 1401, FACE_FIERCE)
        .say(ROLE_ROHGA, 1402)
        .say(ROLE_HEIN, 1403, FACE_FIERCE)
        .say(ROLE_SONYA, 1404)
        .at(56)
        .markTile(kExit)
        .at(99)
        .battleStart();

    // The range covers all four of the sea wave, and turn 5 agrees with the turn each was given in
    // armies. The same goes for the two riders below on turn 7.
    stage.turn(5).at(2).enter(keys(10, 13));

    stage.turn(7).enter({key(5), key(8)});
}

// An exit belongs to one commander, so each of the six heroes has one here, all on the same tile
// but with separate scripts.
void events(const Stage& stage) {
    stage.exit(1410, ROLE_SONYA, kExit, script(5));
    stage.exit(1411, ROLE_ROHGA, kExit, script(4));
    stage.exit(1412, ROLE_REYNA, kExit, script(3));
    stage.exit(1413, ROLE_RIANA, kExit, script(2));
    stage.exit(1414, ROLE_HEIN, kExit, script(1));
    stage.exit(1415, ROLE_ELWIN, kExit, script(8));
}

void outcomes(const Stage& stage) {
    // Turns 1 to 15 can be used in full, as the event waits for turn 16 to begin.
    stage.event(1405, turnBegins(16), kDefeat);
    stage.event(1406, falls(ROLE_ELWIN), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(1407, enemyGone(), kVictory);
    // With exits on the quay, a player side with no one left on the map can mean that all have
    // boarded, so it wins. Elwin's fall is caught by its own event above.
    stage.event(1408, playerGone(), kVictory);
    stage.script(kVictory).victory().at(29).nextStage();
}

}  // namespace

// events is needed as well as outcomes: without the exits the heroes could not leave by the quay,
// and only beating the enemy would be left as a planned way to win.
void GameLogic::copyStageData14() {
    const Stage stage(14);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
