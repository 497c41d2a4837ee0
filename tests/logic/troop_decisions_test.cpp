/*
 * Checks how a single troop picks its action: walking back to its commander, trading blows,
 * shooting or casting. One helper asks for the whole decision, which depends on the commander's
 * tile and command range; the other lists just the exchanges open from the troop's present tile,
 * each with its score. Area spells also leave their tiles in the shared game state, which the last
 * tests inspect.
 */
#include "field.h"

class TroopDecisions : public Field {
protected:
    TroopAction decide(int tag) const {
        return Game::getTroopAction(tag, tileOf(leader), Game::getMaxRNG(leader), game.terrain, Game::getStepCosts(tag),
                                    kWidth, kHeight);
    }

    OptionList exchanges(int tag) const {
        OptionList options;
        Game::detectWeakEnemy(options, tag, tileOf(tag), Game::pty(tag, PROP_FAC), game.terrain, kWidth);
        return options;
    }

    /// Command range 3; gives its troops 2 attack and 3 defence.
    const int leader = commander(CLASS_LORD, at(5, 5));
};

TEST_F(TroopDecisions, AStragglerWalksHomePastAnEnemy) {
    const int tag = troop(TROOP_MONK, at(17, 5), leader);
    troop(TROOP_CIVILIAN, at(18, 5));
    // The monk is 12 tiles from its commander, whose range is 3, so it takes 5 steps back and
    // leaves the adjacent civilian alone.
    EXPECT_EQ(decide(tag), TroopAction{.moveto = at(12, 5)});
    set(tag, {{PROP_RESTRAINT, 1}});
    EXPECT_EQ(decide(tag), TroopAction{});
}

TEST_F(TroopDecisions, OrderedToMoveItClosesRanksInsteadOfFighting) {
    const int tag = troop(TROOP_MERMAN, at(7, 5), leader);
    troop(TROOP_CIVILIAN, at(7, 4));
    EXPECT_EQ(decide(tag).target, at(7, 4));
    // (6, 4) still touches the civilian and is also two steps from the commander, but diagonally.
    EXPECT_EQ(decide(tag).moveto, at(6, 4)) << "two steps off in a line is too far to stay";
    set(tag, {{PROP_ORDER, OBJECTIVE_MOVE}});
    EXPECT_EQ(decide(tag), TroopAction{.moveto = at(4, 5)});
}

TEST_F(TroopDecisions, AnArcherShootsTheWorstHurtFromNearItsCommander) {
    const int tag = troop(TROOP_ARCHER, at(5, 6), leader);
    troop(TROOP_THEROS, at(9, 4), -1, {{PROP_HP, 2}});
    troop(TROOP_THEROS, at(9, 6));
    const TroopAction action = decide(tag);
    EXPECT_EQ(action.target, at(9, 4));
    // From (5, 4) the wounded foe is exactly 4 tiles away and the commander is adjacent; from the
    // starting tile it would be 6 away. Nothing comes back at that distance, hence dam2 of 0.
    EXPECT_EQ(action.moveto, at(5, 4));
    EXPECT_EQ(action.dam2, 0);
    set(tag, {{PROP_BLIND, 1}});
    EXPECT_EQ(decide(tag), TroopAction{});
}

TEST_F(TroopDecisions, AnExchangeMustPayForItsRisk) {
    // Out of command range, with defence 11 against 10. Wounds below half weaken the blow.
    const int tag = troop(TROOP_MERMAN, at(15, 5), leader), foe = troop(TROOP_THEROS, at(16, 5), -1, {{PROP_AT, 21}});
    // The foe strikes for 21 - 11 = 10. At 26 HP a blow of 13 - 10 = 3 is refused and one of 4
    // accepted; at 14 HP the line runs between 9 and 10. With 10 HP left the answer would kill, so
    // even 60 attack is refused. An assault order accepts that risk, but not a blow of 10 - 10 =
    // 0.
    const struct {
        int hp, attack, order;
        bool accepted;
    } cases[] = {
        {26, 13, OBJECTIVE_AUTO, false},   {26, 14, OBJECTIVE_AUTO, true},     {20, 11, OBJECTIVE_AUTO, true},
        {14, 19, OBJECTIVE_AUTO, false},   {14, 20, OBJECTIVE_AUTO, true},     {10, 60, OBJECTIVE_AUTO, false},
        {10, 12, OBJECTIVE_ASSAULT, true}, {26, 10, OBJECTIVE_ASSAULT, false},
    };
    for (const auto& [hp, attack, order, accepted] : cases) {
        set(tag, {{PROP_HP, hp}, {PROP_AT, attack}, {PROP_ORDER, order}});
        // The bool counts as 1 or 0, the number of exchanges expected with the one foe.
        EXPECT_EQ(exchanges(tag).size(), accepted) << hp << " HP, " << attack << " AT";
    }
    set(tag, {{PROP_AT, 18}});
    set(foe, {{PROP_SLEEP, 1}, {PROP_HP, 10}});
    // The blow deals 18 - 10 = 8, and a sleeper does not strike back.
    EXPECT_THAT(exchanges(tag), ElementsAre(Pair(8 + 2, testing::Field(&AttackOption::dam2, 0))));
}

TEST_F(TroopDecisions, AnExchangeCarriesTheDiceAsTheyFell) {
    const int tag = troop(TROOP_HUSSAR, at(5, 6), leader, {{PROP_ORDER, OBJECTIVE_ASSAULT}});
    const int foe = troop(TROOP_BERSERKER, at(5, 7));
    for (int seed = 0; seed < 60; ++seed) {
        Help::setRand(seed);
        // The calls from here to superc must keep this order, because they draw on the same random
        // sequence as the code under test. The attacker's critical is rolled before its damage,
        // the foe's after.
        AttackOption expected{.gid = at(5, 6), .ogid = at(5, 7), .supera = Game::isSuperAttack(tag)};
        const int dealt = damage(tag, foe);
        expected.dam1 = expected.supera ? damage(tag, foe, true) : dealt;
        const int taken = damage(foe, tag);
        expected.superc = Game::isSuperAttack(foe);
        expected.dam2 = expected.superc ? damage(foe, tag, true) : taken;
        Help::setRand(seed);
        // The score weighs the ordinary blows even if a critical one fell; only dam1 and dam2
        // carry the critical damage.
        EXPECT_THAT(exchanges(tag), ElementsAre(Pair(dealt - taken, expected)));
    }
}

TEST_F(TroopDecisions, EqualVictimsAreListedUpDownLeftRightAndLeonSparesCivilians) {
    const int tag = troop(TROOP_MERMAN, at(15, 5), leader);
    const TileList around{at(15, 4), at(15, 6), at(14, 5), at(16, 5)};
    for (int tile : around) troop(TROOP_CIVILIAN, tile);
    TileList listed;
    for (const auto& [score, option] : exchanges(tag)) listed.push_back(option.ogid);
    EXPECT_EQ(listed, around);
    set(leader, {{PROP_ROLE, ROLE_LEON}});
    // The commander is 10 tiles away, beyond its command range, and its role still decides what
    // the troop may attack.
    EXPECT_THAT(exchanges(tag), IsEmpty());
}

TEST_F(TroopDecisions, ABlowMustBeTwiceAsGoodAsTheSpell) {
    // IceBlast rates 6 against this sleeper, and a passive troop never lands a critical blow.
    const int tag = troop(TROOP_ELF, at(5, 6), leader, {{PROP_AT, 19}});
    troop(TROOP_THEROS, at(7, 6), -1, {{PROP_SLEEP, 1}});
    // A leftover tile from an earlier area spell: choosing a spell with a single target must clear
    // it.
    game.castArea = {1};
    EXPECT_EQ(decide(tag).magic, SPELL_ICE_BLAST);
    EXPECT_THAT(game.castArea, IsEmpty());
    set(tag, {{PROP_AT, 20}});
    // The commander adds 2 attack, so 20 + 2 - 10 = 12 is just twice the spell's 6. With 19 the
    // blow deals 11 and the spell is preferred.
    const TroopAction action = decide(tag);
    EXPECT_EQ(action.magic, -1);
    EXPECT_EQ(action.dam1, 12);
}

TEST_F(TroopDecisions, AnAreaSpellLeavesItsTilesForTheCast) {
    const int tag = troop(TROOP_GARGOYLE, at(5, 6), leader);
    for (int tile : {at(11, 6), at(13, 6)}) troop(TROOP_MONK, tile);
    const TroopAction action = decide(tag);
    EXPECT_EQ(action.magic, SPELL_RESTRAINT);
    // The target is the empty tile between the two monks, the one centre whose radius of 1 covers
    // both.
    EXPECT_EQ(action.target, at(12, 6));
    EXPECT_THAT(game.castArea, ElementsAre(at(12, 5), at(11, 6), at(12, 6), at(13, 6), at(12, 7)));
}
