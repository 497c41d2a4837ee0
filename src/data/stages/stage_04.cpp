// The flooded clay pits. Ginam has sealed the graveyard too, and the potters must be got away.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Keys number the commanders of this stage alone; the same figure can be somebody else in the next
// one. Ginam, Baldo and Keith also have a role, set in armies(), and the scripts call them by
// either name: Keith enters as kKeith but is recruited as ROLE_KEITH.
constexpr Key kGinam{0};
constexpr Key kLooter{5};
constexpr Key kLootersMate{6};
constexpr Key kBaldo{7};
constexpr Key kEastPotter{10};
constexpr Key kWestPotter{11};
constexpr Key kKeith{12};

// Tile numbers, counted like the .gid fields: the looter starts on 667 and marches to 278. The
// horn's tile and the getaway each serve both as his destination and as the tile a reaches() test
// waits for, so the two uses must keep the same number.
constexpr int kHorn = 278;
constexpr int kGetaway = 991;
constexpr int kEastPottersHome = 964;
constexpr int kWestPottersHome = 898;

// These two events have names because each closes the other, and the first does so before the
// second has been set up. Message numbers are a separate series: the 404 and 405 in the opening
// are lines of speech.
constexpr int kElwinTakesHorn = 404;
constexpr int kLooterTakesHorn = 405;
constexpr ScriptId kVictory{0};
constexpr ScriptId kDefeat{1};

void armies(const Stage& stage) {
    // The potters.
    stage.ally(kEastPotter, {.num = CLASS_CIVILIAN, .lv = 9, .gid = 660})
        .marchesTo(kEastPottersHome)
        .troops(TROOP_CIVILIAN, 4);
    stage.ally(kWestPotter, {.num = CLASS_CIVILIAN, .lv = 8, .gid = 548})
        .marchesTo(kWestPottersHome)
        .troops(TROOP_CIVILIAN, 4);

    // The graveyard.
    stage.enemy(kGinam, {.role = ROLE_GINAM, .num = CLASS_UNDEAD_WARLOCK, .lv = 7, .gid = 199})
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_UNDEAD_SOLDIER, 5);
    stage.enemy(key(1), {.num = CLASS_UNDEAD_WARLOCK, .lv = 1, .gid = 261}).carries(ARMOR_ROBE).troops(TROOP_ZOMBIE, 5);
    stage.enemy(key(2), {.num = CLASS_UNDEAD_WARLOCK, .lv = 2, .gid = 265}).carries(ARMOR_ROBE).troops(TROOP_ZOMBIE, 5);
    stage.enemy(key(3), {.num = CLASS_SLIME_LORD, .lv = 7, .gid = 389}).troops(TROOP_SLIME, 4);
    stage.enemy(key(4), {.num = CLASS_SLIME_LORD, .lv = 9, .gid = 394}).troops(TROOP_SLIME, 4);
    // Comes in with Ginam's group in spite of its high key, since the opening lists these keys one
    // by one.
    stage.enemy(key(16), {.num = CLASS_MAGICIAN, .lv = 3, .gid = 203})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_PHANTOM, 4);

    // On the river.
    stage.enemy(kLooter, {.num = CLASS_SERPENT_RIDER, .lv = 9, .gid = 667})
        .marchesTo(kHorn)
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_LIZARDMAN, 5);
    // The mate holds his place until event 405 sets him to assault. If Elwin gets the horn first,
    // that event is closed and no script changes this order.
    stage.enemy(kLootersMate, {.num = CLASS_SERPENT_RIDER, .lv = 8, .gid = 339})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 5);

    // Baldo's bailiffs.
    stage.enemy(kBaldo, {.role = ROLE_BALDO, .num = CLASS_THUG, .lv = 10, .gid = 987})
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_LEGION_ARCHER, 5);
    stage.enemy(key(8), {.num = CLASS_THUG, .lv = 7, .gid = 921})
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HETAIROI_FOOT, 3)
        .troops(TROOP_RORARII, 2);
    stage.enemy(key(9), {.num = CLASS_THUG, .lv = 8, .gid = 983})
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_RORARII, 3)
        .troops(TROOP_GLADIATOR, 2);
    stage.enemy(key(15), {.num = CLASS_HAWK_KNIGHT, .lv = 3, .gid = 319})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);

    // Keith's wing, on turn 6.
    stage.ally(kKeith, {.role = ROLE_KEITH, .num = CLASS_FALCON_KNIGHT_KEITH, .lv = 1, .turn = 5, .gid = 63})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIFFIN, 5);
    stage.ally(key(13), {.num = CLASS_FALCON_LORD, .lv = 1, .turn = 5, .gid = 59})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIFFIN, 5);
}

void turns(const Stage& stage) {
    // The calls form a timeline, which at() moves on to steps 18 and 27. Ginam's first line goes
    // through sayUnseen() because he is not on the map until the enter() that follows it; after
    // that he speaks with say().
    stage.opening()
        .playBgm(2)
        .enter({ROLE_ELWIN, ROLE_HEIN, ROLE_RIANA, ROLE_SCOTT, ROLE_SHERRY})
        .enter({kEastPotter, kWestPotter})
        .say(ROLE_SHERRY, 404, FACE_FIERCE)
        .say(ROLE_SCOTT, 405, FACE_FIERCE)
        .say(ROLE_RIANA, 402)
        .say(ROLE_HEIN, 406, FACE_TROUBLED)
        .say(ROLE_ELWIN, 403, FACE_TROUBLED)
        // A voice calls the roll of the dead.
        .at(18)
        .playBgm(12)
        .sayUnseen(kGinam, 407)
        .enter({key(2), key(1), kGinam, key(4), key(3), key(16)})
        .at(27)
        .enter({kLootersMate, kLooter})
        .say(kGinam, 408)
        .say(kLooter, 417)
        .say(kEastPotter, 418)
        .enter({key(9), key(8), kBaldo, key(15)})
        .say(kBaldo, 409)
        .say(ROLE_SHERRY, 410, FACE_FIERCE)
        .battleStart();

    stage.turn(6).enter({kKeith, key(13)}).at(4).say(kKeith, 411, FACE_FIERCE).say(ROLE_SHERRY, 412, FACE_FIERCE);
}

// Whoever reaches the tile first settles the race. Each of the two events closes the other, so the
// horn cannot go once to Elwin and then again to the looter.
void events(const Stage& stage) {
    // The race for the potters' horn.
    stage.event(kElwinTakesHorn, reaches(ROLE_ELWIN, kHorn), script(2))
        .closeEvent(kLooterTakesHorn)
        .give(ROLE_ELWIN, ORNAMENT_GIALLARS_HORN);
    // With the horn in hand the looter is sent from 278 to 991, and his mate gives up guarding to
    // attack.
    stage.event(kLooterTakesHorn, reaches(kLooter, kHorn), script(3))
        .closeEvent(kElwinTakesHorn)
        .seize(kLooter, ORNAMENT_GIALLARS_HORN)
        .setTarget(kLooter, kGetaway)
        .setOrder({kLootersMate}, OBJECTIVE_ASSAULT);
    // The looter is given kGetaway as a target only in event 405, so this belongs to the branch in
    // which he took the horn.
    stage.event(406, reaches(kLooter, kGetaway), script(4)).leaveAlone(kLooter);
    stage.event(409, meets(ROLE_ELWIN, ROLE_BALDO), script(5)).say(ROLE_ELWIN, 413).say(ROLE_BALDO, 414);
    stage.event(410, meets(ROLE_HEIN, ROLE_GINAM), script(6)).say(ROLE_HEIN, 415).say(ROLE_GINAM, 416);
}

void outcomes(const Stage& stage) {
    stage.event(402, falls(ROLE_ELWIN), kDefeat);
    stage.event(403, falls(ROLE_SHERRY), kDefeat);
    // Losing either potter loses the stage. The victory script leans on this, as the east potter
    // speaks in it.
    stage.event(407, falls(kEastPotter), kDefeat);
    stage.event(408, falls(kWestPotter), kDefeat);
    // Turn 40 is the last that can be played out; defeat comes as 41 begins.
    stage.event(411, turnBegins(41), kDefeat);
    stage.script(kDefeat).defeat();

    // The only event that wins. The potters reaching 964 and 898 sets off nothing, for no
    // reaches() event watches those tiles.
    stage.event(401, enemyGone(), kVictory);
    // Keith has to be entered before he changes team and is recruited. If the battle outlasts turn
    // 6 this is his second enter(), so the script relies on that call accepting somebody who has
    // already come.
    stage.script(kVictory)
        .victory()
        .say(kEastPotter, 9999)
        .goldBonus()
        // Keith joins even if the battle was over before he came.
        .enter(kKeith)
        .setTeam(ROLE_KEITH, TEAM_SHERRY)
        .recruit(ROLE_KEITH)
        .say(kEastPotter, 401)
        .give(kEastPotter, ARMOR_MIRAGE_ROBE)
        .at(10)
        .nextStage();
}

}  // namespace

// The handle is local and nothing is returned, so what the four steps set up has to outlive it
// elsewhere. Event numbers begin with the stage's own digit, here 401 to 411.
void GameLogic::copyStageData4() {
    const Stage stage(4);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
