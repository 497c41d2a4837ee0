/*
 * Checks which targets and tiles the spell search proposes, and which plan a caster settles on.
 * One magician stands on the board; the search helpers return the rated candidates with their
 * scores, while the aiming helpers return a single plan or nullopt once movement is weighed in.
 * Each test alters units, orders and statuses step by step, so its later expectations build on the
 * earlier ones.
 */
#include "field.h"

class SpellPlans : public Field {
protected:
    ScoreList targets(int spell) const {
        return Game::searchCastTarget(caster, -1, spell, 14, FACTION_PLAYER, kWidth, kHeight, tileOf(caster),
                                      game.terrain);
    }

    /// Tile -> score, for an area of radius 1.
    std::map<int, int> centres(int spell) const {
        // Indexing this map with a tile that was not proposed yields 0, so absence has to be
        // tested with contains.
        std::map<int, int> scores;
        for (auto [score, tile] :
             Game::searchCastPoint(-1, spell, 14, FACTION_PLAYER, 1, kWidth, kHeight, tileOf(caster), game.terrain)) {
            scores[tile] = score;
        }
        return scores;
    }

    std::optional<CastPlan> aim(int spell) const {
        return Game::getCastTarget(caster, -1, spell, kWidth, kHeight, game.terrain, Game::getStepCosts(caster));
    }

    std::optional<CastPlan> aimArea(int spell) const {
        return Game::getCastPoint(caster, spell, kWidth, kHeight, game.terrain, Game::getStepCosts(caster));
    }

    /// Moves 5 and casts 4 tiles far.
    const int caster = commander(CLASS_MAGICIAN, at(8, 7));
};

TEST_F(SpellPlans, CommandersAreRatedByTheirSquadsAndTheirFoes) {
    const int foe = commander(CLASS_LORD, at(12, 7), FACTION_ENEMY, {{PROP_MP, 9}});
    for (int row : {5, 6}) troop(TROOP_MONK, at(12, row), foe);
    EXPECT_THAT(targets(SPELL_BLESS), IsEmpty());
    // This elf is the only change between the two Bless expectations: the third troop makes the
    // blessing worth casting.
    troop(TROOP_ELF, at(12, 8), foe);
    EXPECT_THAT(targets(SPELL_BLESS), ElementsAre(Pair(4, at(8, 7))));
    EXPECT_THAT(targets(SPELL_MAGIC_SHIELD), ElementsAre(Pair(7, at(8, 7))));
    EXPECT_THAT(targets(SPELL_SEDUCE), ElementsAre(Pair(16, at(12, 7))));
    EXPECT_THAT(targets(SPELL_TERROR), ElementsAre(Pair(9, at(12, 7))));
    EXPECT_THAT(targets(SPELL_METEOR), IsEmpty());
    set(foe, {{PROP_SLEEP, 1}});
    EXPECT_THAT(targets(SPELL_TERROR), IsEmpty());
}

TEST_F(SpellPlans, HealingGoesToTheHurtAndFollowsACasterWhoHealsItself) {
    troop(TROOP_NUN, at(8, 8), caster, {{PROP_HP, 1}});
    EXPECT_THAT(targets(SPELL_GRACE), ElementsAre(Pair(3, at(8, 8))));
    set(caster, {{PROP_ORDER, OBJECTIVE_MARCH}});
    EXPECT_THAT(targets(SPELL_GRACE), IsEmpty());

    set(caster, {{PROP_ORDER, OBJECTIVE_AUTO}, {PROP_HP, 1}, {PROP_HR, 100}});
    // The plan names the tile to move to, then the target. Here both are (8, 3), four steps up:
    // the target is where the caster will stand, not where it stands now.
    EXPECT_EQ(aim(SPELL_GRACE), (CastPlan{at(8, 3), at(8, 3), 6}));
    EXPECT_EQ(aimArea(SPELL_HOLY_GRACE), (CastPlan{at(8, 7), at(8, 7), 90}));
}

TEST_F(SpellPlans, AFriendInTheAreaCountsDoubleAgainstIt) {
    for (int tile : {at(1, 1), at(3, 1), at(2, 0)}) troop(TROOP_ELF, tile);
    // Three foes one step from (2, 1) bring 3 each. The friend at (2, 2) then takes off 6, which
    // leaves 3. At (1, 2) one foe and that friend would make 3 - 6 = -3, so the tile is not
    // proposed at all.
    EXPECT_EQ(centres(SPELL_RESTRAINT)[at(2, 1)], 9);
    troop(TROOP_ELF, at(2, 2), caster, {{PROP_MUTE, 1}});
    EXPECT_EQ(centres(SPELL_RESTRAINT)[at(2, 1)], 3);
    EXPECT_FALSE(centres(SPELL_RESTRAINT).contains(at(1, 2)));
    // Only the mute friend needs dispelling; its own tile and the four next to it make 5 centres.
    EXPECT_EQ(centres(SPELL_DISPEL).size(), 5u);
    // Terror wants dispelling whenever its counter is off zero, even below it.
    troop(TROOP_ELF, at(10, 10), caster, {{PROP_CONFUSE, -1}});
    EXPECT_EQ(centres(SPELL_DISPEL).size(), 10u);
}

TEST_F(SpellPlans, TheBestTargetThatCanBeAimedAtIsChosen) {
    // Walls pin the caster to its tile. A single step would otherwise bring the slime 5 tiles off
    // within its reach of 4.
    fill(TERRAIN_WALL);
    troop(TROOP_SLIME, at(9, 7));
    troop(TROOP_SLIME, at(13, 7));
    EXPECT_EQ(aim(SPELL_INFERNO), std::nullopt) << "one is too near, the other too far";
    troop(TROOP_MONK, at(8, 4));
    troop(TROOP_MONK, at(8, 10));
    // Both monks are 3 tiles away and alike, so this also fixes the tie: the lower one wins.
    EXPECT_EQ(aim(SPELL_INFERNO), (CastPlan{at(8, 7), at(8, 10), 4}));
    set(caster, {{PROP_MUTE, 1}});
    EXPECT_EQ(aim(SPELL_INFERNO), std::nullopt);
    EXPECT_EQ(aimArea(SPELL_FIRE_RAIN), std::nullopt);
}

TEST_F(SpellPlans, AMarchingCasterDoesNotTurnBack) {
    // At 7 tiles the slime can be reached only by walking at least 3 steps to the left, which is
    // away from the first march target and towards the second.
    troop(TROOP_SLIME, at(1, 7));
    set(caster, {{PROP_ORDER, OBJECTIVE_MARCH}, {PROP_TARGET, at(19, 7)}});
    EXPECT_EQ(aim(SPELL_INFERNO), std::nullopt);
    set(caster, {{PROP_TARGET, at(0, 7)}});
    EXPECT_NE(aim(SPELL_INFERNO), std::nullopt);
}

TEST_F(SpellPlans, RageIsCastTwoStepsFromTheRivalOrNotAtAll) {
    commander(CLASS_LORD, at(9, 7), FACTION_ENEMY);
    // (9, 5) is two tiles from the rival and three steps from the caster. The plan's other fields
    // must keep their defaults, as the spell is given no target tile.
    EXPECT_EQ(aim(SPELL_RAGE), CastPlan{.moveto = at(9, 5)});
    set(caster, {{PROP_RESTRAINT, 1}});
    EXPECT_EQ(aim(SPELL_RAGE), std::nullopt);
    EXPECT_EQ(aim(SPELL_WRATH), std::nullopt);
}
