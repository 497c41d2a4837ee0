// The fallen observatory. Eggbert gets away with the Almanac, and leaves his porters to the monsters.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// The porters and Eggbert take 1 to 4 and open the scene. The monsters follow as keys(5, 17), so
// the minotaur has to stay at 5 or above to come on with them.
constexpr Key kVaran{1};
constexpr Key kAdon{2};
constexpr Key kSampson{3};
constexpr Key kEggbert{4};
constexpr Key kMinotaur{5};

// kRing is where Eggbert starts, where his teleport is shown, where the minotaur is sent and where
// the race is decided. As all four use this constant, they move together.
constexpr int kRing = 202;
constexpr int kVault = 171;
constexpr int kGetaway = 433;

// Each of these events closes the other, so both numbers must be known before either is set up.
constexpr int kSherryTakesRing = 1302;
constexpr int kMinotaurTakesRing = 1303;
constexpr ScriptId kDefeat{12};
constexpr ScriptId kVictory{13};

// Eggbert is set up as a full enemy though he is gone before the battle. He needs to exist for the
// opening to place him, let him speak and take him away.
void armies(const Stage& stage) {
    // The three porters.
    stage.ally(kVaran, {.role = ROLE_VARAN, .num = CLASS_ANIKI, .lv = 3, .gid = 326})
        .guards()
        .troops(TROOP_MUSCULAR, 4);
    stage.ally(kAdon, {.role = ROLE_ADON, .num = CLASS_ANIKI, .lv = 2, .gid = 355})
        .guards()
        .carries(ORNAMENT_DUMBBELL)
        .troops(TROOP_MUSCULAR, 4);
    stage.ally(kSampson, {.role = ROLE_SAMPSON, .num = CLASS_ANIKI, .lv = 1, .gid = 359})
        .guards()
        .troops(TROOP_MUSCULAR, 4);

    // Eggbert, who does not stay.
    stage.enemy(kEggbert, {.role = ROLE_EGGBERT, .num = CLASS_DARK_BISHOP, .lv = 5, .gid = kRing})
        .carries(WEAPON_CHAOS_ROD, ARMOR_MIRAGE_ROBE, ORNAMENT_CARBUNCLES_RING)
        .troops(TROOP_AHRIMAN, 4);

    // What he leaves behind.
    stage.enemy(kMinotaur, {.num = CLASS_MINOTAUR, .lv = 1, .gid = 205})
        .marchesTo(kRing)
        .carries(WEAPON_WAR_AXE)
        .troops(TROOP_SKULL_DRAGON, 5);
    // Only the minotaur has a march order. The other monsters get neither that nor guards().
    stage.enemy(key(6), {.num = CLASS_NECROMANCER, .lv = 10, .gid = 226})
        .carries(WEAPON_WAND)
        .troops(TROOP_UNDEAD_SOLDIER, 5);
    stage.enemy(key(7), {.num = CLASS_MAGICIAN, .lv = 6, .gid = 425}).carries(WEAPON_WAND).troops(TROOP_PHANTOM, 4);
    stage.enemy(key(8), {.num = CLASS_CERBERUS, .lv = 10, .gid = 381}).troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(9), {.num = CLASS_IRON_GIANT, .lv = 1, .gid = 307}).troops(TROOP_STONE_GIANT, 5);
    stage.enemy(key(10), {.num = CLASS_WEREWOLF, .lv = 10, .gid = 251}).troops(TROOP_WOLFMAN, 4);
    stage.enemy(key(11), {.num = CLASS_WEREWOLF, .lv = 9, .gid = 462}).troops(TROOP_WOLFMAN, 4);
    stage.enemy(key(12), {.num = CLASS_SLIME_LORD, .lv = 10, .gid = 536}).troops(TROOP_SLIME, 4);
    stage.enemy(key(13), {.num = CLASS_SLIME_LORD, .lv = 9, .gid = 550}).troops(TROOP_SLIME, 4);
    stage.enemy(key(14), {.num = CLASS_CONJURATOR, .lv = 10, .gid = 717}).carries(WEAPON_WAND).troops(TROOP_PHANTOM, 4);
    stage.enemy(key(15), {.num = CLASS_VOODOO, .lv = 10, .gid = 741}).carries(WEAPON_WAND).troops(TROOP_WILDFIRE, 4);
    stage.enemy(key(16), {.num = CLASS_ROGUE, .lv = 10, .gid = 810})
        .carries(WEAPON_LONG_BOW)
        .troops(TROOP_LEGION_ARCHER, 4);
    stage.enemy(key(17), {.num = CLASS_ROGUE, .lv = 9, .gid = 834})
        .carries(WEAPON_LONG_BOW)
        .troops(TROOP_LEGION_ARCHER, 4);
}

// The order of the steps carries the scene: the spell is shown while Eggbert is still on tile 202,
// then the vault is hollowed, and only then does he leave. Jessica comes on after that, and the
// monsters after her.
void turns(const Stage& stage) {
    // Eggbert leaves before battleStart, so the enemies left to beat are the thirteen with keys 5
    // to 17.
    stage.opening()
        .playBgm(22)
        .enter({kVaran, kAdon, kSampson, kEggbert})
        .say(kVaran, 1301)
        .say(kAdon, 1302)
        .at(9)
        .say(kSampson, 1303)
        .say(kEggbert, 1304, FACE_FIERCE)
        // He takes the Almanac out of the floor, and drops his ring.
        .showMagic(SPELL_TELEPORT, ROLE_EGGBERT, kRing)
        .hollowTile(kVault)
        .leave(kEggbert)
        .enter(ROLE_JESSICA)
        .say(ROLE_JESSICA, 1305, FACE_TROUBLED)
        .at(20)
        .playBgm(11)
        .enter(keys(5, 17))
        .at(99)
        .battleStart();
}

// Nothing is placed on the ring's tile as an object. The ring exists for the player only as these
// two events, and the first to fire closes the other, so it is handed out once.
void events(const Stage& stage) {
    // The race for the ring.
    stage.event(kSherryTakesRing, reaches(ROLE_SHERRY, kRing), script(2))
        .give(ROLE_SHERRY, ORNAMENT_CARBUNCLES_RING)
        .closeEvent(kMinotaurTakesRing);
    // The minotaur starts on 205 and needs only to get to 202. If he is first, Sherry's event
    // closes, he takes the ring, and his target changes to 433, where the exit below waits for
    // him. Without the new target he would have no reason to leave 202.
    stage.event(kMinotaurTakesRing, reaches(kMinotaur, kRing), script(3))
        .closeEvent(kSherryTakesRing)
        .seize(kMinotaur, ORNAMENT_CARBUNCLES_RING)
        .setTarget(kMinotaur, kGetaway);
    stage.exit(1304, kMinotaur, kGetaway, script(4));
}

void outcomes(const Stage& stage) {
    // Sherry is the only commander whose fall loses the stage. The porters are allies, but no
    // event watches them.
    stage.event(1312, falls(ROLE_SHERRY), kDefeat);
    // Forty turns can be played, since the defeat comes as turn 41 begins.
    stage.event(1314, turnBegins(41), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(1313, enemyGone(), kVictory);
    // Only Adon is moved to Sherry's team and recruited; Varan and Sampson are left out of both
    // steps.
    stage.script(kVictory)
        .victory()
        // Adon comes along. His brothers still have a bookcase to deliver.
        .setTeam(kAdon, TEAM_SHERRY)
        .recruit(kAdon)
        .at(9)
        .nextStage();
}

}  // namespace

// events and outcomes share one set of script ids: 2 to 4 for the ring, 12 and 13 for the end. A
// script added to either must avoid those.
void GameLogic::copyStageData13() {
    const Stage stage(13);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
