// The great archive. The Emperor has the bond in his coat, and Eggbert means to burn the building.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Keys 1 to 19 form one unbroken run. Bernhardt has the last number although he is set up first,
// and keys(1, 19) in turns() covers the whole roster.
constexpr Key kEggbert{1};
constexpr Key kGinam{2};
constexpr Key kKanio{3};
constexpr Key kMorgan{4};
constexpr Key kBernhardt{19};

constexpr ScriptId kDefeat{1};
constexpr ScriptId kVictory{2};

// All nineteen armies are enemies, all call guards() without a number, and none has a .turn, so
// this battle has no reinforcements.
void armies(const Stage& stage) {
    // The Emperor and the last of his court.
    stage.enemy(kBernhardt, {.role = ROLE_BERNHARDT, .num = CLASS_EMPEROR, .lv = 10, .gid = 264})
        .guards()
        .carries(WEAPON_ALHAZARD, ARMOR_MIRAGE_ROBE, ORNAMENT_ODINS_SHIELD)
        .troops(TROOP_ROYAL_GUARD, 6);
    stage.enemy(kEggbert, {.role = ROLE_EGGBERT, .num = CLASS_DARK_BISHOP, .lv = 10, .gid = 140})
        .guards()
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_BLUE_WALKER, 5);
    stage.enemy(kGinam, {.role = ROLE_GINAM, .num = CLASS_UNDEAD_WARLOCK, .lv = 10, .gid = 552})
        .guards()
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_AHRIMAN, 5);
    stage.enemy(kKanio, {.role = ROLE_KANIO, .num = CLASS_BISHOP, .lv = 10, .gid = 421})
        .guards()
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_ABBE, 5);
    stage.enemy(kMorgan, {.role = ROLE_MORGAN, .num = CLASS_ARCH_MAGE, .lv = 10, .gid = 534})
        .guards()
        .carries(WEAPON_WAND, ARMOR_GOTHIC_CORSELET, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_PHANTOM, 5);

    // The guards of the three aisles.
    stage.enemy(key(5), {.num = CLASS_WITCH, .lv = 10, .gid = 645})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_WILDFIRE, 5);
    // Keys 6 to 8 share the classes of Ginam, Kanio and Morgan, one level lower at 9 and with a
    // Pavise in place of the orb.
    stage.enemy(key(6), {.num = CLASS_UNDEAD_WARLOCK, .lv = 9, .gid = 627})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_AHRIMAN, 5);
    stage.enemy(key(7), {.num = CLASS_BISHOP, .lv = 9, .gid = 417})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_NUN, 5);
    stage.enemy(key(8), {.num = CLASS_ARCH_MAGE, .lv = 9, .gid = 166})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_PHANTOM, 5);
    // From here the keys come in pairs of one class, from 9 and 10 up to 17 and 18. The first four
    // pairs go from level 10 to 9; in the last pair both are 10.
    stage.enemy(key(9), {.num = CLASS_HOLY_KNIGHT, .lv = 10, .gid = 414})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE_KNIGHT, 5);
    stage.enemy(key(10), {.num = CLASS_HOLY_KNIGHT, .lv = 9, .gid = 424})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE, 5);
    stage.enemy(key(11), {.num = CLASS_UNDEAD_WARRIOR, .lv = 10, .gid = 543})
        .guards()
        .carries(WEAPON_ARBALEST, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(12), {.num = CLASS_UNDEAD_WARRIOR, .lv = 9, .gid = 636})
        .guards()
        .carries(WEAPON_ARBALEST, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(13), {.num = CLASS_MINOTAUR, .lv = 10, .gid = 570})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SKULL_DRAGON, 5);
    stage.enemy(key(14), {.num = CLASS_MINOTAUR, .lv = 9, .gid = 579})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SKULL_DRAGON, 5);
    // carries() takes whatever items there are, so the giants list armor and an ornament without a
    // weapon. Keys 17 and 18 leave the call out altogether.
    stage.enemy(key(15), {.num = CLASS_IRON_GIANT, .lv = 10, .gid = 163})
        .guards()
        .carries(ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_STONE_GIANT, 5);
    stage.enemy(key(16), {.num = CLASS_IRON_GIANT, .lv = 9, .gid = 179})
        .guards()
        .carries(ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_STONE_GIANT, 5);
    stage.enemy(key(17), {.num = CLASS_CERBERUS, .lv = 10, .gid = 561}).guards().troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(18), {.num = CLASS_CERBERUS, .lv = 10, .gid = 587}).guards().troops(TROOP_FELHUNTER, 5);
}

void turns(const Stage& stage) {
    stage.opening()
        .playBgm(16)
        .enter(keys(1, 19))
        .say(ROLE_BERNHARDT, 2405)
        .say(ROLE_GINAM, 2406)
        .say(ROLE_MORGAN, 2407)
        .say(ROLE_EGGBERT, 2408)
        // Jessica remembers the day the bond was signed.
        .at(30)
        .playBgm(29)
        .enter({ROLE_JESSICA, ROLE_ROLAN})
        .say(ROLE_JESSICA, 2401)
        .say(ROLE_ROLAN, 2402)
        // Riana asks about returns.
        .playBgm(14)
        .enter({ROLE_RIANA, ROLE_ELWIN})
        .say(ROLE_RIANA, 2403)
        .say(ROLE_ELWIN, 2404, FACE_TROUBLED)
        .at(99)
        .battleStart();
}

void outcomes(const Stage& stage) {
    // The limit strikes as turn 16 begins, which leaves fifteen full turns.
    stage.event(2401, turnBegins(16), kDefeat);
    // Elwin's fall has the stage number followed by 10, as in stages 23 and 25; stage 22 uses 2201
    // for it.
    stage.event(2410, falls(ROLE_ELWIN), kDefeat);
    stage.script(kDefeat).defeat();

    // The fall of the Emperor has no event of its own. The battle is won when the whole enemy side
    // is gone, so he may fall early and the fight goes on.
    stage.event(2402, enemyGone(), kVictory);
    stage.script(kVictory).victory().at(29).nextStage();
}

}  // namespace

// The armies come first, then the opening that calls them in by key, then the events that end the
// battle.
void GameLogic::copyStageData24() {
    const Stage stage(24);
    armies(stage);
    turns(stage);
    outcomes(stage);
}
