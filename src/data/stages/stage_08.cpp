// The bell-founders' town. Rolan stays to ring the alarm while the party breaks out to the south.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// The town's side has the numbers up to 17 and the enemy those from 30 on. The opening uses whole
// ranges of them, 2 to 7, 12 to 15 and 30 to 38, so a gap or a newcomer in one of these changes
// who enters.
constexpr Key kRolan{0};
constexpr Key kVargas{30};
constexpr Key kFaias{31};
constexpr Key kEsto{32};
constexpr Key kKramer{34};

// The way out to the south. The number is shared by the exits and the mark put on the map, and the
// gate guards start close to it by number, on 1192 and 1196 among others.
constexpr int kExit = 1194;
constexpr int kSword = 760;

constexpr ScriptId kVictory{0};
// The scripts round it are 2 and 3 for Rolan's fall and the meeting with Faias, 11 to 18 for the
// exits and 22 for the sword.
constexpr ScriptId kDefeat{7};

void armies(const Stage& stage) {
    // Rolan and the town's companies.
    stage.ally(kRolan, {.role = ROLE_ROLAN, .num = CLASS_HOLY_KNIGHT, .lv = 9, .gid = 388, .target = 388})
        .carries(WEAPON_CALADBOLG, ARMOR_MIRAGE_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE, 5);
    // Keys 2 to 7 make up the first group of town companies, which comes in as one range after the
    // enemy has spoken.
    stage.ally(key(2), {.num = CLASS_LORD, .lv = 9, .gid = 707})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_BERSERKER, 5);
    stage.ally(key(3), {.num = CLASS_LORD, .lv = 8, .gid = 686})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_ARCHER, 3)
        .troops(TROOP_BERSERKER, 2);
    stage.ally(key(4), {.num = CLASS_LORD, .lv = 7, .gid = 710})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_ARCHER, 3)
        .troops(TROOP_HASTATUS, 2);
    // Its target is its own starting tile, 480, where others in the town have guards(). Rolan on
    // 388 and key 6 on 513 are set up the same way.
    stage.ally(key(5), {.num = CLASS_LORD, .lv = 6, .gid = 480, .target = 480})
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_ARCHER, 3)
        .troops(TROOP_VELITES, 2);
    stage.ally(key(6), {.num = CLASS_LORD, .lv = 5, .gid = 513, .target = 513})
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_HASTATUS, 5);
    stage.ally(key(7), {.num = CLASS_LORD, .lv = 4, .gid = 689})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_VELITES, 5);
    // Keys 10, 11, 16 and 17 share the target 93, and a single enter() brings in the four of them.
    // They are the only allies here sent away from where they start.
    stage.ally(key(10), {.num = CLASS_FALCON_LORD, .lv = 4, .gid = 538, .target = 93})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIFFIN, 5);
    stage.ally(key(11), {.num = CLASS_FALCON_LORD, .lv = 6, .gid = 548, .target = 93})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIFFIN, 5);
    // Keys 12 to 15 guard their starting tiles and enter as a range of their own.
    stage.ally(key(12), {.num = CLASS_LORD, .lv = 5, .gid = 996})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_BERSERKER, 5);
    stage.ally(key(13), {.num = CLASS_LORD, .lv = 6, .gid = 1020})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HASTATUS, 5);
    stage.ally(key(14), {.num = CLASS_LORD, .lv = 1, .gid = 1002})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL)
        .troops(TROOP_BALLISTA, 5);
    stage.ally(key(15), {.num = CLASS_LORD, .lv = 3, .gid = 1014})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL)
        .troops(TROOP_BALLISTA, 5);
    stage.ally(key(16), {.num = CLASS_KNIGHT_LORD, .lv = 4, .gid = 572, .target = 93})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HUSSAR, 5);
    stage.ally(key(17), {.num = CLASS_KNIGHT_LORD, .lv = 6, .gid = 576, .target = 93})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HUSSAR, 5);

    // The Emperor's generals, and the Lender's collectors with them.
    stage.enemy(kVargas, {.role = ROLE_VARGAS, .num = CLASS_GENERAL, .lv = 1, .gid = 912})
        .carries(WEAPON_DEVIL_AXE, ARMOR_GOTHIC_CORSELET, ORNAMENT_PERSEUSS_BOOTS)
        .troops(TROOP_HOPLITE, 4)
        .troops(TROOP_ROYAL_GUARD, 2);
    stage.enemy(kFaias, {.role = ROLE_FAIAS, .num = CLASS_VAMPIRE_LORD, .lv = 9, .gid = 1037})
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_ODINS_SHIELD)
        .troops(TROOP_BLUE_WALKER, 5);
    stage.enemy(kEsto, {.role = ROLE_ESTO, .num = CLASS_LILITH, .lv = 7, .gid = 884})
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_GARGOYLE, 5);
    stage.enemy(key(33), {.num = CLASS_DEMON_LORD, .lv = 5, .gid = 1041})
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    // Unlike the other generals he is given a tile to guard, 481, away from his start on 791. Key
    // 5 of the town's side stands next to it by number, on 480.
    stage.enemy(kKramer, {.role = ROLE_KRAMER, .num = CLASS_DRAGON_KNIGHT, .lv = 5, .gid = 791})
        .guards(481)
        .carries(WEAPON_DRAGON_SLAYER, ARMOR_GOTHIC_CORSELET, ORNAMENT_ODINS_SHIELD)
        .troops(TROOP_WYVERN, 6);
    stage.enemy(key(35), {.num = CLASS_NECROMANCER, .lv = 7, .gid = 819})
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_AHRIMAN, 5);
    stage.enemy(key(36), {.num = CLASS_RED_DRAGON, .lv = 1, .gid = 918}).troops(TROOP_MUSHHUSHSHU, 5);
    // Outside the range from 30 to 38, so the opening names it separately, together with keys 42
    // and 45.
    stage.enemy(key(41), {.num = CLASS_VAMPIRE_LORD, .lv = 5, .gid = 825})
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_VAMPIRE_BAT, 5);

    // At the south gate.
    stage.enemy(key(37), {.num = CLASS_UNDEAD_WARRIOR, .lv = 8, .gid = 1181})
        .guards()
        .carries(WEAPON_GREAT_SWORD)
        .troops(TROOP_UNDEAD_SOLDIER, 5);
    // Part of the gate guard, yet it comes in early with the generals, because its key closes the
    // range from 30 to 38.
    stage.enemy(key(38), {.num = CLASS_CERBERUS, .lv = 2, .gid = 1206}).guards().troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(42), {.num = CLASS_LILITH, .lv = 4, .gid = 1192})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_ZOMBIE, 5);
    // Held by a target equal to its own tile, 1196, while the other three at the gate use
    // guards().
    stage.enemy(key(45), {.num = CLASS_THUBAN, .lv = 4, .gid = 1196, .target = 1196}).troops(TROOP_RED_FAFNIR, 5);
}

void turns(const Stage& stage) {
    // Rolan is entered ahead of the party and has the talk nearly to himself until step 21, when
    // the music changes and the enemy appears. The town's companies come after the generals have
    // spoken, and the exit is marked just before the battle begins.
    stage.opening()
        .playBgm(14)
        .enter(kRolan)
        .enter({ROLE_ELWIN, ROLE_RIANA, ROLE_SCOTT, ROLE_SHERRY, ROLE_KEITH, ROLE_ROHGA, ROLE_AARON})
        // Rolan's last lesson.
        .at(12)
        .say(kRolan, 803)
        .say(kRolan, 804)
        .say(kRolan, 805)
        .say(kRolan, 807)
        .say(ROLE_RIANA, 808)
        .say(kRolan, 809)
        .at(19)
        .say(ROLE_ELWIN, 811)
        .at(21)
        .playBgm(12)
        .enter(keys(30, 38))
        .enter({key(41), key(45), key(42)})
        .at(41)
        .say(kFaias, 813)
        .say(kVargas, 814, FACE_FIERCE)
        .say(kKramer, 815)
        .enter(keys(2, 7))
        .enter(keys(12, 15))
        .enter({key(10), key(11), key(16), key(17)})
        .at(60)
        .say(kRolan, 816)
        .markTile(kExit)
        .battleStart();
}

// Rolan's fall plays two lines and nothing more. In the Grain Exchange it meant defeat; here
// outcomes() has no event for it.
void events(const Stage& stage) {
    // The bell stops, but the stage goes on.
    stage.event(802, falls(ROLE_ROLAN), script(2)).say(ROLE_SCOTT, 817, FACE_FIERCE).say(ROLE_ELWIN, 818, FACE_FIERCE);
    // Elwin speaks first. The talk changes nobody's side or orders.
    stage.event(803, meets(ROLE_ELWIN, ROLE_FAIAS), script(3)).say(ROLE_ELWIN, 801, FACE_FIERCE).say(ROLE_FAIAS, 802);
    // The sword lies on tile 760 and goes to Elwin alone; another member stepping there sets off
    // nothing.
    stage.event(880, reaches(ROLE_ELWIN, kSword), script(22)).give(ROLE_ELWIN, WEAPON_LAEVATAIN);

    // Event and script numbers stay 799 apart: 810 goes with 11 and 817 with 18. Separate events
    // let the members leave on different turns.
    stage.exit(810, ROLE_ELWIN, kExit, script(11));
    stage.exit(811, ROLE_HEIN, kExit, script(12));
    stage.exit(812, ROLE_RIANA, kExit, script(13));
    stage.exit(813, ROLE_SCOTT, kExit, script(14));
    stage.exit(814, ROLE_SHERRY, kExit, script(15));
    stage.exit(815, ROLE_KEITH, kExit, script(16));
    stage.exit(816, ROLE_ROHGA, kExit, script(17));
    stage.exit(817, ROLE_AARON, kExit, script(18));
}

void outcomes(const Stage& stage) {
    stage.event(805, falls(ROLE_ELWIN), kDefeat);
    stage.event(806, falls(ROLE_SHERRY), kDefeat);
    // Forty turns can be played out, twice as many as in the logging valley.
    stage.event(807, turnBegins(41), kDefeat);
    stage.script(kDefeat).defeat();

    // Breaking out is a win. Elwin and Sherry have to be among those who leave, because the fall
    // of either is defeat; the other members may be lost on the way.
    stage.event(808, playerGone(), kVictory);
    // Clearing the field is the second way to win and plays the same script.
    stage.event(809, enemyGone(), kVictory);
    // Nobody is recruited here, unlike in the two stages before; the script goes on to the next
    // stage at step 9.
    stage.script(kVictory).victory().at(9).nextStage();
}

}  // namespace

// turns(), events() and outcomes() call people by the keys and roles that armies() hands out, so a
// change there has to be followed through the other three.
void GameLogic::copyStageData8() {
    const Stage stage(8);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
