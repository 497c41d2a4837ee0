// The tea terraces. Kanio and three bearers run for the border with four boxes; the true yardstick is in one.

#include "data/stages/builder.h"
#include "logic/help.h"

namespace {

using namespace screenplay;

// The four bearers must hold keys 1 to 4, because events turns a random number from 1 to 4
// straight into a key. Give one of these numbers to an escort and the Rod could end up with him.
constexpr Key kKanio{1};
constexpr Key kSecondBearer{2};
constexpr Key kThirdBearer{3};
constexpr Key kFourthBearer{4};

// Each road is used twice, as the tile a bearer marches to and as the tile where his exit is
// registered. Sharing the constant keeps the two together.
constexpr int kWestRoad = 1444;
constexpr int kEastRoad = 1485;

constexpr ScriptId kDefeat{6};
constexpr ScriptId kVictory{7};

void armies(const Stage& stage) {
    // The bearers.
    stage.enemy(kKanio, {.role = ROLE_KANIO, .num = CLASS_BISHOP, .lv = 9, .gid = 1264})
        .marchesTo(kWestRoad)
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_CRUSADE, 3)
        .troops(TROOP_ABBE, 2);
    // Only Kanio has a role. The other three bearers are known by key alone, so their exits and
    // the draw for the Rod work with keys.
    stage.enemy(kSecondBearer, {.num = CLASS_BISHOP, .lv = 4, .gid = 196})
        .marchesTo(kWestRoad)
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_CRUSADE, 3)
        .troops(TROOP_ABBE, 2);
    stage.enemy(kThirdBearer, {.num = CLASS_PRIEST, .lv = 9, .gid = 1281})
        .marchesTo(kEastRoad)
        .carries(ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_MONK, 2)
        .troops(TROOP_NUN, 2);
    stage.enemy(kFourthBearer, {.num = CLASS_HOLY_KNIGHT, .lv = 2, .gid = 237})
        .marchesTo(kEastRoad)
        .carries(ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE_KNIGHT, 5);

    // Their escort.
    stage.enemy(key(5), {.num = CLASS_PRIEST, .lv = 10, .gid = 641})
        .guards(452)
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_ABBE, 4);
    // Given a tile, guards names a post away from the start: this bishop is placed on 655 and
    // guards 461.
    stage.enemy(key(6), {.num = CLASS_BISHOP, .lv = 7, .gid = 655})
        .guards(461)
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_ABBE, 5);
    stage.enemy(key(7), {.num = CLASS_HOLY_KNIGHT, .lv = 3, .gid = 695})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE, 5);
    stage.enemy(key(8), {.num = CLASS_HOLY_KNIGHT, .lv = 1, .gid = 698})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_CRUSADE_KNIGHT, 5);
    stage.enemy(key(9), {.num = CLASS_PRIEST, .lv = 7, .gid = 741}).guards().troops(TROOP_MONK, 4);
    stage.enemy(key(10), {.num = CLASS_PRIEST, .lv = 8, .gid = 748}).guards().troops(TROOP_NUN, 4);
}

// All ten enemies come on in the opening through keys(1, 10), and no later turn adds more.
void turns(const Stage& stage) {
    stage.opening()
        .playBgm(11)
        .at(22)
        .enter(keys(1, 10))
        .enter(ROLE_RIANA)
        .at(41)
        .say(ROLE_RIANA, 1001, FACE_FIERCE)
        .say(kKanio, 1002)
        .at(99)
        .battleStart();
}

// The draw is made while the stage is being set up, so it stays fixed for the whole battle. A draw
// of 3, for example, makes the event watch the third bearer, and Riana gets the Rod when he falls.
// No other event here gives it, whichever bearer is beaten.
void events(const Stage& stage) {
    // Which box holds the Rod is drawn anew each time.
    stage.event(1005, falls(key(Help::getRand(1, 4))), script(5))
        .give(ROLE_RIANA, WEAPON_IKREUZ_ROD)
        .say(ROLE_RIANA, 1003);

    // Each exit pairs a bearer with the same road that armies told him to march to. If the two
    // differed, he would reach his goal without setting off the exit.
    stage.exit(1011, kKanio, kWestRoad, script(11));
    stage.exit(1022, kSecondBearer, kWestRoad, script(22));
    stage.exit(1033, kThirdBearer, kEastRoad, script(33));
    stage.exit(1044, kFourthBearer, kEastRoad, script(44));
}

void outcomes(const Stage& stage) {
    stage.event(1006, falls(ROLE_ELWIN), kDefeat);
    stage.event(1007, falls(ROLE_RIANA), kDefeat);
    // The limit falls at the start of turn 41, after forty turns.
    stage.event(1008, turnBegins(41), kDefeat);
    stage.script(kDefeat).defeat();

    // The scripts for the Rod and the exits use 5, 11, 22, 33 and 44, which leaves 6 and 7 free
    // for defeat and victory.
    stage.event(1009, enemyGone(), kVictory);
    stage.script(kVictory)
        .victory()
        .say(ROLE_HEIN, 1004)
        .say(ROLE_ELWIN, 1005)
        .say(ROLE_REYNA, 1006)
        .at(29)
        .nextStage();
}

}  // namespace

// events has to run on each setup for the Rod to be drawn again, since the random number is taken
// inside it and kept nowhere else.
void GameLogic::copyStageData10() {
    const Stage stage(10);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
