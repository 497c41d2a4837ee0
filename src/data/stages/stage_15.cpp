// The reed polder. Two serpent riders make for the sluices, to drown the road and everyone on it.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Keys belong to one stage: key 1 is the looter here but the Emperor in stages 16, 18 and 21. The
// unnamed namespace gives these constants internal linkage, so the other stage files can reuse
// names such as kDefeat with other values.
constexpr Key kLooter{1};
constexpr Key kDikeReeve{2};
constexpr Key kReedCutter{3};
constexpr Key kNorthSaboteur{7};
constexpr Key kSouthSaboteur{8};
constexpr Key kHound{12};

// Several calls must agree on each of these tiles. kSword, for one, is where the looter marches
// and also what both sword events watch, so moving the sword means changing only this number.
constexpr int kSword = 996;
constexpr int kGetaway = 79;
constexpr int kNorthSluice = 266;
constexpr int kSouthSluice = 629;

constexpr int kSherryTakesSword = 1501;
constexpr int kLooterTakesSword = 1502;
constexpr ScriptId kDefeat{6};
constexpr ScriptId kVictory{7};

// None of these commanders has a .role, so the rest of the stage reaches them by key, while the
// party goes by ROLE_ names. In C++20 the fields in braces must keep the order in which the struct
// declares them, though some may be left out.
void armies(const Stage& stage) {
    // The polder folk.
    stage.ally(kDikeReeve, {.num = CLASS_CIVILIAN, .lv = 10, .gid = 860})
        .guards()
        .carries(ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_CIVILIAN, 4);
    stage.ally(kReedCutter, {.num = CLASS_CIVILIAN, .lv = 9, .gid = 975})
        .guards()
        .carries(ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_CIVILIAN, 4);

    // The saboteurs.
    stage.enemy(kNorthSaboteur, {.num = CLASS_SERPENT_RIDER, .lv = 8, .gid = 117})
        .marchesTo(kNorthSluice)
        .carries(ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    // Either rider is enough to lose the stage: this one by event 1511 at tile 629, the northern
    // one by 1510 at tile 266. Holding one sluice does not make up for the other.
    stage.enemy(kSouthSaboteur, {.num = CLASS_SERPENT_RIDER, .lv = 9, .gid = 398})
        .marchesTo(kSouthSluice)
        .carries(ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);

    // From the south-east.
    stage.enemy(kLooter, {.num = CLASS_LILITH, .lv = 1, .gid = 1116})
        .marchesTo(kSword)
        .carries(ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    stage.enemy(key(4), {.num = CLASS_CAPTAIN_KNIGHT, .lv = 1, .gid = 1518})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 5);
    stage.enemy(key(5), {.num = CLASS_SERGEANT_KNIGHT, .lv = 7, .gid = 1399})
        .carries(ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HETAIROI_HORSE, 5);
    stage.enemy(key(6), {.num = CLASS_DRAGON_RIDER, .lv = 8, .gid = 1078})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 5);
    stage.enemy(key(15), {.num = CLASS_HAWK_KNIGHT, .lv = 8, .gid = 1237})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);

    // From the south-west.
    stage.enemy(key(9), {.num = CLASS_MINOTAUR, .lv = 4, .gid = 1487})
        .guards(857)
        .carries(WEAPON_WAR_AXE)
        .troops(TROOP_SKULL_DRAGON, 5);
    stage.enemy(key(10), {.num = CLASS_IRON_GIANT, .lv = 10, .gid = 1443}).troops(TROOP_STONE_GIANT, 4);
    stage.enemy(key(11), {.num = CLASS_NECROMANCER, .lv = 10, .gid = 1524})
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_AHRIMAN, 4);

    // From the north-west.
    stage.enemy(kHound, {.num = CLASS_CERBERUS, .lv = 10, .gid = 86}).troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(13), {.num = CLASS_WEREWOLF, .lv = 10, .gid = 83}).troops(TROOP_WOLFMAN, 4);
    stage.enemy(key(14), {.num = CLASS_WEREWOLF, .lv = 9, .gid = 129}).troops(TROOP_WOLFMAN, 4);
}

void turns(const Stage& stage) {
    stage.opening()
        .playBgm(22)
        .enter({ROLE_ADON, ROLE_SCOTT, ROLE_MEDEA, ROLE_JESSICA, ROLE_KEITH, ROLE_SHERRY, ROLE_LESTER})
        .enter({kDikeReeve, kReedCutter})
        // Adon leads morning prayers.
        .at(20)
        .say(ROLE_ADON, 1501)
        .say(ROLE_SCOTT, 1502, FACE_FIERCE)
        .say(ROLE_MEDEA, 1503)
        .say(ROLE_JESSICA, 1504, FACE_TROUBLED)
        .say(ROLE_LESTER, 1505, FACE_TROUBLED)
        .say(ROLE_ADON, 1506)
        .say(kReedCutter, 1507, FACE_WOUNDED)
        .say(ROLE_SHERRY, 1508)
        .say(kDikeReeve, 1509)
        .say(ROLE_KEITH, 1510, FACE_FIERCE)
        .playBgm(20)
        .enter(keys(4, 15))
        .enter(kLooter)
        .playSound(kWolfHowl)
        .say(kHound, 210)
        .at(50)
        .markTile(kNorthSluice)
        .markTile(kSouthSluice)
        .at(99)
        .battleStart();
}

void events(const Stage& stage) {
    // The race for the lightning rod.
    stage.event(kSherryTakesSword, reaches(ROLE_SHERRY, kSword), script(1))
        .give(ROLE_SHERRY, WEAPON_CALADBOLG)
        .closeEvent(kLooterTakesSword);
    // Whichever of the two arrives first closes the other's event, so there is one Caladbolg to be
    // had. If the looter gets to 996 first, event 1501 is closed, he holds the sword, and his
    // target changes from 996 to 79. If Sherry is first, 1502 is closed and he gets neither the
    // sword nor the new target.
    stage.event(kLooterTakesSword, reaches(kLooter, kSword), script(2))
        .closeEvent(kSherryTakesSword)
        .seize(kLooter, WEAPON_CALADBOLG)
        .setTarget(kLooter, kGetaway);
    // Tile 79 is the target event 1502 gives him, so this is how a successful theft ends. Losing
    // the sword does not lose the battle.
    stage.exit(1503, kLooter, kGetaway, script(3));
}

void outcomes(const Stage& stage) {
    // The trigger is the start of turn 41, which leaves the player forty full turns. All six ways
    // to lose run the one kDefeat script.
    stage.event(1505, turnBegins(41), kDefeat);
    stage.event(1506, falls(ROLE_SHERRY), kDefeat);
    stage.event(1508, falls(kDikeReeve), kDefeat);
    stage.event(1509, falls(kReedCutter), kDefeat);
    stage.event(1510, reaches(kNorthSaboteur, kNorthSluice), kDefeat);
    stage.event(1511, reaches(kSouthSaboteur, kSouthSluice), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(1507, enemyGone(), kVictory);
    stage.script(kVictory).victory().say(kDikeReeve, 9999).goldBonus().at(29).nextStage();
}

}  // namespace

void GameLogic::copyStageData15() {
    const Stage stage(15);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
