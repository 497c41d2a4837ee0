/*
 * Checks what a battle pays out: points for kills and healing, who is credited with a kill, how
 * points turn into levels, and where a beaten commander's equipment goes. The expected numbers are
 * written out by hand, except in the award test, which reuses getExpKO(). Units come from the
 * Field fixture, which gives each test a fresh game on grass.
 */
#include "field.h"

using Experience = Field;

TEST_F(Experience, KillsAndHealingPayByTier) {
    const int tag = commander(CLASS_LORD, 1), foe = commander(CLASS_LORD, 2, FACTION_ENEMY);
    // The first entry names std::array so that the element type can be deduced; the bare braces
    // after it convert to it. Raising the first tier from 1 to 2 lowers the pay from 28 to 26,
    // while raising the foe's to 3 lifts it to 39.
    for (auto [tier, foeTier, exp] : {std::array{1, 1, 28}, {2, 1, 26}, {1, 3, 39}, {5, 0, 5}, {5, 5, 27}}) {
        set(tag, {{PROP_PLV, tier}});
        set(foe, {{PROP_PLV, foeTier}});
        EXPECT_EQ(Game::getExpKO(tag, foe), exp) << tier << " against " << foeTier;
    }
    // Pay does not grow in step with the points healed: 10 earn 8, but 20 earn just 10. With the
    // rune stone 10 earn 14.
    const std::array<int, 4> heals[] = {{1, ITEM_NONE, 10, 8},
                                        {1, ITEM_NONE, 20, 10},
                                        {1, ORNAMENT_RUNE_STONE, 10, 14},
                                        {1, ORNAMENT_RUNE_STONE, 11, 15},
                                        {5, ITEM_NONE, 3, 0}};
    for (auto [tier, ornament, healed, exp] : heals) {
        set(tag, {{PROP_PLV, tier}, {PROP_OM, ornament}});
        EXPECT_EQ(Game::getExpHeal(tag, healed), exp) << healed;
    }
}

TEST_F(Experience, OnlyAFallenEnemyEarnsTheCommanderAnAward) {
    const int leader = commander(CLASS_LORD, 1);
    const int soldier = troop(TROOP_MONK, 2, leader, {{PROP_HP, 0}}), foe = troop(TROOP_MONK, 3);
    // The first argument is the unit that may have fallen. Here the foe still stands, in the next
    // call both are on one side, and in the third the foe's own side struck it down.
    Game::calculateEXP(foe, soldier);
    Game::calculateEXP(soldier, leader);
    set(foe, {{PROP_HP, 0}});
    Game::calculateEXP(foe, troop(TROOP_MONK, 4));
    EXPECT_THAT(game.expAwards, IsEmpty());
    // The soldier has 0 HP himself, yet his leader is still credited. The award is keyed by the
    // fallen foe's tag.
    Game::calculateEXP(foe, soldier);
    EXPECT_THAT(game.expAwards, ElementsAre(Pair(foe, ExpAward{leader, Game::getExpKO(leader, foe)})));
}

TEST_F(Experience, LevelsEndInAClassChangeOrAtTheTop) {
    const struct {
        int num, side, level, exp, gain, newLevel, newExp;
        // The first flag tells of a gained level, the second of a class change, which starts the
        // levels again. A level takes 100 points: 90 + 120 = 210 lifts level 3 to 5 with 10 left.
        // An ally's rogue stops at level 9 with 99 points, and a hero's points drop to 0 at level
        // 10.
        LevelUp result;
    } cases[] = {
        // clang-format off
        {CLASS_ROGUE, FACTION_PLAYER,  3, 10,   20,  3, 30, {false, false}},
        {CLASS_ROGUE, FACTION_PLAYER,  3, 90,  120,  5, 10, {true,  false}},
        {CLASS_ROGUE, FACTION_PLAYER,  9, 80,   30,  1, 10, {true,  true}},
        {CLASS_ROGUE, FACTION_PLAYER,  1,  0, 1250,  2, 50, {true,  true}},
        {CLASS_HERO,  FACTION_PLAYER,  9, 80,   30, 10,  0, {true,  false}},
        {CLASS_HERO,  FACTION_PLAYER, 10,  0,   30, 10,  0, {false, false}},
        {CLASS_ROGUE, FACTION_ALLY,    8, 50,  250,  9, 99, {true,  false}},
        {CLASS_ROGUE, FACTION_ALLY,    9, 50,   20,  9, 70, {false, false}},
        {CLASS_ROGUE, FACTION_ALLY,    9, 99,   30,  9, 99, {false, false}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const int tag = commander(c.num, 1, c.side, {{PROP_LV, c.level}, {PROP_EXP, c.exp}});
        EXPECT_EQ(Game::upGrade(tag, c.gain), c.result);
        EXPECT_EQ(Game::pty(tag, PROP_LV), c.newLevel);
        EXPECT_EQ(Game::pty(tag, PROP_EXP), c.newExp);
    }
}

TEST_F(Experience, SpoilsAreWornThenStowedOrSold) {
    const int victor = commander(CLASS_LORD, 1);
    const int loser =
        commander(CLASS_LORD, 2, FACTION_ENEMY,
                  {{PROP_WP, WEAPON_CALADBOLG}, {PROP_AR, ARMOR_PLATE_ARMOR}, {PROP_OM, ORNAMENT_CROSS_OF_COPTIC}});
    Game::acquireItem(-1, loser);
    Game::acquireItem(victor, commander(CLASS_LORD, 3, FACTION_ENEMY));
    EXPECT_THAT(game.msgQueue, IsEmpty());

    Game::acquireItem(victor, loser);
    EXPECT_EQ(Game::pty(victor, PROP_WP), WEAPON_CALADBOLG);
    EXPECT_EQ(Game::pty(victor, PROP_AR), ARMOR_PLATE_ARMOR);
    // The loser still carries everything, so a second call pays again. The victor now wears the
    // weapon and armour, so the spare weapon is stowed and the spare armour becomes 96 gold.
    Game::acquireItem(victor, loser);
    const TipMessage cross{"OM", ORNAMENT_CROSS_OF_COPTIC};
    EXPECT_THAT(game.msgQueue, ElementsAre(cross, TipMessage{"G", 96}, TipMessage{"WP", WEAPON_CALADBOLG}, cross));
    EXPECT_EQ(game.gold, 96);
    EXPECT_THAT(game.wpItems, ElementsAre(Pair(0, WEAPON_CALADBOLG)));
    EXPECT_EQ(game.omItems.size(), 2u);
}
