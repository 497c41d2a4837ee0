// The great sundial. Whoever reaches its pointer first decides when it is noon.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Keys 1 and 2 are the Emperor and Vargas, who come later. The captains have 3 to 14, so that
// keys(3, 14) can bring them on without those two.
constexpr Key kBernhardt{1};
constexpr Key kVargas{2};
constexpr Key kBaldo{3};
constexpr Key kZolm{4};
constexpr Key kUki{5};
constexpr Key kAkitahn{6};
constexpr Key kEsto{7};
constexpr Key kOsto{8};
constexpr Key kKramer{10};
constexpr Key kSehgal{11};
constexpr Key kVolga{12};

// Both sides race for this one tile. It is the Emperor's post, the tile marked for the player, and
// the goal in both the victory and the defeat event.
constexpr int kDial = 209;
constexpr int kJewel = 774;

// The numbers differ from stage to stage: defeat is 3 here and 6 in stage 20. Scripts 2 and 4 are
// taken by the events below.
constexpr ScriptId kVictory{1};
constexpr ScriptId kDefeat{3};

void armies(const Stage& stage) {
    // The Emperor's captains ring the dial.
    stage.enemy(kBaldo, {.role = ROLE_BALDO, .num = CLASS_CENTURION, .lv = 2, .gid = 333})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(kZolm, {.role = ROLE_ZOLM, .num = CLASS_CAPTAIN, .lv = 10, .gid = 341})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    // Uki, Akitahn, Sehgal and Volga have no guards(), unlike the other captains around the dial.
    stage.enemy(kUki, {.role = ROLE_UKI, .num = CLASS_SERPENT_KNIGHT, .lv = 10, .gid = 589})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(kAkitahn, {.role = ROLE_AKITAHN, .num = CLASS_SERPENT_KNIGHT, .lv = 9, .gid = 683})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(kEsto, {.role = ROLE_ESTO, .num = CLASS_LILITH, .lv = 10, .gid = 218})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    stage.enemy(kOsto, {.role = ROLE_OSTO, .num = CLASS_SCYLLA, .lv = 10, .gid = 472})
        .guards()
        .carries(ARMOR_ROBE)
        .troops(TROOP_THEROS, 5);
    stage.enemy(key(9), {.num = CLASS_WITCH, .lv = 10, .gid = 245})
        .guards()
        .carries(WEAPON_WAND, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_AHRIMAN, 5);
    stage.enemy(kKramer, {.role = ROLE_KRAMER, .num = CLASS_DRAGON_KNIGHT, .lv = 10, .gid = 709})
        .guards()
        .carries(WEAPON_DRAGON_SLAYER, ARMOR_GOTHIC_CORSELET, ORNAMENT_ODINS_SHIELD)
        .troops(TROOP_WYVERN, 6);
    stage.enemy(kSehgal, {.role = ROLE_SEHGAL, .num = CLASS_DRAGON_RIDER, .lv = 9, .gid = 468})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 5);
    stage.enemy(kVolga, {.role = ROLE_VOLGA, .num = CLASS_DRAGON_RIDER, .lv = 10, .gid = 254})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 5);
    stage.enemy(key(13), {.num = CLASS_CAPTAIN, .lv = 9, .gid = 837})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(14), {.num = CLASS_CAPTAIN, .lv = 8, .gid = 236})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_SLING, 5);

    // The Emperor himself, on turn 2.
    stage.enemy(kBernhardt, {.role = ROLE_BERNHARDT, .num = CLASS_EMPEROR, .lv = 10, .turn = 3, .gid = 962})
        .guards(kDial)
        .carries(WEAPON_ALHAZARD, ARMOR_MIRAGE_ROBE, ORNAMENT_PERSEUSS_BOOTS)
        .troops(TROOP_ROYAL_GUARD, 6);
    stage.enemy(kVargas, {.role = ROLE_VARGAS, .num = CLASS_GENERAL, .lv = 10, .turn = 3, .gid = 965})
        .carries(WEAPON_ARBALEST, ARMOR_MIRAGE_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_LEGION_ARCHER, 6);
}

void turns(const Stage& stage) {
    // The captains are on the map before Zolm and Baldo speak, and Sherry and Jessica come on only
    // after those two have spoken. The dial is marked last, once the player has seen who stands
    // around it.
    stage.opening()
        .playBgm(17)
        .at(3)
        .enter(keys(3, 14))
        .at(20)
        .say(ROLE_ZOLM, 2101)
        .say(ROLE_BALDO, 2102)
        .enter({ROLE_SHERRY, ROLE_JESSICA})
        .say(ROLE_SHERRY, 2103, FACE_TROUBLED)
        .say(ROLE_JESSICA, 2104, FACE_TROUBLED)
        .markTile(kDial)
        .at(99)
        .battleStart();

    // The Emperor is absent from the opening, so the player has the first turn before the race
    // begins.
    stage.turn(2).playBgm(24).enter({kBernhardt, kVargas});
}

void events(const Stage& stage) {
    // The jewel is a detour. Nothing else in the stage depends on it, and only Sherry can set it
    // off.
    stage.event(2104, reaches(ROLE_SHERRY, kJewel), script(4)).give(ROLE_SHERRY, ORNAMENT_AURORA);
    // Their meeting brings two lines of talk and nothing more. It changes no side and ends
    // nothing.
    stage.event(2111, meets(ROLE_SHERRY, ROLE_BERNHARDT), script(2))
        .say(ROLE_SHERRY, 2105, FACE_FIERCE)
        .say(ROLE_BERNHARDT, 2106);
}

void outcomes(const Stage& stage) {
    stage.event(2103, falls(ROLE_SHERRY), kDefeat);
    // There is no turn limit. The Emperor's own march is the clock, and stopping him or getting
    // Sherry to the dial first are the ways to beat it.
    stage.event(2105, reaches(ROLE_BERNHARDT, kDial), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(2101, enemyGone(), kVictory);
    // Sherry can win with every captain still standing. Another of the party reaching the dial
    // does not count.
    stage.event(2102, reaches(ROLE_SHERRY, kDial), kVictory);
    // Both ways of winning run this script, so Sherry gets the sword even if she has beaten
    // everyone and never touched the dial. It is given before nextStage(), while this stage is
    // still running.
    stage.script(kVictory)
        .victory()
        // The pointer is a sword.
        .give(ROLE_SHERRY, WEAPON_GRAMR)
        .at(29)
        .nextStage();
}

}  // namespace

void GameLogic::copyStageData21() {
    const Stage stage(21);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
