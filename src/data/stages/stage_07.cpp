// The Grain Exchange. Rolan and Aaron hold the Towns' winter bread until the siege costs more than it is worth.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Keys do not carry over between stages: Kramer is 10 on the downs, 40 here and 34 in the
// bell-founders' town, while 10 is Uki here. What links a person from stage to stage is the role.
constexpr Key kRolan{0};
constexpr Key kAaron{1};
constexpr Key kWestKeeper{4};
constexpr Key kEastKeeper{5};
constexpr Key kWestTowerKeeper{6};
constexpr Key kEastTowerKeeper{7};
constexpr Key kUki{10};
constexpr Key kAkitahn{11};
constexpr Key kZolm{14};
constexpr Key kCamilla{15};
// The numbers from 31 up belong to those who arrive later. They lie outside the ranges the opening
// enters, which stop at 24, so these commanders stay away until turns() names them.
constexpr Key kBaldo{31};
constexpr Key kRidel{32};
constexpr Key kSehgal{33};
constexpr Key kGinam{34};
constexpr Key kVolga{35};
constexpr Key kMorgan{36};
constexpr Key kKramer{40};
constexpr Key kVargas{41};

constexpr int kCrown = 216;
// Each tower tile has several users: the keeper starts on it and a besieger is sent to it, and the
// east one is also the target of the relief riders, keys 22 to 24. Changing the number moves them
// together.
constexpr int kWestTower = 68;
constexpr int kEastTower = 93;

constexpr ScriptId kVictory{0};
// Scripts 1 to 4 are the talks and 10 is the crown. This stage has no exits.
constexpr ScriptId kDefeat{7};

void armies(const Stage& stage) {
    // The garrison.
    stage.ally(kRolan, {.role = ROLE_ROLAN, .num = CLASS_HOLY_KNIGHT, .lv = 9, .gid = 240})
        .guards(303)
        .carries(WEAPON_BALROG_SPEAR, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_CRUSADE, 5);
    stage.ally(kAaron, {.role = ROLE_AARON, .num = CLASS_BRAVE_WARRIOR_AARON, .lv = 9, .gid = 113})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_BALLISTA, 5);
    // Keys 2 and 3 can be lost without losing the stage, unlike Rolan, Aaron and the four keepers.
    stage.ally(key(2), {.num = CLASS_LORD, .lv = 4, .gid = 205})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HASTATUS, 5);
    stage.ally(key(3), {.num = CLASS_LORD, .lv = 6, .gid = 212})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HASTATUS, 5);
    // The troops are given one at a time to keep them alternating: nun, archer, nun, archer. Two
    // calls of two would make the same four but in another order.
    stage.ally(kWestKeeper, {.num = CLASS_PRESBYTER, .lv = 1, .gid = 76})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL)
        .troops(TROOP_NUN, 1)
        .troops(TROOP_ARCHER, 1)
        .troops(TROOP_NUN, 1)
        .troops(TROOP_ARCHER, 1);
    // The same four troops as the west keeper's, in the opposite order, starting with an archer.
    stage.ally(kEastKeeper, {.num = CLASS_PRESBYTER, .lv = 3, .gid = 85})
        .guards()
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL)
        .troops(TROOP_ARCHER, 1)
        .troops(TROOP_NUN, 1)
        .troops(TROOP_ARCHER, 1)
        .troops(TROOP_NUN, 1);
    // The keeper starts on the very tile he has to hold, so guards() needs no argument. Rolan, by
    // contrast, starts on 240 and is given 303.
    stage.ally(kWestTowerKeeper, {.num = CLASS_LORD, .lv = 8, .gid = kWestTower})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE)
        .troops(TROOP_ARCHER, 5);
    stage.ally(kEastTowerKeeper, {.num = CLASS_LORD, .lv = 10, .gid = kEastTower})
        .guards()
        .carries(WEAPON_LONG_BOW, ARMOR_ROBE)
        .troops(TROOP_ARCHER, 5);
    // No guards() here: a target sends this commander from 103 to the east tower at 93. Keys 23
    // and 24 are given the same one.
    stage.ally(key(22), {.num = CLASS_FALCON_LORD, .lv = 4, .gid = 103, .target = kEastTower})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL)
        .troops(TROOP_GRIFFIN, 5);
    stage.ally(key(23), {.num = CLASS_FALCON_LORD, .lv = 6, .gid = 122, .target = kEastTower})
        .carries(WEAPON_LANCE, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIFFIN, 5);
    stage.ally(key(24), {.num = CLASS_KNIGHT_LORD, .lv = 4, .gid = 305, .target = kEastTower})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_HUSSAR, 5);

    // The besiegers.
    stage.enemy(kUki, {.role = ROLE_UKI, .num = CLASS_SERPENT_KNIGHT, .lv = 9, .gid = 260})
        .guards(kWestTower)
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 6);
    // Starts on 285 and is given the east tower, tile 93, where the keeper stands. Uki has the
    // west tower in the same way. Since the fall of either keeper is defeat, these two press
    // straight at what loses the stage.
    stage.enemy(kAkitahn, {.role = ROLE_AKITAHN, .num = CLASS_SERPENT_KNIGHT, .lv = 5, .gid = 285})
        .guards(kEastTower)
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_LIZARDMAN, 6);
    stage.enemy(key(12), {.num = CLASS_HAWK_KNIGHT, .lv = 7, .gid = 330})
        .guards(109)
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(13), {.num = CLASS_HAWK_KNIGHT, .lv = 6, .gid = 343})
        .guards(116)
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(kZolm, {.role = ROLE_ZOLM, .num = CLASS_CAPTAIN, .lv = 7, .gid = 435})
        .guards(241)
        .carries(WEAPON_LONG_BOW, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_SLING, 5);
    stage.enemy(kCamilla, {.role = ROLE_CAMILLA, .num = CLASS_WITCH, .lv = 7, .gid = 390})
        .guards(259)
        .carries(WEAPON_WAND, ARMOR_PLATE_ARMOR, ORNAMENT_BUCKLER)
        .troops(TROOP_AHRIMAN, 3)
        .troops(TROOP_WILDFIRE, 2);
    stage.enemy(key(16), {.num = CLASS_CAPTAIN, .lv = 1, .gid = 432})
        .guards(144)
        .carries(WEAPON_WAR_AXE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_TRIARII, 5);
    // Has neither a guard order nor a target, like keys 18, 19 and 21; the other besiegers in the
    // opening are each given a tile.
    stage.enemy(key(17), {.num = CLASS_PRIEST, .lv = 7, .gid = 496})
        .carries(WEAPON_WAND, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_NUN, 4);
    stage.enemy(key(18), {.num = CLASS_HAWK_KNIGHT, .lv = 3, .gid = 355})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    stage.enemy(key(19), {.num = CLASS_HAWK_KNIGHT, .lv = 2, .gid = 381})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GRIPEN, 5);
    // Its tile, 285, is the one Akitahn starts from, so it moves up behind him when he goes for
    // the tower.
    stage.enemy(key(20), {.num = CLASS_ARCH_MAGE, .lv = 1, .gid = 414})
        .guards(285)
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_WILDFIRE, 3)
        .troops(TROOP_PHANTOM, 2);
    stage.enemy(key(21), {.num = CLASS_UNDEAD_WARLOCK, .lv = 7, .gid = 429})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_ZOMBIE, 4);

    // From east and west, on turn 9.
    stage.enemy(kBaldo, {.role = ROLE_BALDO, .num = CLASS_THUG, .lv = 10, .turn = 8, .gid = 674})
        .carries(WEAPON_LONG_BOW, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_GLADIATOR, 3)
        .troops(TROOP_HETAIROI_FOOT, 2);
    stage.enemy(kRidel, {.role = ROLE_RIDEL, .num = CLASS_CAPTAIN_KNIGHT, .lv = 1, .turn = 10, .gid = 703})
        .carries(WEAPON_LANCE, ARMOR_DRAGON_SCALE, ORNAMENT_PAVISE)
        .troops(TROOP_STRATIOTAI, 6);
    stage.enemy(kSehgal, {.role = ROLE_SEHGAL, .num = CLASS_DRAGON_RIDER, .lv = 2, .turn = 10, .gid = 895})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 6);
    stage.enemy(kGinam, {.role = ROLE_GINAM, .num = CLASS_UNDEAD_WARLOCK, .lv = 7, .turn = 8, .gid = 770})
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_UNDEAD_SOLDIER, 5);
    stage.enemy(kVolga, {.role = ROLE_VOLGA, .num = CLASS_DRAGON_RIDER, .lv = 5, .turn = 10, .gid = 866})
        .carries(WEAPON_LANCE, ARMOR_PLATE_ARMOR, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 6);
    // Single troops are interleaved with the archers: one, one, one and two make five. The order
    // of the calls is the order of the row, so merging them would change it.
    stage.enemy(kMorgan, {.role = ROLE_MORGAN, .num = CLASS_ARCH_MAGE, .lv = 8, .turn = 9, .gid = 799})
        .carries(WEAPON_WAND, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_AHRIMAN, 1)
        .troops(TROOP_LEGION_ARCHER, 1)
        .troops(TROOP_AHRIMAN, 1)
        .troops(TROOP_LEGION_ARCHER, 2);

    // From the south, on turn 19.
    stage.enemy(kKramer, {.role = ROLE_KRAMER, .num = CLASS_DRAGON_KNIGHT, .lv = 5, .turn = 19, .gid = 974})
        .carries(WEAPON_BALROG_SPEAR, ARMOR_GOTHIC_CORSELET, ORNAMENT_ODINS_SHIELD)
        .troops(TROOP_WYVERN, 6);
    // Arrives in the same enter() as Kramer and speaks after him.
    stage.enemy(kVargas, {.role = ROLE_VARGAS, .num = CLASS_GENERAL, .lv = 1, .turn = 19, .gid = 978})
        .carries(WEAPON_DEVIL_AXE, ARMOR_DRAGON_SCALE, ORNAMENT_PAVISE)
        .troops(TROOP_HOPLITE, 6);
}

void turns(const Stage& stage) {
    // The garrison enters first, then the siege at step 16. Uki has to be on the map before
    // showMagic() names him as its target, which is why the besiegers' enter() comes ahead of the
    // talk and the thunder. Elwin and Rohga appear only at step 40.
    stage.opening()
        .playBgm(3)
        .enter(keys(7, 0))
        .enter(keys(22, 24))
        .at(16)
        .playBgm(8)
        .enter(keys(10, 21))
        // Camilla lends Uki some lightning, while he is standing in the moat.
        .say(kUki, 701)
        .say(kCamilla, 702)
        .showMagic(SPELL_THUNDER_STORM, ROLE_UKI, 0)
        .say(kZolm, 703)
        .say(kRolan, 704)
        .say(kAaron, 705, FACE_FIERCE)
        .say(kAkitahn, 706)
        // The relief arrives.
        .at(40)
        .enter({ROLE_ELWIN, ROLE_ROHGA})
        .say(ROLE_ROHGA, 707)
        .say(ROLE_ELWIN, 708, FACE_TROUBLED)
        .battleStart();

    // Six commanders come in with one call and nobody speaks, so the music is the only
    // announcement.
    stage.turn(9).playBgm(8).enter({kBaldo, kGinam, kMorgan, kRidel, kSehgal, kVolga});

    // The last wave comes one turn before the stage is won, so the garrison has only turn 19 to
    // hold out against it.
    stage.turn(19).playBgm(8).enter({kKramer, kVargas}).say(kKramer, 717).say(kVargas, 718);
}

// Three of the four talks are with Rolan, one each for Elwin, Scott and Riana, and each has its
// own event and script. Having had one does not close the others.
void events(const Stage& stage) {
    stage.event(701, meets(ROLE_ELWIN, ROLE_ROLAN), script(1)).say(ROLE_ELWIN, 711).say(ROLE_ROLAN, 712);
    stage.event(702, meets(ROLE_SHERRY, ROLE_AARON), script(2)).say(ROLE_SHERRY, 709).say(ROLE_AARON, 710);
    stage.event(703, meets(ROLE_SCOTT, ROLE_ROLAN), script(3)).say(ROLE_SCOTT, 713).say(ROLE_ROLAN, 714);
    // Rolan speaks first here, although Riana is the first one named in meets(). The order of the
    // say() calls decides who opens.
    stage.event(704, meets(ROLE_RIANA, ROLE_ROLAN), script(4)).at(2).say(ROLE_ROLAN, 716).say(ROLE_RIANA, 715);
    // Only Elwin's arrival on tile 216 counts.
    stage.event(720, reaches(ROLE_ELWIN, kCrown), script(10)).give(ROLE_ELWIN, ORNAMENT_CROWN_OF_KARTHUS);
}

void outcomes(const Stage& stage) {
    stage.event(705, falls(ROLE_ELWIN), kDefeat);
    stage.event(706, falls(ROLE_SHERRY), kDefeat);
    // Aaron must live, and the victory script depends on it, because it recruits him.
    stage.event(707, falls(ROLE_AARON), kDefeat);
    stage.event(708, falls(ROLE_ROLAN), kDefeat);
    // Each keeper has one of the granary's keys.
    stage.event(711, falls(kWestKeeper), kDefeat);
    stage.event(712, falls(kEastKeeper), kDefeat);
    stage.event(713, falls(kWestTowerKeeper), kDefeat);
    stage.event(714, falls(kEastTowerKeeper), kDefeat);
    // Eight events lead to this script: the falls of Elwin, Sherry, Aaron, Rolan and the four
    // keepers. Its content is therefore written once, apart from them.
    stage.script(kDefeat).defeat();

    // Time is on the garrison's side: where the stages before this one set a limit, here the start
    // of turn 20 wins. There is no enemyGone() event, so beating the besiegers early does not end
    // the battle.
    stage.event(710, turnBegins(20), kVictory);
    // Aaron joins on Sherry's team, as Keith did after the clay pits. Rolan is not recruited.
    stage.script(kVictory).victory().recruit(ROLE_AARON).setTeam(ROLE_AARON, TEAM_SHERRY).at(9).nextStage();
}

}  // namespace

// The finished stage is the sum of these four steps; dropping outcomes() would leave a battle with
// no way to win or lose it.
void GameLogic::copyStageData7() {
    const Stage stage(7);
    armies(stage);
    turns(stage);
    events(stage);
    outcomes(stage);
}
