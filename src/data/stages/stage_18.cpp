// The gallery of the aqueduct. Elwin fights his way to the Emperor, and Bozel makes off with both auditors.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

constexpr Key kBernhardt{1};
constexpr Key kKanio{2};
constexpr Key kMorgan{7};
constexpr Key kGinam{12};
constexpr Key kRidel{14};
constexpr Key kBozel{16};

// Bozel's own tile and the teleport effect that announces him both use this, so he appears where
// the light does.
constexpr int kBozelsDoor = 240;

// This event alone has a name because the abduction script has to close it.
constexpr int kBozelLosesPatience = 1807;
constexpr ScriptId kDefeat{2};
constexpr ScriptId kVictory{3};
constexpr ScriptId kAbduction{6};

// The Emperor and his guards have keys 1 to 15, and Bozel has 16. The opening and the later order
// to attack both use keys(1, 15), so a new guard must come into that range, and Bozel must stay
// out of it.
void armies(const Stage& stage) {
    // The Emperor, and a guard every few arches.
    stage.enemy(kBernhardt, {.role = ROLE_BERNHARDT, .num = CLASS_EMPEROR, .lv = 4, .gid = 140})
        .guards()
        .carries(WEAPON_ALHAZARD, ARMOR_MIRAGE_ROBE, ORNAMENT_WEDJATS_EYE)
        .troops(TROOP_ROYAL_GUARD, 6);
    stage.enemy(kKanio, {.role = ROLE_KANIO, .num = CLASS_BISHOP, .lv = 10, .gid = 238})
        .guards()
        .carries(WEAPON_WAND, ARMOR_DRAGON_SCALE, ORNAMENT_CROSS_OF_COPTIC)
        .troops(TROOP_CRUSADE, 5);
    stage.enemy(key(3), {.num = CLASS_HOLY_KNIGHT, .lv = 10, .gid = 636})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE_KNIGHT, 5);
    stage.enemy(key(4), {.num = CLASS_HOLY_KNIGHT, .lv = 9, .gid = 946})
        .guards()
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE, 5);
    stage.enemy(key(5), {.num = CLASS_BISHOP, .lv = 5, .gid = 1110})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_ABBE, 5);
    stage.enemy(key(6), {.num = CLASS_BISHOP, .lv = 6, .gid = 800})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_ABBE, 5);
    // Morgan's two troops() calls add up to one company of five, three phantoms and two wildfires.
    stage.enemy(kMorgan, {.role = ROLE_MORGAN, .num = CLASS_ARCH_MAGE, .lv = 10, .gid = 228})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_PHANTOM, 3)
        .troops(TROOP_WILDFIRE, 2);
    stage.enemy(key(8), {.num = CLASS_CENTURION, .lv = 6, .gid = 782})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(9), {.num = CLASS_CENTURION, .lv = 5, .gid = 1092})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(key(10), {.num = CLASS_ARCH_MAGE, .lv = 7, .gid = 472})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_LEGION_ARCHER, 5);
    stage.enemy(key(11), {.num = CLASS_WITCH, .lv = 7, .gid = 1401})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_AHRIMAN, 5);
    stage.enemy(kGinam, {.role = ROLE_GINAM, .num = CLASS_UNDEAD_WARLOCK, .lv = 10, .gid = 490})
        .guards()
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_UNDEAD_SOLDIER, 5);
    stage.enemy(key(13), {.num = CLASS_UNDEAD_WARLOCK, .lv = 7, .gid = 1421})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_ZOMBIE, 5);
    stage.enemy(kRidel, {.role = ROLE_RIDEL, .num = CLASS_CAPTAIN_KNIGHT, .lv = 9, .gid = 326})
        .guards()
        .carries(WEAPON_BALROG_SPEAR, ARMOR_DRAGON_SCALE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 4)
        .troops(TROOP_ROYAL_CAVALRY, 2);
    stage.enemy(key(15), {.num = CLASS_UNDEAD_WARRIOR, .lv = 7, .gid = 1256})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_UNDEAD_SOLDIER, 5);

    // Bozel, when the Emperor falls or has waited long enough.
    stage.enemy(kBozel, {.role = ROLE_BOZEL, .num = CLASS_DARK_PRINCE, .lv = 7, .turn = 15, .gid = kBozelsDoor})
        .carries(WEAPON_CHAOS_ROD, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_BLUE_WALKER, 4);
}

void turns(const Stage& stage) {
    stage.opening()
        .playBgm(24)
        .enter(keys(1, 15))
        .at(20)
        .enter({ROLE_LEON, ROLE_ELWIN, ROLE_REYNA, ROLE_RIANA})
        .say(ROLE_LEON, 1801, FACE_FIERCE)
        .say(ROLE_ELWIN, 1802)
        .say(ROLE_REYNA, 1805)
        .say(ROLE_RIANA, 1806, FACE_TROUBLED)
        .at(99)
        .battleStart();
}

// The Emperor stands still for nine turns, attacks from turn 10, and is taken away at turn 16 if
// he has not fallen by then.
void events(const Stage& stage) {
    // The Emperor comes to meet them.
    stage.event(1801, turnBegins(10), script(1)).setOrder({ROLE_BERNHARDT}, OBJECTIVE_ASSAULT);
    // This and the next event lead to one script, so the auditors are lost whether the player
    // beats the Emperor or lets time run out. Killing him early only brings it forward.
    stage.event(1806, falls(ROLE_BERNHARDT), kAbduction);
    stage.event(kBozelLosesPatience, turnBegins(16), kAbduction);
    // Bozel has to enter before he speaks, and Riana answers before she is taken. Each teleport
    // effect is shown before its leave(), while the one it is played on is still there. The
    // auditors' team is cleared first, so that they belong to nobody once they are gone; the
    // opening of stage 20 gives them back to Elwin. The last step closes the turn-16 event: if the
    // Emperor falls on turn 12, the script runs then and must not run again four turns later.
    stage.script(kAbduction)
        .playBgm(16)
        // Riana and Reyna march with neither party until they are found.
        .at(5)
        .setTeam(ROLE_RIANA, TEAM_NONE)
        .setTeam(ROLE_REYNA, TEAM_NONE)
        .at(10)
        .showMagicAt(SPELL_TELEPORT, kBozelsDoor)
        .enter(kBozel)
        .say(ROLE_BOZEL, 1803)
        .say(ROLE_RIANA, 1807, FACE_FIERCE)
        .showMagic(SPELL_TELEPORT, ROLE_RIANA)
        .leave(ROLE_RIANA)
        .showMagic(SPELL_TELEPORT, ROLE_REYNA)
        .leave(ROLE_REYNA)
        .showMagic(SPELL_TELEPORT, ROLE_BERNHARDT)
        .leave(ROLE_BERNHARDT)
        .say(ROLE_LEON, 1804, FACE_FIERCE)
        .showMagic(SPELL_TELEPORT, ROLE_BOZEL)
        .leave(ROLE_BOZEL)
        // The guards leave their posts.
        .at(24)
        .setOrder(keys(1, 15), OBJECTIVE_ASSAULT)
        .at(99)
        .closeEvent(kBozelLosesPatience);
}

void outcomes(const Stage& stage) {
    // The loss of Riana or Reyna is a defeat only if they fall. The abduction takes them off with
    // leave(), and the battle goes on after it with the guards attacking.
    stage.event(1802, falls(ROLE_ELWIN), kDefeat);
    stage.event(1803, falls(ROLE_RIANA), kDefeat);
    stage.event(1804, falls(ROLE_REYNA), kDefeat);
    // Turn 26 is the limit, so there are twenty-five full turns, ten of them after Bozel's latest
    // arrival at the start of turn 16.
    stage.event(1805, turnBegins(26), kDefeat);
    stage.script(kDefeat).defeat();

    // The Emperor's fall does not win the stage by itself. It starts the abduction, and the
    // remaining guards still have to be beaten.
    stage.event(1810, enemyGone(), kVictory);
    stage.script(kVictory).victory().at(29).nextStage();
}

}  // namespace

void GameLogic::copyStageData18() {
    // events() is a separate step here because the abduction belongs to neither the opening nor
    // the ending. It shares kBozel and kBozelsDoor with armies().
    const Stage stage(18);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
