// The dry cistern. Eighteen come to object, two more come by mistake, and Chaos opens the vault.

#include <array>

#include "data/stages/builder.h"
#include "logic/help.h"

namespace {

using namespace screenplay;

// Keys start at 2, and the opening enters 2 to 26. The waves take 27 to 51, and the porters sit at
// 90 and 91, clear of both runs.
constexpr Key kChaos{2};
constexpr Key kBozel{3};
constexpr Key kFaias{4};
constexpr Key kEsto{5};
constexpr Key kOsto{6};
constexpr Key kSampson{90};
constexpr Key kVaran{91};

constexpr ScriptId kDefeat{1};
constexpr ScriptId kVictory{2};

// All the waves start on this one tile.
constexpr int kVault = 450;
// The waves use keys from 27 upward, so the 25 of them end at 27 + 24 = 51. A count of 64 would
// reach 27 + 63 = 90 and collide with Sampson's key.
constexpr int kWaveCount = 25;
constexpr int kWavesPerLevel = 5;
// Must stay above 26, the last key used in armies().
constexpr int kFirstWaveKey = 27;
// The first wave enters on turn 3, one turn after the porters, and the last on turn 3 + 24 = 27.
constexpr int kFirstWaveTurn = 3;

// Pairs a commander class with the function that equips its army. The lambdas in the table capture
// nothing, so they convert to plain function pointers and the table can be constexpr.
struct WaveKind {
    COMMANDERS leader;
    // Takes the Army by value and returns nothing, so the gear and troops have to reach the stage
    // through that copy.
    void (*muster)(Army army);
};

// clang-format off
constexpr std::array<WaveKind, 5> kWaveKinds{{
    {CLASS_NECROMANCER,  [](Army army) { army.carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
                                             .troops(TROOP_BLUE_WALKER, 5); }},
    {CLASS_DEMON_LORD,   [](Army army) { army.carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_BUCKLER)
                                             .troops(TROOP_DEMON, 5); }},
    {CLASS_VAMPIRE_LORD, [](Army army) { army.carries(WEAPON_WAND, ARMOR_ROBE)
                                             .troops(TROOP_GARGOYLE, 2).troops(TROOP_VAMPIRE_BAT, 3); }},
    {CLASS_RED_DRAGON,   [](Army army) { army.troops(TROOP_MUSHHUSHSHU, 5); }},
    {CLASS_THUBAN,       [](Army army) { army.troops(TROOP_RED_FAFNIR, 5); }},
}};
// clang-format on

void armies(const Stage& stage) {
    // Chaos and the collectors.
    stage.enemy(kChaos, {.role = ROLE_CHAOS, .num = CLASS_EVIL_GOD, .lv = 1, .gid = 78})
        .guards()
        .carries(ARMOR_MIRAGE_ROBE)
        .troops(TROOP_UNDEAD_SOLDIER, 1)
        .troops(TROOP_BLUE_WALKER, 1)
        .troops(TROOP_DEMON, 1)
        .troops(TROOP_GARGOYLE, 1);
    // Bozel and Faias are the two enemies in armies() without a guards() call.
    stage.enemy(kBozel, {.role = ROLE_BOZEL, .num = CLASS_DARK_PRINCE, .lv = 10, .gid = 169})
        .carries(WEAPON_CHAOS_ROD, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_BLUE_WALKER, 4);
    stage.enemy(kFaias, {.role = ROLE_FAIAS, .num = CLASS_VAMPIRE_LORD, .lv = 10, .gid = 173})
        .carries(WEAPON_WAND, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA)
        .troops(TROOP_BLUE_WALKER, 4);
    // From Esto on, keys 5 to 26 have the same classes, levels, gear and troops as in stage 22;
    // the tiles and the guards() calls differ. The two lists are separate, so a change of balance
    // in one does not reach the other.
    stage.enemy(kEsto, {.role = ROLE_ESTO, .num = CLASS_LILITH, .lv = 10, .gid = 871})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 3);
    stage.enemy(kOsto, {.role = ROLE_OSTO, .num = CLASS_SCYLLA, .lv = 10, .gid = 878})
        .guards()
        .carries(ARMOR_ROBE)
        .troops(TROOP_LIZARDMAN, 5);

    // The rest of the office.
    stage.enemy(key(7), {.num = CLASS_NECROMANCER, .lv = 10, .gid = 470})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_WILDFIRE, 5);
    stage.enemy(key(8), {.num = CLASS_NECROMANCER, .lv = 9, .gid = 492})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_AHRIMAN, 5);
    stage.enemy(key(9), {.num = CLASS_NECROMANCER, .lv = 8, .gid = 146})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_BLUE_WALKER, 5);
    stage.enemy(key(10), {.num = CLASS_NECROMANCER, .lv = 7, .gid = 330})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_WILDFIRE, 5);
    stage.enemy(key(11), {.num = CLASS_DEMON_LORD, .lv = 7, .gid = 890})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    stage.enemy(key(12), {.num = CLASS_DEMON_LORD, .lv = 8, .gid = 322})
        .guards()
        .carries(WEAPON_WAR_AXE, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    stage.enemy(key(13), {.num = CLASS_DEMON_LORD, .lv = 9, .gid = 487})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    stage.enemy(key(14), {.num = CLASS_DEMON_LORD, .lv = 10, .gid = 691})
        .guards()
        .carries(WEAPON_GREAT_SWORD, ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_DEMON, 5);
    stage.enemy(key(15), {.num = CLASS_VAMPIRE_LORD, .lv = 6, .gid = 897})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_GARGOYLE, 2)
        .troops(TROOP_VAMPIRE_BAT, 3);
    stage.enemy(key(16), {.num = CLASS_VAMPIRE_LORD, .lv = 9, .gid = 317})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    stage.enemy(key(17), {.num = CLASS_VAMPIRE_LORD, .lv = 8, .gid = 543})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_GARGOYLE, 2)
        .troops(TROOP_VAMPIRE_BAT, 3);
    stage.enemy(key(18), {.num = CLASS_VAMPIRE_LORD, .lv = 7, .gid = 729})
        .guards()
        .carries(WEAPON_WAND, ARMOR_ROBE)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    stage.enemy(key(19), {.num = CLASS_RED_DRAGON, .lv = 10, .gid = 794}).guards().troops(TROOP_MUSHHUSHSHU, 5);
    stage.enemy(key(20), {.num = CLASS_RED_DRAGON, .lv = 9, .gid = 189}).guards().troops(TROOP_MUSHHUSHSHU, 5);
    stage.enemy(key(21), {.num = CLASS_RED_DRAGON, .lv = 8, .gid = 475}).guards().troops(TROOP_MUSHHUSHSHU, 5);
    stage.enemy(key(22), {.num = CLASS_RED_DRAGON, .lv = 7, .gid = 215}).guards().troops(TROOP_MUSHHUSHSHU, 5);
    stage.enemy(key(23), {.num = CLASS_THUBAN, .lv = 10, .gid = 788}).guards().troops(TROOP_RED_FAFNIR, 5);
    stage.enemy(key(24), {.num = CLASS_THUBAN, .lv = 9, .gid = 134}).guards().troops(TROOP_RED_FAFNIR, 5);
    stage.enemy(key(25), {.num = CLASS_THUBAN, .lv = 8, .gid = 335}).guards().troops(TROOP_RED_FAFNIR, 5);
    stage.enemy(key(26), {.num = CLASS_THUBAN, .lv = 7, .gid = 674}).guards().troops(TROOP_RED_FAFNIR, 5);

    // Varan and Sampson, on turn 2.
    stage.ally(kSampson, {.role = ROLE_SAMPSON, .num = CLASS_ANIKI, .lv = 9, .turn = 1, .gid = 832})
        .carries(ORNAMENT_WEDJATS_EYE)
        .troops(TROOP_MUSCULAR, 5);
    stage.ally(kVaran, {.role = ROLE_VARAN, .num = CLASS_ANIKI, .lv = 10, .turn = 1, .gid = 812})
        .carries(ORNAMENT_WEDJATS_EYE)
        .troops(TROOP_MUSCULAR, 5);
}

void turns(const Stage& stage) {
    // Jessica has no army in armies() and is entered by role, while Chaos comes in with the run of
    // keys and can speak right after it.
    stage.opening()
        .playBgm(24)
        .enter(keys(2, 26))
        .at(50)
        .say(ROLE_CHAOS, 2501)
        .enter(ROLE_JESSICA)
        .say(ROLE_JESSICA, 2502, FACE_FIERCE)
        .at(99)
        .battleStart();

    // The porters make twenty.
    stage.turn(2)
        .playBgm(22)
        .enter({kVaran, kSampson})
        .say(ROLE_SAMPSON, 2503)
        .say(ROLE_VARAN, 2504)
        .say(ROLE_BOZEL, 2505, FACE_FIERCE)
        .say(ROLE_FAIAS, 2506)
        .say(ROLE_ADON, 2507)
        .say(ROLE_JESSICA, 2508, FACE_TROUBLED);
}

// Chaos's fall wins at once, however many armies are left, whereas stages 22 to 24 wait for
// enemyGone(). The turn limit of 98 lies far beyond the last wave on turn 27.
void outcomes(const Stage& stage) {
    stage.event(2501, turnBegins(98), kDefeat);
    stage.event(2510, falls(ROLE_ELWIN), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(2502, falls(ROLE_CHAOS), kVictory);
    // This script closes with ending() where the other stages call nextStage().
    stage.script(kVictory).victory().ending();
}

/// One army a turn climbs out of the vault. The kinds are dealt from a shuffled pack, with one card left over, so that
/// each comes about as often as the others.
void waves(const Stage& stage) {
    // The pack has 26 cards for 25 waves. With cards 0 to 25, kind 0 has six (0, 5, 10, 15, 20,
    // 25) and each other kind five. If the card left over is of kind 0, each kind comes five
    // times; otherwise kind 0 comes six times and one other kind four.
    const std::vector<int> pack = Help::getRandList(kWaveCount + 1);
    for (int i = 0; i < kWaveCount; ++i) {
        // Counts from 1, while i counts from 0 for the keys, the turns and the pack.
        const int wave = i + 1;
        const Key leader = key(kFirstWaveKey + i);
        // The remainder picks the kind: card 13 gives 13 % 5 = 3, the red dragon, and card 25
        // gives 0, the necromancer. It also keeps the index inside the table.
        const WaveKind& kind = kWaveKinds[pack[i] % kWaveKinds.size()];
        // The level uses integer division: waves 1 to 4 get 1, waves 5 to 9 get 2, and so on up to
        // 5 for waves 20 to 24. Wave 25 alone reaches 25 / 5 + 1 = 6.
        kind.muster(
            stage.enemy(leader, {.num = kind.leader, .lv = wave / kWavesPerLevel + 1, .turn = wave, .gid = kVault}));
        // Each wave gets an entrance on a turn of its own, so i = 0 enters on turn 3 and i = 24 on
        // turn 27.
        stage.turn(kFirstWaveTurn + i).enter(leader);
    }
}

}  // namespace

// waves() draws its pack on each call, so the order of the kinds can change between set-ups while
// the rest of the stage stays fixed.
void GameLogic::copyStageData25() {
    const Stage stage(25);
    armies(stage);
    turns(stage);
    outcomes(stage);
    waves(stage);
}
