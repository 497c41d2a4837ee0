// The dye works. Sherry reaches Jessica just ahead of Eggbert, and everyone makes for the landing.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Enemies take 1 to 15 and the three allies 20 to 22. The gap lets the opening bring on the whole
// pursuit with keys(1, 15) without catching Jessica, Medea or Lester, who are already there.
constexpr Key kEggbert{1};
constexpr Key kLooter{9};
constexpr Key kJessica{20};
constexpr Key kMedea{21};
constexpr Key kLester{22};

// kOrb is both the looter's first goal and the tile that settles the race; kGetaway is where he
// heads afterwards. kExit is the landing, marked in the opening and used by the heroes' exits.
constexpr int kRuneStone = 159;
constexpr int kOrb = 947;
constexpr int kGetaway = 1010;
constexpr int kExit = 935;

// These two event numbers have names because each event closes the other, so the first one chained
// must refer to the second before it is set up.
constexpr int kSherryTakesOrb = 1102;
constexpr int kLooterTakesOrb = 1103;
// Scripts 1 to 11 belong to the events and exits, and 14 to Eggbert's departure. 12 and 13 must
// stay out of that set.
constexpr ScriptId kDefeat{12};
constexpr ScriptId kVictory{13};

// The three dyers start as allies with an automatic order, which stands until the opening hands
// them to the player. Enemy keys are grouped by place and not by number, so 13 stands beside 3,
// and 12 beside 8.
void armies(const Stage& stage) {
    // The dyers and their ferryman.
    stage.ally(kJessica, {.role = ROLE_JESSICA, .num = CLASS_MAGE, .lv = 2, .gid = 257, .order = OBJECTIVE_AUTO})
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_MONK, 4);
    stage.ally(kMedea, {.role = ROLE_MEDEA, .num = CLASS_CONJURATOR, .lv = 4, .gid = 307, .order = OBJECTIVE_AUTO})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_MONK, 4);
    stage
        .ally(kLester,
              {.role = ROLE_LESTER, .num = CLASS_CROCODILE_KNIGHT, .lv = 2, .gid = 279, .order = OBJECTIVE_AUTO})
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_MERMAN, 5);

    // Eggbert's pursuit.
    stage.enemy(kEggbert, {.role = ROLE_EGGBERT, .num = CLASS_DARK_BISHOP, .lv = 3, .gid = 55})
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_CARBUNCLES_RING)
        .troops(TROOP_AHRIMAN, 6);
    // No role is set from here on, so these enemies are reached by key.
    stage.enemy(key(2), {.num = CLASS_ARCH_MAGE, .lv = 7, .gid = 36})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_LEGION_ARCHER, 5);
    stage.enemy(key(3), {.num = CLASS_HAWK_KNIGHT, .lv = 10, .gid = 99})
        .carries(WEAPON_LANCE, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(13), {.num = CLASS_CAPTAIN, .lv = 2, .gid = 40})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_LEGION_ARCHER, 5);

    // Between the works and the landing.
    stage.enemy(key(4), {.num = CLASS_HAWK_KNIGHT, .lv = 9, .gid = 579})
        .carries(WEAPON_LANCE, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(5), {.num = CLASS_HAWK_KNIGHT, .lv = 8, .gid = 724})
        .carries(WEAPON_LANCE, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(6), {.num = CLASS_THUG, .lv = 10, .gid = 589})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_SAVAGE, 5);
    stage.enemy(key(7), {.num = CLASS_SERGEANT, .lv = 10, .gid = 572})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE)
        .troops(TROOP_HETAIROI_FOOT, 5);
    stage.enemy(key(8), {.num = CLASS_SERGEANT_KNIGHT, .lv = 10, .gid = 618})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL)
        .troops(TROOP_HETAIROI_HORSE, 5);
    stage.enemy(key(12), {.num = CLASS_SERGEANT, .lv = 7, .gid = 739})
        .guards()
        .carries(ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_RORARII, 5);

    // On the river and in the bay.
    stage.enemy(kLooter, {.num = CLASS_SERPENT_RIDER, .lv = 10, .gid = 689})
        .marchesTo(kOrb)
        .carries(WEAPON_LANCE, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 3);
    // guards() keeps this rider and the next out of the race: only kLooter is sent to the orb.
    stage.enemy(key(10), {.num = CLASS_SERPENT_RIDER, .lv = 9, .gid = 896})
        .guards()
        .carries(ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(11), {.num = CLASS_SERPENT_RIDER, .lv = 8, .gid = 996})
        .guards()
        .carries(ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);
    stage.enemy(key(14), {.num = CLASS_SCYLLA, .lv = 7, .gid = 992}).guards().troops(TROOP_LIZARDMAN, 5);
    // Five calls of one troop each add up to five, three gargoyles and two bats, listed in turn so
    // that the kinds alternate.
    stage.enemy(key(15), {.num = CLASS_LILITH, .lv = 7, .gid = 890})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GARGOYLE, 1)
        .troops(TROOP_VAMPIRE_BAT, 1)
        .troops(TROOP_GARGOYLE, 1)
        .troops(TROOP_VAMPIRE_BAT, 1)
        .troops(TROOP_GARGOYLE, 1);
}

// The dyers speak first by role and later by key; either names the same commander because armies
// sets both.
void turns(const Stage& stage) {
    // Changing side and setting the team are separate steps, and each of the three needs both: the
    // first puts them under the player, the second puts them with Sherry. They come before
    // battleStart so that the first turn already has them.
    stage.opening()
        .playBgm(10)
        .enter({kJessica, kMedea, kLester})
        .enter({ROLE_SHERRY, ROLE_AARON})
        .say(ROLE_JESSICA, 1101, FACE_FIERCE)
        .say(ROLE_MEDEA, 1102)
        .say(ROLE_LESTER, 1103, FACE_FIERCE)
        .say(ROLE_MEDEA, 1104)
        .say(ROLE_JESSICA, 1105, FACE_TROUBLED)
        .playBgm(16)
        .at(22)
        .enter(keys(1, 15))
        .at(40)
        .say(kLester, 1106, FACE_FIERCE)
        .say(ROLE_AARON, 1107, FACE_FIERCE)
        .say(kJessica, 1108, FACE_TROUBLED)
        .say(kEggbert, 1109)
        .say(ROLE_SHERRY, 1110, FACE_FIERCE)
        .say(kJessica, 1111, FACE_TROUBLED)
        // The three are the player's from the first turn.
        .at(50)
        .changeSide(ROLE_JESSICA, FACTION_PLAYER)
        .changeSide(ROLE_MEDEA, FACTION_PLAYER)
        .changeSide(ROLE_LESTER, FACTION_PLAYER)
        .setTeam(ROLE_JESSICA, TEAM_SHERRY)
        .setTeam(ROLE_MEDEA, TEAM_SHERRY)
        .setTeam(ROLE_LESTER, TEAM_SHERRY)
        .markTile(kExit)
        .at(99)
        .battleStart();
}

// Besides gifts and exits, this holds the race for the orb, which whoever gets there first must
// settle for good.
void events(const Stage& stage) {
    stage.event(1101, reaches(ROLE_JESSICA, kRuneStone), script(1)).give(ROLE_JESSICA, ORNAMENT_RUNE_STONE);

    // The race for the orb in the bay.
    stage.event(kSherryTakesOrb, reaches(ROLE_SHERRY, kOrb), script(2))
        .give(ROLE_SHERRY, ORNAMENT_ORB_OF_TERRARIA)
        .closeEvent(kLooterTakesOrb);
    // If the looter reaches 947 first, Sherry's event is closed, so she can't be given the same
    // orb by stepping there later. He seizes it and gets 1010 as his new target. Without that step
    // his goal would still be the tile he stands on, and the exit below would not be reached.
    stage.event(kLooterTakesOrb, reaches(kLooter, kOrb), script(3))
        .closeEvent(kSherryTakesOrb)
        .seize(kLooter, ORNAMENT_ORB_OF_TERRARIA)
        .setTarget(kLooter, kGetaway);
    stage.exit(1104, kLooter, kGetaway, script(4));

    // Eggbert has a meeting.
    stage.event(1117, turnBegins(10), script(14)).leave(ROLE_EGGBERT);

    // Each of the seven needs an exit and a script of its own, since an exit is tied to one
    // commander. They all share one tile.
    stage.exit(1105, ROLE_JESSICA, kExit, script(5));
    stage.exit(1106, ROLE_MEDEA, kExit, script(6));
    stage.exit(1107, ROLE_LESTER, kExit, script(7));
    stage.exit(1108, ROLE_SHERRY, kExit, script(8));
    stage.exit(1109, ROLE_AARON, kExit, script(9));
    stage.exit(1110, ROLE_SCOTT, kExit, script(10));
    stage.exit(1111, ROLE_KEITH, kExit, script(11));
}

void outcomes(const Stage& stage) {
    // Only Jessica and Sherry must survive. No event watches for the fall of Medea, Lester or the
    // others.
    stage.event(1112, falls(ROLE_JESSICA), kDefeat);
    stage.event(1113, falls(ROLE_SHERRY), kDefeat);
    // The turn limit gives sixteen turns, as the event trips when turn 17 begins.
    stage.event(1114, turnBegins(17), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(1115, enemyGone(), kVictory);
    // An empty player side counts as a win here because the heroes can leave by the landing. It
    // runs the same script as beating the enemy, so both ways lead to the next stage.
    stage.event(1116, playerGone(), kVictory);
    stage.script(kVictory).victory().at(9).nextStage();
}

}  // namespace

// The order follows the references: armies gives out the keys, turns moves the dyers to the
// player, and events and outcomes then watch those same commanders.
void GameLogic::copyStageData11() {
    const Stage stage(11);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
