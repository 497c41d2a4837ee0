// The marble quarry. Vargas is early for once, and holds the road to the archive.

#include <array>

#include "data/stages/builder.h"
#include "logic/help.h"

namespace {

using namespace screenplay;

// Keys are grouped by entrance: 1 to 18 at the opening, 29 and 30 after Ridel's line, 24 to 28
// with Laird, and 19 to 23 on turn 5. turns() relies on these runs, so renumbering an army can
// move it to another entrance.
constexpr Key kVargas{1};
constexpr Key kZolm{2};
constexpr Key kBaldo{3};
constexpr Key kRidel{12};
constexpr Key kKramer{19};
constexpr Key kSehgal{20};
constexpr Key kVolga{21};
constexpr Key kLaird{24};

// Stages 22, 24 and 25 use the same two numbers for their own scripts, so an id has meaning only
// together with its stage.
constexpr ScriptId kDefeat{1};
constexpr ScriptId kVictory{2};

/// Five to the east and five to the west.
constexpr std::array kCliffs{383, 895, 767, 639, 511, 354, 866, 738, 610, 482};

// The draw is made anew on each call, so the landing places of the raid can differ between
// set-ups. Its entries index kCliffs, so they must lie in 0 to 9 and must not repeat, or two
// armies would share a tile. If it begins 7, 2, Kramer gets kCliffs[7] = 738 and Sehgal kCliffs[2]
// = 767. Nothing balances the two sides: all five may land in the east.
void armies(const Stage& stage) {
    const std::vector<int> drawn = Help::getRandList(kCliffs.size());

    // The top step.
    stage.enemy(kVargas, {.role = ROLE_VARGAS, .num = CLASS_GENERAL, .lv = 10, .gid = 81})
        .guards()
        .carries(WEAPON_ARBALEST, ARMOR_MIRAGE_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 6);
    stage.enemy(kZolm, {.role = ROLE_ZOLM, .num = CLASS_CAPTAIN, .lv = 10, .gid = 110})
        .guards()
        .carries(WEAPON_ARBALEST, ARMOR_MIRAGE_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(kBaldo, {.role = ROLE_BALDO, .num = CLASS_CENTURION, .lv = 10, .gid = 116})
        .guards()
        .carries(WEAPON_ARBALEST, ARMOR_MIRAGE_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    // Keys 4 to 7 repeat the classes of Zolm and Baldo at levels 9 and 8, with a long bow in place
    // of the arbalest.
    stage.enemy(key(4), {.num = CLASS_CAPTAIN, .lv = 9, .gid = 135})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(5), {.num = CLASS_CAPTAIN, .lv = 8, .gid = 131})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(6), {.num = CLASS_CENTURION, .lv = 9, .gid = 154})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(7), {.num = CLASS_CENTURION, .lv = 8, .gid = 158})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(8), {.num = CLASS_BISHOP, .lv = 10, .gid = 106})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_NUN, 4);
    stage.enemy(key(9), {.num = CLASS_BISHOP, .lv = 9, .gid = 120})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_NUN, 4);
    stage.enemy(key(10), {.num = CLASS_BISHOP, .lv = 8, .gid = 93})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_NUN, 4);
    stage.enemy(key(11), {.num = CLASS_BISHOP, .lv = 7, .gid = 68})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_NUN, 4);
    stage.enemy(kRidel, {.role = ROLE_RIDEL, .num = CLASS_CAPTAIN_KNIGHT, .lv = 10, .gid = 177})
        .guards()
        .carries(WEAPON_CALADBOLG, ARMOR_GOTHIC_CORSELET, ORNAMENT_PAVISE)
        .troops(TROOP_ROYAL_CAVALRY, 5);

    // The lower steps.
    stage.enemy(key(13), {.num = CLASS_CAPTAIN_KNIGHT, .lv = 9, .gid = 335})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 4)
        .troops(TROOP_ROYAL_CAVALRY, 1);
    stage.enemy(key(14), {.num = CLASS_CAPTAIN_KNIGHT, .lv = 8, .gid = 339})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 4)
        .troops(TROOP_ROYAL_CAVALRY, 1);
    // Keys 15 and 16 have no guards() call, unlike the other enemies that enter in the opening.
    stage.enemy(key(15), {.num = CLASS_CAPTAIN, .lv = 7, .gid = 396})
        .carries(WEAPON_WAR_AXE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_TRIARII, 5);
    stage.enemy(key(16), {.num = CLASS_CAPTAIN, .lv = 6, .gid = 456})
        .carries(WEAPON_WAR_AXE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_TRIARII, 5);
    stage.enemy(key(17), {.num = CLASS_CENTURION, .lv = 7, .gid = 374})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_TRIARII, 5);
    stage.enemy(key(18), {.num = CLASS_CENTURION, .lv = 6, .gid = 441})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_TRIARII, 5);
    // Keys 29 and 30 lie outside the run 1 to 18, which lets turns() hold the giants back until
    // Vargas and Ridel have spoken.
    stage.enemy(key(29), {.num = CLASS_IRON_GIANT, .lv = 10, .gid = 273})
        .guards()
        .carries(ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_STONE_GIANT, 5);
    stage.enemy(key(30), {.num = CLASS_IRON_GIANT, .lv = 9, .gid = 369})
        .guards()
        .carries(ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_STONE_GIANT, 5);

    // Laird, with Leon's regiment.
    stage.ally(kLaird, {.role = ROLE_LAIRD, .num = CLASS_MAGE_KNIGHT, .lv = 10, .gid = 721})
        .carries(WEAPON_BALROG_SPEAR, ARMOR_DRAGON_SCALE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 4)
        .troops(TROOP_ROYAL_CAVALRY, 1);
    // Builds one of the four squadrons that come with Laird; key, level and tile are all that
    // differ. It captures stage by reference, which holds because the calls are made before
    // armies() returns.
    const auto squadron = [&](Key leader, int level, int tile) {
        stage.ally(leader, {.num = CLASS_CAPTAIN_KNIGHT, .lv = level, .gid = tile})
            .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
            .troops(TROOP_STRATIOTAI, 4)
            .troops(TROOP_ROYAL_CAVALRY, 1);
    };
    // Levels fall from 7 to 4 as the keys rise from 25 to 28. The keys must follow directly on
    // Laird's 24, since keys(24, 28) brings in all five armies together.
    squadron(key(25), 7, 782);
    squadron(key(26), 6, 779);
    squadron(key(27), 5, 788);
    squadron(key(28), 4, 791);

    // Kramer's wings come over the cliffs on turn 5.
    stage
        .enemy(kKramer,
               {.role = ROLE_KRAMER, .num = CLASS_DRAGON_KNIGHT, .lv = 10, .turn = 5, .gid = kCliffs[drawn[0]]})
        .carries(WEAPON_DRAGON_SLAYER, ARMOR_GOTHIC_CORSELET, ORNAMENT_ODINS_SHIELD)
        .troops(TROOP_WYVERN, 6);
    // Each of the five wings reads its own slot, drawn[0] to drawn[4]. A sixth would take
    // drawn[5]; reading a slot twice would put two armies on one tile.
    stage
        .enemy(kSehgal, {.role = ROLE_SEHGAL, .num = CLASS_DRAGON_KNIGHT, .lv = 1, .turn = 5, .gid = kCliffs[drawn[1]]})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 5);
    // Turn 5 is written in each of the five armies and again in turns(), with no shared constant,
    // so a new date for the raid has to be set in six places.
    stage.enemy(kVolga, {.role = ROLE_VOLGA, .num = CLASS_DRAGON_KNIGHT, .lv = 2, .turn = 5, .gid = kCliffs[drawn[2]]})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 5);
    stage.enemy(key(22), {.num = CLASS_DRAGON_RIDER, .lv = 10, .turn = 5, .gid = kCliffs[drawn[3]]})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 5);
    stage.enemy(key(23), {.num = CLASS_DRAGON_RIDER, .lv = 9, .turn = 5, .gid = kCliffs[drawn[4]]})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 5);
}

void turns(const Stage& stage) {
    // Vargas, Ridel and Laird belong to groups entered before their lines, so each is on the field
    // when he speaks. Leon has no army in armies() and is entered by role instead of by key.
    stage.opening()
        .playBgm(8)
        .enter(keys(1, 18))
        .at(21)
        .say(ROLE_VARGAS, 2301, FACE_FIERCE)
        .say(ROLE_RIDEL, 2302)
        .enter({key(29), key(30)})
        .playBgm(4)
        .at(31)
        .enter(keys(24, 28))
        .at(40)
        .enter(ROLE_LEON)
        .say(ROLE_LEON, 2303, FACE_FIERCE)
        .say(ROLE_LAIRD, 2304, FACE_FIERCE)
        .at(99)
        .battleStart();

    // This is a script of its own, so its at(21) does not continue from the 99 of the opening. The
    // list is exactly keys 19 to 23.
    stage.turn(5).playBgm(21).at(21).enter({kKramer, kSehgal, kVolga, key(22), key(23)});
}

// Laird's fall has no event here, unlike Mystery's and Ikreuz's in stage 22, so losing him does
// not lose the battle.
void outcomes(const Stage& stage) {
    // Turn 15 is the last full turn. With the raid arriving on turn 5, that leaves turns 5 to 15,
    // eleven in all, to deal with it.
    stage.event(2301, turnBegins(16), kDefeat);
    stage.event(2310, falls(ROLE_ELWIN), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(2302, enemyGone(), kVictory);
    // Laird is an ally during the battle. He is moved to the player's faction before nextStage(),
    // so the change is in place when the stage is left.
    stage.script(kVictory)
        .victory()
        // Laird makes eighteen.
        .changeSide(ROLE_LAIRD, FACTION_PLAYER)
        .at(29)
        .nextStage();
}

}  // namespace

// There is no events() part as in stage 22: the one scene in mid-battle hangs on a turn number and
// sits in turns().
void GameLogic::copyStageData23() {
    const Stage stage(23);
    armies(stage);
    turns(stage);
    outcomes(stage);
}
