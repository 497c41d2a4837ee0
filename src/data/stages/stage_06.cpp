// The windmill downs. Kramer's wings toll the air; Rohga, unpaid, holds the road until he gets his post.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// The numbering carries meaning: 0 to 5 are the wings, 6 is Rohga and 7 to 9 are the rest of the
// foot. The order on turn 3 takes keys(0, 5) and keys(7, 9) and so steps round him. Renumbering
// anyone would change who attacks.
constexpr Key kSehgal{0};
constexpr Key kRohga{6};
constexpr Key kKramer{10};
constexpr Key kVolga{11};

constexpr int kExit = 950;
constexpr int kNecklace = 911;
// No one marches here at the start. It becomes Rohga's target once Elwin has spoken to him.
constexpr int kSouthRoad = 856;

constexpr ScriptId kVictory{0};
// The numbers below 7 are used by victory and the six exits; 8 is the talk with Rohga and 10 the
// necklace.
constexpr ScriptId kDefeat{7};

// The six wings start under guards(), which holds them until the assault order of turn 3. A wing
// added outside keys 0 to 5 would not get that order.
void armies(const Stage& stage) {
    // The wings on the crags.
    stage.enemy(kSehgal, {.role = ROLE_SEHGAL, .num = CLASS_DRAGON_RIDER, .lv = 1, .gid = 223})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 6);
    stage.enemy(key(1), {.num = CLASS_HAWK_KNIGHT, .lv = 8, .gid = 219})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(2), {.num = CLASS_HAWK_KNIGHT, .lv = 7, .gid = 215})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(3), {.num = CLASS_HAWK_KNIGHT, .lv = 6, .gid = 655})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(4), {.num = CLASS_HAWK_KNIGHT, .lv = 5, .gid = 651})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(5), {.num = CLASS_HAWK_KNIGHT, .lv = 4, .gid = 647})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);

    // The foot on the road.
    stage.enemy(kRohga, {.role = ROLE_ROHGA, .num = CLASS_CENTURION, .lv = 1, .gid = 424})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_TRIARII, 3)
        .troops(TROOP_LEGION_ARCHER, 2);
    // Guards like Rohga beside him, but falls within keys(7, 9) and so is released on turn 3.
    stage.enemy(key(7), {.num = CLASS_SERGEANT, .lv = 9, .gid = 418})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL)
        .troops(TROOP_LEGION_ARCHER, 5);
    stage.enemy(key(8), {.num = CLASS_SERGEANT, .lv = 8, .gid = 414})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_RORARII, 5);
    // The target equals the starting tile, 758, where its neighbours use guards(). The order of
    // turn 3 reaches this one too.
    stage.enemy(key(9), {.num = CLASS_CONJURATOR, .lv = 9, .gid = 758, .target = 758})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_WILDFIRE, 4);
    // Entered by a call of its own in the opening, and in neither range on turn 3. It has no guard
    // order to be released from.
    stage.enemy(key(16), {.num = CLASS_MAGICIAN, .lv = 3, .gid = 135})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_PHANTOM, 4);

    // The Tollmaster himself, on turn 7.
    stage.enemy(kKramer, {.role = ROLE_KRAMER, .num = CLASS_DRAGON_KNIGHT, .lv = 5, .turn = 10, .gid = 99})
        .carries(WEAPON_BALROG_SPEAR, ARMOR_GOTHIC_CORSELET, ORNAMENT_ODINS_SHIELD)
        .troops(TROOP_RED_FAFNIR, 3)
        .troops(TROOP_WYVERN, 3);
    stage.enemy(kVolga, {.role = ROLE_VOLGA, .num = CLASS_DRAGON_RIDER, .lv = 5, .turn = 10, .gid = 102})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 6);
}

void turns(const Stage& stage) {
    // The enemy is on the map from the start, wings first and then the foot, and Keith appears
    // only at step 19. The descending ranges bring in the highest key first, so Sehgal and Rohga,
    // who speak next, come last in their groups.
    stage.opening()
        .playBgm(21)
        .enter(keys(5, 0))
        .enter(keys(9, 6))
        .enter(key(16))
        .say(kSehgal, 601)
        .say(kRohga, 602)
        .at(19)
        .playBgm(7)
        .enter(ROLE_KEITH)
        .say(ROLE_KEITH, 603)
        .markTile(kExit)
        .battleStart();

    // Sehgal's break is over. Only Rohga stays where he is.
    stage.turn(3).setOrder(keys(0, 5), OBJECTIVE_ASSAULT).setOrder(keys(7, 9), OBJECTIVE_ASSAULT);

    // Volga speaks first, then Kramer; both must have been entered before their lines.
    stage.turn(7).playBgm(21).enter({kKramer, kVolga}).say(kVolga, 606).say(kKramer, 607);
}

// Rohga is addressed by role throughout his event. Both his original and his present side are
// changed, and only then is he sent off to tile 856.
void events(const Stage& stage) {
    // Elwin delivers the Treasury's letter. Step 0 is never played; the change of side does its work.
    stage.event(612, meets(ROLE_ELWIN, ROLE_ROHGA), script(8))
        .at(0)
        .setOriginalSide(ROLE_ROHGA, FACTION_ALLY)
        .changeSide(ROLE_ROHGA, FACTION_ALLY)
        .say(ROLE_ELWIN, 604)
        .say(ROLE_ROHGA, 605)
        .setTarget(ROLE_ROHGA, kSouthRoad);
    stage.event(620, reaches(ROLE_ELWIN, kNecklace), script(10)).give(ROLE_ELWIN, ORNAMENT_NECKLACE_OF_HARMONIA);

    // The pairs run from 603 with script 1 to 608 with script 6, all on the same tile.
    stage.exit(603, ROLE_ELWIN, kExit, script(1));
    stage.exit(604, ROLE_HEIN, kExit, script(2));
    stage.exit(605, ROLE_RIANA, kExit, script(3));
    stage.exit(606, ROLE_SCOTT, kExit, script(4));
    stage.exit(607, ROLE_SHERRY, kExit, script(5));
    stage.exit(608, ROLE_KEITH, kExit, script(6));
}

void outcomes(const Stage& stage) {
    stage.event(609, falls(ROLE_ELWIN), kDefeat);
    stage.event(610, falls(ROLE_SHERRY), kDefeat);
    // Turn 20 is the last that can be played out.
    stage.event(611, turnBegins(21), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(601, enemyGone(), kVictory);
    // The party may also win by leaving. Elwin and Sherry cannot fall on the way, since events 609
    // and 610 turn that into defeat.
    stage.event(602, playerGone(), kVictory);
    // Both kinds of victory play this one script, and it has no test for event 612. Rohga is
    // therefore recruited even if Elwin never spoke to him.
    stage.script(kVictory).victory().recruit(ROLE_ROHGA).at(9).nextStage();
}

}  // namespace

// The stage number is passed once, here; the four steps get it only through the handle.
void GameLogic::copyStageData6() {
    const Stage stage(6);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
