// The courtyards of the mint. Leon has added up his counterfoils, and the Emperor has him relieved.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Named characters also carry a .role, so they can be reached by key or by role. The opening uses
// both: Imelda enters as kImelda and changes sides as ROLE_IMELDA.
constexpr Key kBernhardt{1};
constexpr Key kRidel{2};
constexpr Key kMorgan{14};
constexpr Key kLeon{20};
constexpr Key kLaird{21};
constexpr Key kImelda{22};

constexpr ScriptId kDefeat{6};
constexpr ScriptId kVictory{7};

// The sides given here are only those at the start. By the time the battle begins, Ridel's three
// companies and Imelda have changed theirs, and the Emperor has gone.
void armies(const Stage& stage) {
    // The Emperor, who does not stay.
    stage.enemy(kBernhardt, {.role = ROLE_BERNHARDT, .num = CLASS_EMPEROR, .lv = 4, .gid = 41})
        .carries(WEAPON_ALHAZARD, ARMOR_GOTHIC_CORSELET, ORNAMENT_WEDJATS_EYE)
        .troops(TROOP_ROYAL_GUARD, 4);

    // Leon and those who stand by him.
    stage.ally(kLeon, {.role = ROLE_LEON, .num = CLASS_GENERAL_KNIGHT, .lv = 9, .gid = 176})
        .guards()
        .carries(WEAPON_BALROG_SPEAR, ARMOR_DRAGON_SCALE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    // Laird gets no guards(), unlike Leon. Nor does the stage depend on him: his fall ends
    // nothing, while Leon's is a defeat.
    stage.ally(kLaird, {.role = ROLE_LAIRD, .num = CLASS_MAGE_KNIGHT, .lv = 1, .gid = 284})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    stage.ally(kImelda, {.role = ROLE_IMELDA, .num = CLASS_ADMIRAL, .lv = 3, .gid = 851})
        .carries(ARMOR_ROBE, ORNAMENT_FREYJAS_WING)
        .troops(TROOP_LEGION_ARCHER, 6);

    // Ridel's companies, allies until the order is given.
    stage.ally(kRidel, {.role = ROLE_RIDEL, .num = CLASS_CAPTAIN_KNIGHT, .lv = 9, .gid = 419})
        .guards()
        .carries(WEAPON_BALROG_SPEAR, ARMOR_DRAGON_SCALE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    // Keys 3 and 4 are Ridel's men. They have to change sides one by one in the opening, since
    // changing Ridel's own side is a separate call for his key alone.
    stage.ally(key(3), {.num = CLASS_CENTURION, .lv = 5, .gid = 363})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_TRIARII, 5);
    stage.ally(key(4), {.num = CLASS_CENTURION, .lv = 6, .gid = 366})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_TRIARII, 5);

    // The guard of the mint.
    stage.enemy(key(5), {.num = CLASS_ARCH_MAGE, .lv = 8, .gid = 532})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_WILDFIRE, 5);
    stage.enemy(key(6), {.num = CLASS_UNDEAD_WARLOCK, .lv = 6, .gid = 98})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_PHANTOM, 5);
    stage.enemy(key(7), {.num = CLASS_CENTURION, .lv = 9, .gid = 168})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(8), {.num = CLASS_CENTURION, .lv = 8, .gid = 184})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(9), {.num = CLASS_PRIEST, .lv = 9, .gid = 84})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_NUN, 4);
    stage.enemy(key(10), {.num = CLASS_PRIEST, .lv = 8, .gid = 106})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_NUN, 4);
    stage.enemy(key(11), {.num = CLASS_CENTURION, .lv = 3, .gid = 603})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(12), {.num = CLASS_CENTURION, .lv = 4, .gid = 613})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(13), {.num = CLASS_UNDEAD_WARLOCK, .lv = 5, .gid = 522})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_PHANTOM, 5);
    // Morgan's key, 14, falls inside keys(5, 18), so he comes on with the nameless guards and
    // needs no enter() of his own.
    stage.enemy(kMorgan, {.role = ROLE_MORGAN, .num = CLASS_ARCH_MAGE, .lv = 10, .gid = 92})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_WILDFIRE, 5);
    stage.enemy(key(15), {.num = CLASS_PRIEST, .lv = 7, .gid = 572})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_NUN, 4);
    stage.enemy(key(16), {.num = CLASS_PRIEST, .lv = 6, .gid = 590})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_NUN, 4);
    stage.enemy(key(17), {.num = CLASS_SERGEANT_KNIGHT, .lv = 10, .gid = 440})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    stage.enemy(key(18), {.num = CLASS_SERGEANT_KNIGHT, .lv = 9, .gid = 452})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
}

void turns(const Stage& stage) {
    stage.opening()
        .playBgm(4)
        .enter({kLeon, kLaird, kRidel, key(3), key(4)})
        .at(21)
        .enter(kBernhardt)
        .say(ROLE_BERNHARDT, 1602, FACE_FIERCE)
        .say(ROLE_LEON, 1603, FACE_FIERCE)
        .say(ROLE_BERNHARDT, 1604)
        .say(ROLE_BERNHARDT, 1605)
        .say(ROLE_RIDEL, 1606)
        .say(ROLE_LEON, 1607, FACE_FIERCE)
        // Ridel takes his promotion.
        .at(30)
        .changeSide(kRidel, FACTION_ENEMY)
        .changeSide(key(3), FACTION_ENEMY)
        .changeSide(key(4), FACTION_ENEMY)
        .enter(keys(5, 18))
        .at(50)
        .enter(kImelda)
        .enter({ROLE_ELWIN, ROLE_HEIN, ROLE_RIANA, ROLE_REYNA, ROLE_ROHGA, ROLE_SONYA})
        .at(61)
        .say(ROLE_ROHGA, 1608)
        .say(ROLE_BERNHARDT, 1609)
        .say(ROLE_ELWIN, 1610, FACE_TROUBLED)
        .say(ROLE_ROHGA, 1611)
        // Imelda resigns.
        .say(ROLE_IMELDA, 1601, FACE_FIERCE)
        .at(70)
        .changeSide(ROLE_IMELDA, FACTION_PLAYER)
        .leave(ROLE_BERNHARDT)
        .at(99)
        .battleStart();
}

// Ridel, key 3 and key 4 are enemies by now, so enemyGone() asks for them as well as for the guard
// of keys 5 to 18. Without the three changeSide() calls the stage could be won with Ridel still
// standing.
void outcomes(const Stage& stage) {
    // Defeat comes as turn 21 begins, so the enemy must be gone within twenty full turns.
    stage.event(1605, turnBegins(21), kDefeat);
    stage.event(1606, falls(ROLE_ELWIN), kDefeat);
    // Leon fights as an ally, not under the player, yet he must live: the victory script recruits
    // him.
    stage.event(1607, falls(ROLE_LEON), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(1608, enemyGone(), kVictory);
    // recruit() comes before nextStage(), so Leon has joined before the story moves on. Laird is
    // not recruited here, and Imelda needs no such step because she took the player's side in the
    // opening.
    stage.script(kVictory).victory().recruit(ROLE_LEON).at(99).nextStage();
}

}  // namespace

void GameLogic::copyStageData16() {
    // The three functions share nothing but this Stage and the keys. A key used in turns() has to
    // match one declared in armies(), and the compiler cannot check that for plain numbers such as
    // key(3).
    const Stage stage(16);
    armies(stage);
    turns(stage);
    outcomes(stage);
}
