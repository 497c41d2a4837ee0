// The wool fair. The party is scattered among the stalls when Zolm comes to count the sheep.

#include "data/stages/builder.h"
#include "logic/help.h"

namespace {

using namespace screenplay;

// Vargas has key 1 but does not come on first. Keys here say nothing about the order of arrival,
// which is set by the enter steps in turns.
constexpr Key kVargas{1};
constexpr Key kZolm{2};
constexpr Key kBaldo{3};
constexpr Key kWestShepherd{20};
constexpr Key kEastShepherd{21};

constexpr ScriptId kDefeat{1};
constexpr ScriptId kVictory{2};

// These are the two pairs of tiles that eitherSide chooses from: the lanes for the sergeants of
// turn 4, the corners for the hawk knights of turn 5.
constexpr int kWestLane = 1322;
constexpr int kEastLane = 1359;
constexpr int kWestCorner = 1483;
constexpr int kEastCorner = 1518;

// A draw of 0 gives the west tile and 1 the east one. For the lanes that means 1322 or 1359. Each
// call draws afresh, so two commanders who use the same pair may come from the same side or from
// both.
int eitherSide(int west, int east) {
    return Help::getRand(0, 1) == 0 ? west : east;
}

// The random tiles are drawn while this runs, so the side of each late arrival is settled before
// the first turn, not when he appears.
void armies(const Stage& stage) {
    // The shepherds keep to their yards.
    stage.ally(kWestShepherd, {.num = CLASS_CIVILIAN, .lv = 10, .gid = 1456})
        .marchesTo(1456)
        .carries(ORNAMENT_BUCKLER)
        .troops(TROOP_CIVILIAN, 4);
    // The march target is the tile she starts on, 1469, so the order gives her nowhere to go. The
    // other shepherd is held the same way on 1456. Both must live, which makes staying put matter.
    stage.ally(kEastShepherd, {.num = CLASS_CIVILIAN, .lv = 9, .gid = 1469})
        .marchesTo(1469)
        .carries(ARMOR_CHAIN_MAIL)
        .troops(TROOP_CIVILIAN, 4);

    // The raid.
    stage.enemy(kZolm, {.role = ROLE_ZOLM, .num = CLASS_CAPTAIN, .lv = 8, .gid = 100})
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_GLADIATOR, 3)
        .troops(TROOP_LEGION_ARCHER, 2);
    stage.enemy(kBaldo, {.role = ROLE_BALDO, .num = CLASS_CENTURION, .lv = 1, .gid = 106})
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_LEGION_ARCHER, 5);
    stage.enemy(key(4), {.num = CLASS_THUG, .lv = 9, .gid = 113})
        .carries(WEAPON_GREAT_SWORD)
        .troops(TROOP_GLADIATOR, 5);
    stage.enemy(key(7), {.num = CLASS_SERGEANT, .lv = 8, .gid = 482})
        .carries(WEAPON_LONG_BOW)
        .troops(TROOP_LEGION_ARCHER, 5);
    stage.enemy(key(8), {.num = CLASS_SERGEANT, .lv = 8, .gid = 602})
        .carries(WEAPON_GREAT_SWORD)
        .troops(TROOP_HETAIROI_FOOT, 5);
    stage.enemy(key(11), {.num = CLASS_CAPTAIN_KNIGHT, .lv = 1, .gid = 119})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    stage.enemy(key(12), {.num = CLASS_SERGEANT_KNIGHT, .lv = 9, .gid = 87})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HETAIROI_HORSE, 5);

    // Vargas, late, on turn 3.
    stage.enemy(kVargas, {.role = ROLE_VARGAS, .num = CLASS_GENERAL, .lv = 6, .turn = 5, .gid = 103})
        .carries(WEAPON_DEVIL_AXE, ARMOR_MIRAGE_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_GLADIATOR, 4)
        .troops(TROOP_LEGION_ARCHER, 2);

    // By the back lanes, on turns 4 and 5.
    stage.enemy(key(5), {.num = CLASS_SERGEANT, .lv = 10, .turn = 4, .gid = eitherSide(kWestLane, kEastLane)})
        .carries(WEAPON_LONG_BOW)
        .troops(TROOP_SLING, 5);
    // This is a second draw, independent of the one for key 5.
    stage.enemy(key(6), {.num = CLASS_SERGEANT, .lv = 9, .turn = 4, .gid = eitherSide(kWestLane, kEastLane)})
        .carries(WEAPON_LONG_BOW)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(9), {.num = CLASS_HAWK_KNIGHT, .lv = 10, .turn = 5, .gid = eitherSide(kWestCorner, kEastCorner)})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(10), {.num = CLASS_HAWK_KNIGHT, .lv = 9, .turn = 5, .gid = eitherSide(kWestCorner, kEastCorner)})
        .carries(WEAPON_LANCE, ORNAMENT_PAVISE)
        .troops(TROOP_GRIPEN, 5);
}

// The opening lists its raiders one by one instead of using a range, because 5, 6, 9 and 10 lie
// among them and must wait for their own turns.
void turns(const Stage& stage) {
    stage.opening()
        .playBgm(14)
        .enter({kWestShepherd, kEastShepherd})
        .enter({ROLE_REYNA, ROLE_RIANA})
        .say(ROLE_REYNA, 1204, FACE_GLAD)
        .say(ROLE_RIANA, 1205)
        .say(ROLE_RIANA, 1201)
        .say(kEastShepherd, 1202)
        .playBgm(6)
        .enter({kZolm, kBaldo, key(4)})
        .at(16)
        .enter({key(7), key(8), key(11), key(12)})
        .say(kZolm, 1203)
        .at(99)
        .battleStart();

    stage.turn(3).enter(kVargas);

    // Turn 4 agrees with the turn these two were given in armies, and the same holds for 9 and 10
    // on turn 5. Move one and the other has to move with it.
    stage.turn(4).at(14).enter({key(5), key(6)});

    stage.turn(5).at(18).enter({key(9), key(10)});
}

// There is no turn limit that loses the stage. Time works for the player here, and the dangers are
// Elwin's fall or that of either shepherd.
void outcomes(const Stage& stage) {
    stage.event(1201, falls(ROLE_ELWIN), kDefeat);
    stage.event(1202, falls(kEastShepherd), kDefeat);
    stage.event(1203, falls(kWestShepherd), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(1204, enemyGone(), kVictory);
    // The fair closes.
    stage.event(1205, turnBegins(20), kVictory);
    // Both victory events run this script, so the gold bonus is paid whether the raid was beaten
    // or outlasted.
    stage.script(kVictory).victory().say(kEastShepherd, 9999).goldBonus().at(99).nextStage();
}

}  // namespace

// Setting up the stage again draws the four side tiles again, since armies makes the draws each
// time it runs.
void GameLogic::copyStageData12() {
    const Stage stage(12);
    armies(stage);
    turns(stage);
    outcomes(stage);
}
