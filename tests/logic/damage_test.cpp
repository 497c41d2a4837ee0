/*
 * Tests the damage formula and the bonuses, resistances and comparisons around it, using small
 * groups of units on known tiles. Random parts are checked by drawing the expected numbers first,
 * setting the same seed again and letting the game draw, so the game has to use the same ranges in
 * the same order. Bonuses from a commander depend on distance, so the tile numbers matter.
 */
#include "field.h"

using Damage = Field;

TEST_F(Damage, ItemsAndWoundsShapeABlow) {
    // Two navy commanders, whom no advantage rule touches: attack 27 against defence 22.
    const struct {
        const char* what;
        Fields attacker, defender;
        // The base is 27 - 22 = 5. An attacker with 14 hit points still deals 5, one with 7 deals
        // 3.
        int damage;
    } cases[] = {
        {"plain", {}, {}, 5},
        {"never negative", {}, {{PROP_AR, ARMOR_GOTHIC_CORSELET}}, 0},
        {"half strength", {{PROP_HP, 14}}, {}, 5},
        {"a quarter strength", {{PROP_HP, 7}}, {}, 3},
        {"fire", {{PROP_WP, WEAPON_BALROG_SPEAR}}, {}, 17},
        {"fire alone", {{PROP_WP, WEAPON_BALROG_SPEAR}, {PROP_AT, 0}}, {{PROP_FR, 100}}, 1},
        {"fire absorbed",
         {{PROP_WP, WEAPON_BALROG_SPEAR}, {PROP_AT, 0}},
         {{PROP_FR, 0}, {PROP_WP, WEAPON_BALROG_SPEAR}},
         4},
        {"dragon", {{PROP_WP, WEAPON_DRAGON_SLAYER}}, {{PROP_CTG, CTG_DRAGON}}, 20},
        {"a bow at arm's length", {{PROP_WP, WEAPON_ARBALEST}}, {{PROP_CTG, CTG_DRAGON}}, 5},
        {"god against god", {{PROP_WP, WEAPON_DRAVENHOLT}, {PROP_CTG, CTG_DEMI_GOD}}, {{PROP_CTG, CTG_EVIL_GOD}}, 21},
        {"absorbed", {{PROP_AT, 30}}, {{PROP_WP, WEAPON_GRAMR}}, 2},
    };
    for (const auto& [what, attacker, defender, expected] : cases) {
        // Each case puts its two commanders on tiles 1 and 2 again, so the units of the last case
        // have to go first.
        reset();
        const int striker = commander(CLASS_KRAKEN, 1, FACTION_PLAYER, attacker);
        EXPECT_EQ(damage(striker, commander(CLASS_KRAKEN, 2, FACTION_ENEMY, defender)), expected) << what;
    }
}

TEST_F(Damage, DrawsCriticalCategoriesWeaponAndCoverInThatOrder) {
    const int god = commander(CLASS_EVIL_GOD, 1, FACTION_ENEMY, {{PROP_WP, WEAPON_LANCE}, {PROP_CTG, CTG_BOW}});
    const int flier = commander(CLASS_THUG, 2, FACTION_PLAYER, {{PROP_WP, WEAPON_KIND_AXE}, {PROP_CTG, CTG_AIRFORCE}});
    game.restraint.emplace(CTG_AIRFORCE, RestraintRule{CTG_BOW, 0, 5, 45});
    game.terrain[2] = TERRAIN_FOREST;
    for (int seed = 0; seed < 20; ++seed) {
        Help::setRand(seed);
        // Declarators are evaluated one after the other, so the draws happen in the order written.
        // As arguments of a single call their order would not be fixed.
        const float critical = Help::getRand(3, 5), attackCut = Help::getRand(5, 45),
                    defenceCut = Help::getRand(30, 50);
        const float weaponCut = Help::getRand(0, 20), cover = Help::getRand(2, 4);
        const int nextDraw = Help::getRand(0, Help::kRandMax);
        // With draws of 4, 25, 40, 10 and 3 the attack is 43 * 0.65 + 4 * 0.9 = 31.55 and the
        // defence 13 * 0.6 + 3 = 10.8, which leaves 20.75 before rounding.
        const float attack = (39 + critical) * (1 - (attackCut + weaponCut) / 100) + 4 * (1 - weaponCut / 100);
        Help::setRand(seed);
        EXPECT_EQ(damage(god, flier, true), Help::roundNumber(attack - (13 * (1 - defenceCut / 100) + cover)));
        // An extra or a skipped draw inside damage() would shift the sequence and show up here.
        EXPECT_EQ(Help::getRand(0, Help::kRandMax), nextDraw);
    }
}

TEST_F(Damage, TroopsInRangeGetTheCommandBonus) {
    EXPECT_EQ(Game::getReviseAD(CLASS_BRAVE_WARRIOR_ELWIN, WEAPON_DRAVENHOLT, ORNAMENT_CROWN_OF_KARTHUS, 5),
              (CommandBonus{10, 7}));
    EXPECT_EQ(Game::getReviseAD(CLASS_ROGUE, WEAPON_DEVIL_AXE, ORNAMENT_CROSS_OF_COPTIC, 1), (CommandBonus{1, 5}));

    const int leader = commander(CLASS_KNIGHT_ERRANT, 1, FACTION_PLAYER, {{PROP_ENCOURAGE, 1}, {PROP_INCITE, 1}});
    const int tag = troop(TROOP_MERMAN, 4, leader), foe = troop(TROOP_THEROS, 5);
    // The leader three tiles away adds 11 to the attack and, in the next line, 3 to the defence.
    // One tile farther, at 5, the bonus is gone.
    EXPECT_EQ(damage(tag, foe), 22 + 11 - 10);
    EXPECT_EQ(damage(foe, tag), 20 - 11 - 3);
    EXPECT_EQ(Game::getReviseAD(tag, 5, kWidth), CommandBonus{});
    set(leader, {{PROP_CONFUSE, 1}});
    EXPECT_EQ(Game::getReviseAD(leader, 1, kWidth), CommandBonus{});
}

TEST_F(Damage, OrnamentsWardNearbyTroopsAndRestraintWeakens) {
    const int leader = commander(CLASS_LORD, 1, FACTION_PLAYER,
                                 {{PROP_OM, ORNAMENT_WEDJATS_EYE}, {PROP_AR, ARMOR_PLATE_ARMOR}, {PROP_MP, 8}});
    EXPECT_EQ(Game::getResis(leader, kWidth).fr, 55);
    EXPECT_EQ(Game::getResis(leader, kWidth).lr, 25);
    // Two tiles from the leader the griffin has a wr of 25; the one three tiles away gets 0.
    EXPECT_EQ(Game::getResis(troop(TROOP_GRIFFIN, 3, leader), kWidth).wr, 25);
    const Resistances far = Game::getResis(troop(TROOP_GRIFFIN, 4, leader, {{PROP_RESTRAINT, 1}}), kWidth);
    EXPECT_THAT((std::array{far.wr, far.wr2, far.hr}), ElementsAre(0, -30, 50));
    EXPECT_EQ(Game::getResis(CLASS_PRIEST, RANK_CMD, ITEM_NONE, ITEM_NONE, ITEM_NONE).hr, 95);
}

TEST_F(Damage, CriticalHitsDrawOnceUnlessTheUnitIsPassive) {
    const int mage = commander(CLASS_MAGICIAN, 1), god = commander(CLASS_EVIL_GOD, 2);
    for (int seed = 0; seed < 100; ++seed) {
        Help::setRand(seed);
        const bool expected = Help::getRand100() < 30;
        Help::setRand(seed);
        // The mage is asked first and must not draw, or the god would get the second number of the
        // seed instead of the first.
        EXPECT_FALSE(Game::isSuperAttack(mage));
        EXPECT_EQ(Game::isSuperAttack(god), expected);
    }
}

TEST_F(Damage, SquadsAreComparedByEdgesAndNumbers) {
    const int ours = commander(CLASS_LORD, 1), theirs = commander(CLASS_CIVILIAN, 10, FACTION_ENEMY);
    EXPECT_EQ(Game::evaluateEnemyTroop(1, 10), 0);
    for (int tile : {2, 3}) troop(TROOP_HUSSAR, tile, ours);
    for (int tile : {11, 12, 13}) troop(TROOP_HASTATUS, tile, theirs);
    // Two hussars stand against three troops of the other side; before either side had troops the
    // result was 0.
    EXPECT_FLOAT_EQ(Game::evaluateEnemyTroop(1, 10), 0.9f);
    EXPECT_EQ(Game::evaluateEnemy(1, 2), -2);
    set(ours, {{PROP_ROLE, ROLE_LEON}});
    EXPECT_EQ(Game::evaluateEnemyTroop(1, 10), -2);
}
