// The rock-salt mine. The Emperor pays Chaos all he has, and Elwin comes to get his parcel back.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

constexpr Key kChaos{1};
constexpr Key kBozel{2};
constexpr Key kBernhardt{3};
constexpr Key kEggbert{4};

// Chaos stands on this tile, and the effect that brings him in is shown there just before he
// enters.
constexpr int kDais = 112;
constexpr int kRianasPlace = 270;
constexpr int kReynasPlace = 275;

constexpr ScriptId kDefeat{6};
constexpr ScriptId kVictory{7};

// Chaos, Bozel and the Emperor are declared as enemies only so that they can enter and speak. All
// three leave before battleStart(), so their levels and arms do not weigh in the fight.
void armies(const Stage& stage) {
    // The parties to the settlement. Only Eggbert stays to fight.
    stage.enemy(kChaos, {.role = ROLE_CHAOS, .num = CLASS_EVIL_GOD, .lv = 1, .turn = 1, .gid = kDais});
    stage.enemy(kBozel, {.role = ROLE_BOZEL, .num = CLASS_DARK_PRINCE, .lv = 10, .turn = 1, .gid = 175})
        .carries(WEAPON_CHAOS_ROD, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_BLUE_WALKER, 4);
    stage.enemy(kBernhardt, {.role = ROLE_BERNHARDT, .num = CLASS_EMPEROR, .lv = 10, .turn = 1, .gid = 178})
        .carries(WEAPON_ALHAZARD, ARMOR_MIRAGE_ROBE, ORNAMENT_PERSEUSS_BOOTS)
        .troops(TROOP_ROYAL_GUARD, 4);
    // Eggbert has no leave() in the opening, so he must be beaten for enemyGone() to hold.
    stage.enemy(kEggbert, {.role = ROLE_EGGBERT, .num = CLASS_DARK_BISHOP, .lv = 10, .turn = 1, .gid = 482})
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_BLUE_WALKER, 5);

    // Closing in on the auditors.
    stage.enemy(key(5), {.num = CLASS_UNDEAD_WARRIOR, .lv = 10, .gid = 250})
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_UNDEAD_SOLDIER, 5);
    stage.enemy(key(6), {.num = CLASS_CERBERUS, .lv = 10, .gid = 163}).troops(TROOP_FELHUNTER, 5);
    stage.enemy(key(7), {.num = CLASS_IRON_GIANT, .lv = 10, .gid = 564}).troops(TROOP_STONE_GIANT, 5);
    stage.enemy(key(8), {.num = CLASS_MINOTAUR, .lv = 10, .gid = 558}).troops(TROOP_SKULL_DRAGON, 5);
    // Key 13 stands here by place, not by number. It is still within keys(5, 13), which brings on
    // all nine nameless companies.
    stage.enemy(key(13), {.num = CLASS_DEMON_LORD, .lv = 10, .gid = 477})
        .carries(WEAPON_GREAT_SWORD, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);

    // Holding the south shaft.
    stage.enemy(key(9), {.num = CLASS_NECROMANCER, .lv = 10, .gid = 1005})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_PHANTOM, 5);
    // This group has guards() and the one above does not: the auditors are pressed from the start
    // while the shaft is held.
    stage.enemy(key(10), {.num = CLASS_THUBAN, .lv = 10, .gid = 727}).guards().troops(TROOP_RED_FAFNIR, 5);
    stage.enemy(key(11), {.num = CLASS_RED_DRAGON, .lv = 10, .gid = 715}).guards().troops(TROOP_MUSHHUSHSHU, 5);
    stage.enemy(key(12), {.num = CLASS_VAMPIRE_LORD, .lv = 7, .gid = 946})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_VAMPIRE_BAT, 5);
}

void turns(const Stage& stage) {
    // The auditors' tiles and team are set before they enter. Stage 18 left both on TEAM_NONE, and
    // without this they would not be Elwin's to command, nor stand at 270 and 275. Eggbert enters
    // late, after the talk between Chaos and the Emperor, and speaks the last line. Then each of
    // the other three is shown teleporting before he leaves, and only after that do the companies
    // come on.
    stage.opening()
        .playBgm(11)
        // The auditors are Elwin's again, but far from him.
        .setTile(InRoster{ROLE_RIANA}, kRianasPlace)
        .setTile(InRoster{ROLE_REYNA}, kReynasPlace)
        .setTeam(InRoster{ROLE_RIANA}, TEAM_ELWIN)
        .setTeam(InRoster{ROLE_REYNA}, TEAM_ELWIN)
        .enter({kBozel, kBernhardt})
        .enter({ROLE_REYNA, ROLE_RIANA})
        .say(ROLE_BOZEL, 2001)
        // Chaos appears. The payment covers the interest.
        .showMagicAt(SPELL_SCRIPT_EFFECT, kDais)
        .enter(kChaos)
        .say(ROLE_CHAOS, 2002)
        .say(ROLE_CHAOS, 2003)
        .say(ROLE_BERNHARDT, 2004)
        .say(ROLE_CHAOS, 2005)
        .say(ROLE_BERNHARDT, 2006)
        .say(ROLE_CHAOS, 2007)
        .say(ROLE_BERNHARDT, 2008)
        .enter(kEggbert)
        .say(ROLE_EGGBERT, 2009)
        // The Emperor is sent to the sundial.
        .showMagic(SPELL_TELEPORT, ROLE_CHAOS)
        .leave(ROLE_CHAOS)
        .showMagic(SPELL_TELEPORT, ROLE_BERNHARDT)
        .leave(ROLE_BERNHARDT)
        .showMagic(SPELL_TELEPORT, ROLE_BOZEL)
        .leave(ROLE_BOZEL)
        .at(35)
        .enter(keys(5, 13))
        .at(99)
        .battleStart();
}

void outcomes(const Stage& stage) {
    // Elwin's fall is the one way to lose. There is no turn limit, and unlike in stage 18 the fall
    // of Riana or Reyna does not end the battle, though they start far from help.
    stage.event(2006, falls(ROLE_ELWIN), kDefeat);
    stage.script(kDefeat).defeat();

    // The three who left in the opening are not there to be beaten. Eggbert and keys 5 to 13 are
    // what remains, ten commanders in all.
    stage.event(2007, enemyGone(), kVictory);
    stage.script(kVictory).victory().at(29).nextStage();
}

}  // namespace

void GameLogic::copyStageData20() {
    // There is no events() step, as nothing happens between the opening and the end of the battle.
    const Stage stage(20);
    armies(stage);
    turns(stage);
    outcomes(stage);
}
