// The burnt-out glassworks. The two parties meet again, and so does the whole of the Lender's staff.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Keys name armies within this stage. Numbers 1 and 2 are the allies and 3 to 26 the enemies.
// turns() brings the enemies in with keys(3, 26), so a new one must extend that range or be
// entered by name.
constexpr Key kMystery{1};
constexpr Key kIkreuz{2};
constexpr Key kBozel{3};
constexpr Key kFaias{4};
constexpr Key kEsto{5};
constexpr Key kOsto{6};

// Ids 1 and 2 are taken here, and events() uses script(3) and script(4) directly, so a new script
// in this stage needs 5 or above.
constexpr ScriptId kDefeat{1};
constexpr ScriptId kVictory{2};

// Sets the armies up under their keys. Their entrance is scripted in turns(), so an army added
// here alone has no enter step.
void armies(const Stage& stage) {
    // At the last furnace.
    stage.ally(kMystery, {.role = ROLE_MYSTERY, .num = CLASS_PALADIN, .lv = 2, .gid = 203})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE_KNIGHT, 6);
    // The gid and the target are both 83. They are written separately, so moving the start tile
    // leaves the target at 83 unless it is changed too.
    stage.ally(kIkreuz, {.role = ROLE_IKREUZ, .num = CLASS_PRESBYTER, .lv = 10, .gid = 83, .target = 83})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE, 5);

    // Bozel and the collectors.
    stage.enemy(kBozel, {.role = ROLE_BOZEL, .num = CLASS_DARK_PRINCE, .lv = 10, .gid = 718})
        .carries(WEAPON_CHAOS_ROD, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_BLUE_WALKER, 4)
        .troops(TROOP_GARGOYLE, 2);
    stage.enemy(kFaias, {.role = ROLE_FAIAS, .num = CLASS_VAMPIRE_LORD, .lv = 10, .gid = 838})
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_VAMPIRE_BAT, 6);
    // The number given to guards() is not the army's own gid: 405 against 503 here, and 287
    // against 385 for Osto. The two troops() calls add up, giving Esto 3 + 3 = 6.
    stage.enemy(kEsto, {.role = ROLE_ESTO, .num = CLASS_LILITH, .lv = 10, .gid = 503})
        .guards(405)
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 3);
    stage.enemy(kOsto, {.role = ROLE_OSTO, .num = CLASS_SCYLLA, .lv = 10, .gid = 385})
        .guards(287)
        .carries(ARMOR_ROBE)
        .troops(TROOP_LIZARDMAN, 5);

    // The rest of the office.
    stage.enemy(key(7), {.num = CLASS_NECROMANCER, .lv = 10, .gid = 859})
        .guards(1366)
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_WILDFIRE, 5);
    // An army without a .role cannot be named in falls(), meets() or say(), which are given roles
    // in this file. It is reached through its key.
    stage.enemy(key(8), {.num = CLASS_NECROMANCER, .lv = 9, .gid = 619})
        .guards(365)
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_AHRIMAN, 5);
    stage.enemy(key(9), {.num = CLASS_NECROMANCER, .lv = 8, .gid = 261})
        .guards(285)
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_BLUE_WALKER, 5);
    stage.enemy(key(10), {.num = CLASS_NECROMANCER, .lv = 7, .gid = 864})
        .guards(1208)
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_WILDFIRE, 5);
    stage.enemy(key(11), {.num = CLASS_DEMON_LORD, .lv = 7, .gid = 149})
        .guards(204)
        .carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    stage.enemy(key(12), {.num = CLASS_DEMON_LORD, .lv = 8, .gid = 547})
        .guards(447)
        .carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    stage.enemy(key(13), {.num = CLASS_DEMON_LORD, .lv = 9, .gid = 985})
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    stage.enemy(key(14), {.num = CLASS_DEMON_LORD, .lv = 10, .gid = 1267})
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    stage.enemy(key(15), {.num = CLASS_VAMPIRE_LORD, .lv = 6, .gid = 270})
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_GARGOYLE, 2)
        .troops(TROOP_VAMPIRE_BAT, 3);
    stage.enemy(key(16), {.num = CLASS_VAMPIRE_LORD, .lv = 9, .gid = 706})
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    stage.enemy(key(17), {.num = CLASS_VAMPIRE_LORD, .lv = 8, .gid = 1069})
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_GARGOYLE, 2)
        .troops(TROOP_VAMPIRE_BAT, 3);
    stage.enemy(key(18), {.num = CLASS_VAMPIRE_LORD, .lv = 7, .gid = 1510})
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    stage.enemy(key(19), {.num = CLASS_RED_DRAGON, .lv = 10, .gid = 831}).troops(TROOP_MUSHHUSHSHU, 5);
    stage.enemy(key(20), {.num = CLASS_RED_DRAGON, .lv = 9, .gid = 913}).troops(TROOP_MUSHHUSHSHU, 5);
    stage.enemy(key(21), {.num = CLASS_RED_DRAGON, .lv = 8, .gid = 990}).troops(TROOP_MUSHHUSHSHU, 5);
    stage.enemy(key(22), {.num = CLASS_RED_DRAGON, .lv = 7, .gid = 907}).troops(TROOP_MUSHHUSHSHU, 5);
    // Among keys 19 to 26 this is the one army with a guards() call.
    stage.enemy(key(23), {.num = CLASS_THUBAN, .lv = 10, .gid = 388}).guards(409).troops(TROOP_RED_FAFNIR, 5);
    stage.enemy(key(24), {.num = CLASS_THUBAN, .lv = 9, .gid = 555}).troops(TROOP_RED_FAFNIR, 5);
    stage.enemy(key(25), {.num = CLASS_THUBAN, .lv = 8, .gid = 1192}).troops(TROOP_RED_FAFNIR, 5);
    stage.enemy(key(26), {.num = CLASS_THUBAN, .lv = 7, .gid = 672}).troops(TROOP_RED_FAFNIR, 5);
}

void turns(const Stage& stage) {
    // The at() marks rise along the chain: 23, 50, 99. The enemies enter at 23, so Bozel is
    // already on the field when he speaks at 50. Mystery and Ikreuz come in after his line, and
    // battleStart() closes the scene.
    stage.opening()
        .playBgm(2)
        .enter({ROLE_SHERRY, ROLE_JESSICA, ROLE_KEITH, ROLE_LESTER})
        .say(ROLE_SHERRY, 2201, FACE_TROUBLED)
        .say(ROLE_JESSICA, 2202, FACE_TROUBLED)
        .say(ROLE_KEITH, 2203, FACE_FIERCE)
        .say(ROLE_LESTER, 2204, FACE_FIERCE)
        // Elwin is last, and buys the dinner.
        .enter({ROLE_ELWIN, ROLE_SONYA})
        .say(ROLE_ELWIN, 2206)
        .say(ROLE_SHERRY, 2207, FACE_TROUBLED)
        .playBgm(12)
        .at(23)
        .enter(keys(3, 26))
        .at(50)
        .say(ROLE_SONYA, 2218)
        .say(ROLE_BOZEL, 2219, FACE_FIERCE)
        .enter({kMystery, kIkreuz})
        .at(99)
        .battleStart();
}

void events(const Stage& stage) {
    // Bozel gives up the sale.
    stage.event(2210, turnBegins(16), script(3))
        .say(ROLE_BOZEL, 2205, FACE_FIERCE)
        .showMagic(SPELL_TELEPORT, ROLE_BOZEL)
        .leave(ROLE_BOZEL);
    // Hein has no army in armies(), so this meeting depends on his being on the field by other
    // means. Its script holds two spoken lines and nothing else.
    stage.event(2211, meets(ROLE_HEIN, ROLE_FAIAS), script(4)).say(ROLE_HEIN, 2216, FACE_FIERCE).say(ROLE_FAIAS, 2217);
}

// Four events share one defeat script, so a change to that scene applies to each way of losing.
void outcomes(const Stage& stage) {
    stage.event(2201, falls(ROLE_ELWIN), kDefeat);
    stage.event(2202, falls(ROLE_MYSTERY), kDefeat);
    stage.event(2203, falls(ROLE_IKREUZ), kDefeat);
    // The limit strikes as turn 41 begins, so turn 40 is the last that can be played through.
    // Bozel leaves 25 turns earlier, at the start of turn 16.
    stage.event(2205, turnBegins(41), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(2204, enemyGone(), kVictory);
    stage.script(kVictory)
        .victory()
        .playBgm(29)
        .recruit(ROLE_MYSTERY)
        // The helmet comes off.
        .at(12)
        .say(ROLE_MYSTERY, 2208)
        .setRole(ROLE_MYSTERY, ROLE_ROLAN)
        .say(ROLE_ROLAN, 2210)
        .say(ROLE_ROLAN, 2209)
        .give(ROLE_ELWIN, WEAPON_DRAVENHOLT)
        .say(ROLE_ELWIN, 2211, FACE_FIERCE)
        .say(ROLE_ROLAN, 2212)
        .say(ROLE_SCOTT, 2213, FACE_FIERCE)
        .say(ROLE_IKREUZ, 2214)
        .say(ROLE_RIANA, 2215)
        .give(ROLE_RIANA, WEAPON_CADUCEUS)
        .at(29)
        .nextStage();
}

}  // namespace

// Lays out the armies before the scripts that name their keys and roles. The Stage is a local and
// the four parts return nothing, so what they set up has to be held outside this function.
void GameLogic::copyStageData22() {
    const Stage stage(22);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
