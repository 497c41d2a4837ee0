// The wreckers' cove. A false light puts Sherry's boat on the rocks, and the only way out is up the cliff.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

constexpr Key kCamilla{1};
constexpr Key kUki{12};

// The same tile is marked for the player in the opening and used by all eight exits, so the mark
// and the way out cannot drift apart.
constexpr int kExit = 76;

constexpr ScriptId kDefeat{10};
constexpr ScriptId kVictory{13};

// Camilla is the only commander without a .turn. Keys 2 to 19 all have .turn = 1, and a new one
// needs it too if the ambush is to stay hidden until the opening has run.
void armies(const Stage& stage) {
    // Camilla is all that shows while the player deploys.
    stage.enemy(kCamilla, {.role = ROLE_CAMILLA, .num = CLASS_WITCH, .lv = 10, .gid = 350})
        .guards()
        .carries(WEAPON_WAND, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_AHRIMAN, 2)
        .troops(TROOP_LEGION_ARCHER, 3);

    // The slings along the cliff.
    const auto slings = [&](Key leader, const Commander& commander) {
        // The parameter is a plain Commander, not auto, because braces like those below cannot be
        // deduced to a type. The lambda adds what the six companies have in common, and the caller
        // gives only class, level and tile.
        stage.enemy(leader, commander).guards().carries(ARMOR_ROBE, ORNAMENT_PAVISE).troops(TROOP_SLING, 5);
    };
    // Levels fall by one as the keys rise, from 10 for key 2 to 5 for key 7. The first three are
    // centurions, the rest sergeants.
    slings(key(2), {.num = CLASS_CENTURION, .lv = 10, .turn = 1, .gid = 110});
    slings(key(3), {.num = CLASS_CENTURION, .lv = 9, .turn = 1, .gid = 229});
    slings(key(4), {.num = CLASS_CENTURION, .lv = 8, .turn = 1, .gid = 512});
    slings(key(5), {.num = CLASS_SERGEANT, .lv = 7, .turn = 1, .gid = 674});
    slings(key(6), {.num = CLASS_SERGEANT, .lv = 6, .turn = 1, .gid = 875});
    slings(key(7), {.num = CLASS_SERGEANT, .lv = 5, .turn = 1, .gid = 1112});

    // The beasts on the beach.
    stage.enemy(key(8), {.num = CLASS_CERBERUS, .lv = 10, .turn = 1, .gid = 105}).guards().troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(9), {.num = CLASS_MINOTAUR, .lv = 10, .turn = 1, .gid = 589})
        .guards()
        .carries(WEAPON_WAR_AXE)
        .troops(TROOP_SKULL_DRAGON, 5);
    stage.enemy(key(10), {.num = CLASS_UNDEAD_WARRIOR, .lv = 10, .turn = 1, .gid = 791})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_UNDEAD_SOLDIER, 5);
    stage.enemy(key(11), {.num = CLASS_IRON_GIANT, .lv = 10, .turn = 1, .gid = 1028})
        .guards()
        .troops(TROOP_STONE_GIANT, 5);
    // The calls alternate so that bats and gargoyles are mixed in the list: bat, gargoyle, bat,
    // then two gargoyles, five troops in all. Two calls would give the same numbers but not the
    // same order.
    stage.enemy(key(18), {.num = CLASS_LILITH, .lv = 8, .turn = 1, .gid = 265})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_VAMPIRE_BAT, 1)
        .troops(TROOP_GARGOYLE, 1)
        .troops(TROOP_VAMPIRE_BAT, 1)
        .troops(TROOP_GARGOYLE, 2);
    stage.enemy(key(19), {.num = CLASS_LILITH, .lv = 8, .turn = 1, .gid = 1185})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_VAMPIRE_BAT, 1)
        .troops(TROOP_GARGOYLE, 1)
        .troops(TROOP_VAMPIRE_BAT, 1)
        .troops(TROOP_GARGOYLE, 2);

    // In the water.
    stage.enemy(kUki, {.role = ROLE_UKI, .num = CLASS_SERPENT_KNIGHT, .lv = 10, .turn = 1, .gid = 945})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(13), {.num = CLASS_SERPENT_RIDER, .lv = 10, .turn = 1, .gid = 1180})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(14), {.num = CLASS_SERPENT_RIDER, .lv = 9, .turn = 1, .gid = 662})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(15), {.num = CLASS_SCYLLA, .lv = 7, .turn = 1, .gid = 100}).troops(TROOP_THEROS, 5);
    stage.enemy(key(16), {.num = CLASS_KRAKEN, .lv = 10, .turn = 1, .gid = 94}).troops(TROOP_THEROS, 5);
    stage.enemy(key(17), {.num = CLASS_KRAKEN, .lv = 9, .turn = 1, .gid = 42}).troops(TROOP_THEROS, 5);
}

void turns(const Stage& stage) {
    // Camilla enters alone so that Keith can speak to what looks like a single enemy. The music
    // changes and the other eighteen, keys 2 to 19, come on only after his line.
    stage.opening()
        .playBgm(20)
        .enter({ROLE_KEITH, ROLE_AARON})
        .enter(kCamilla)
        .say(ROLE_KEITH, 1901, FACE_FIERCE)
        // Keith has spoken too soon.
        .playBgm(19)
        .enter(keys(2, 19))
        .at(30)
        .say(ROLE_KEITH, 1807, FACE_FIERCE)
        .say(ROLE_AARON, 1902, FACE_FIERCE)
        .markTile(kExit)
        .at(99)
        .battleStart();
}

void events(const Stage& stage) {
    // Camilla hears about the beetroot. She fights beside the party, but does not join it.
    stage.event(1909, meets(ROLE_CAMILLA, ROLE_MEDEA), script(9))
        .changeSide(ROLE_CAMILLA, FACTION_ALLY)
        .say(ROLE_MEDEA, 1903)
        .say(ROLE_CAMILLA, 1904);

    // One exit for each of the eight who may leave, each with its own event and script number.
    // Scripts 1 to 8 go to the exits and 9 to Camilla, which is why kDefeat starts at 10.
    stage.exit(1901, ROLE_JESSICA, kExit, script(1));
    stage.exit(1902, ROLE_SHERRY, kExit, script(2));
    stage.exit(1903, ROLE_SCOTT, kExit, script(3));
    stage.exit(1904, ROLE_KEITH, kExit, script(4));
    stage.exit(1905, ROLE_AARON, kExit, script(5));
    stage.exit(1906, ROLE_LESTER, kExit, script(6));
    stage.exit(1907, ROLE_MEDEA, kExit, script(7));
    stage.exit(1908, ROLE_ADON, kExit, script(8));
}

void outcomes(const Stage& stage) {
    // Sherry has to get out alive. The others may fall without losing the stage, but her fall is a
    // defeat even if some have already left by the cliff.
    stage.event(1910, falls(ROLE_SHERRY), kDefeat);
    // Twenty-five full turns are allowed for the climb.
    stage.event(1911, turnBegins(26), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(1912, enemyGone(), kVictory);
    // Leaving is a victory in its own right, with enemies still on the cliff. The stage ends this
    // way when nobody of the player's is left on the map, not when the first of them gets out.
    stage.event(1913, playerGone(), kVictory);
    stage.script(kVictory).victory().at(29).nextStage();
}

}  // namespace

void GameLogic::copyStageData19() {
    const Stage stage(19);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
