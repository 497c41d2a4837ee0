// The market of lashed rafts. Assassins come for Sherry from every side, and it is twenty turns until dawn.

#include <array>

#include "data/stages/builder.h"
#include "logic/help.h"

namespace {

using namespace screenplay;

constexpr Key kSehgal{1};
constexpr Key kAkitahn{2};
constexpr Key kEsto{3};
constexpr Key kOsto{4};

constexpr ScriptId kDefeat{6};
constexpr ScriptId kVictory{8};

/// Three each to the east, west, north and south.
constexpr std::array kApproaches{1079, 1199, 1319, 1042, 1162, 1282, 61, 58, 64, 1860, 1857, 1863};
// Keys 1 to 4 are the leaders, so followers start at 5. Subtracting this turns a follower's key
// into an index from 0 to 11.
constexpr int kFirstFollower = 5;

void armies(const Stage& stage) {
    // Two separate shuffles, one for the leaders and one for the followers. Each must hold the
    // indexes 0 to 11 without repeats, or two armies of one wave would share a tile. The leaders
    // use only the first four entries, so they take four different approaches out of twelve.
    const std::vector<int> first = Help::getRandList(kApproaches.size());
    const std::vector<int> second = Help::getRandList(kApproaches.size());

    // The leaders come first.
    stage
        .enemy(kSehgal,
               {.role = ROLE_SEHGAL, .num = CLASS_DRAGON_RIDER, .lv = 9, .turn = 2, .gid = kApproaches[first[0]]})
        .carries(WEAPON_LANCE, ARMOR_CHAIN_MAIL, ORNAMENT_PAVISE)
        .troops(TROOP_WYVERN, 6);
    stage
        .enemy(kAkitahn,
               {.role = ROLE_AKITAHN, .num = CLASS_SERPENT_KNIGHT, .lv = 10, .turn = 2, .gid = kApproaches[first[1]]})
        .carries(WEAPON_LANCE, ARMOR_ROBE, ORNAMENT_PAVISE)
        .troops(TROOP_LIZARDMAN, 6);
    stage.enemy(kEsto, {.role = ROLE_ESTO, .num = CLASS_LILITH, .lv = 10, .turn = 2, .gid = kApproaches[first[2]]})
        .carries(WEAPON_GREAT_SWORD, ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER)
        .troops(TROOP_GARGOYLE, 3)
        .troops(TROOP_VAMPIRE_BAT, 2);
    stage.enemy(kOsto, {.role = ROLE_OSTO, .num = CLASS_SCYLLA, .lv = 10, .turn = 2, .gid = kApproaches[first[3]]})
        .carries(ARMOR_ROBE, ORNAMENT_BUCKLER)
        .troops(TROOP_THEROS, 5);

    // On turn 2 an army comes by every approach.
    const auto arrives = [&](int number, COMMANDERS num, int level) {
        // Key 14, for example, takes second[9], and the number found there picks the tile.
        const int tile = kApproaches[second[number - kFirstFollower]];
        return stage.enemy(key(number), {.num = num, .lv = level, .turn = 1, .gid = tile});
    };
    // Each pass adds one army of each kind, one level weaker than the pass before. With i = 1 it
    // makes keys 6, 10 and 14, all at level 9. The four passes fill keys 5 to 16, one for each
    // approach, so a change to the count must also fit kApproaches and keys(5, 16) below.
    for (int i = 0; i < 4; ++i) {
        arrives(5 + i, CLASS_KRAKEN, 10 - i).troops(TROOP_THEROS, 5);
        arrives(9 + i, CLASS_HAWK_KNIGHT, 10 - i).carries(ARMOR_CHAIN_MAIL, ORNAMENT_BUCKLER).troops(TROOP_GRIPEN, 5);
        arrives(13 + i, CLASS_SERPENT_RIDER, 10 - i).carries(ARMOR_ROBE, ORNAMENT_PAVISE).troops(TROOP_LIZARDMAN, 5);
    }
}

void turns(const Stage& stage) {
    stage.opening()
        .playBgm(22)
        .enter({ROLE_ADON, ROLE_LESTER, ROLE_MEDEA})
        .say(ROLE_ADON, 1701)
        .say(ROLE_LESTER, 1702, FACE_TROUBLED)
        .say(ROLE_MEDEA, 1703)
        .at(11)
        .enter({kSehgal, kAkitahn, kEsto, kOsto})
        .at(99)
        .battleStart();

    stage.turn(2).enter(keys(5, 16));
}

void outcomes(const Stage& stage) {
    stage.event(1706, falls(ROLE_SHERRY), kDefeat);
    stage.script(kDefeat).defeat();

    stage.event(1707, enemyGone(), kVictory);
    // Holding out is as good as winning. Once twenty turns are over, the start of turn 21 runs the
    // same script as killing everyone, provided Sherry has not fallen.
    stage.event(1708, turnBegins(21), kVictory);
    stage.script(kVictory).victory().at(29).nextStage();
}

}  // namespace

void GameLogic::copyStageData17() {
    const Stage stage(17);
    armies(stage);
    turns(stage);
    outcomes(stage);
}
