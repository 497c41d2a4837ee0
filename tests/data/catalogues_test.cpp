/*
 * Looks for holes and contradictions in the game's tables: ids without a row, units without an
 * animation, promotions that do not climb, spells that cannot be paid for. The tests go through a
 * const reference to the GameLogic singleton or its static lookups and load no stage, so they do
 * not depend on their order. Others pin single values, which catches a row that was shifted or
 * changed by accident.
 */
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "logic/game_logic.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

// Bound before main runs, so getInstance has to work during static initialisation.
const GameLogic& game = *GameLogic::getInstance();

}  // namespace

TEST(Catalogues, EveryIdHasItsRow) {
    // With sorted, unique keys, the right first key, last key and number of rows leave no room for
    // a gap: ids 1 to 5 need five rows. The ASSERT leaves only this lambda, so an empty table is
    // not dereferenced and the tables after it are still checked.
    const auto expectIds = [](const auto& table, int first, int last) {
        ASSERT_EQ(std::ssize(table), last - first + 1);
        EXPECT_EQ(table.begin()->first, first);
        EXPECT_EQ(table.rbegin()->first, last);
    };
    expectIds(game.cmdData, CLASS_MAGICIAN, CLASS_UNDEAD_WARRIOR);
    expectIds(game.roleNames, ROLE_ELWIN, ROLE_MEDEA);
    expectIds(game.troopData, TROOP_CIVILIAN, TROOP_BLUE_WALKER);
    expectIds(game.magicData, SPELL_HOLY_GRACE, SPELL_ARMAGEDDON);
    expectIds(game.weaponData, WEAPON_ALHAZARD, WEAPON_IKREUZ_ROD);
    expectIds(game.armorData, ARMOR_CHAIN_MAIL, ARMOR_ROBE);
    expectIds(game.ornamentData, ORNAMENT_AURORA, ORNAMENT_GLEIPNIR);
    expectIds(game.terrainNames, TERRAIN_EDGE, TERRAIN_SHORE);
    expectIds(game.terrainCost, MOVE_WALK, MOVE_FLOAT);
    expectIds(game.stageInfo, kOpeningStage, kLastStage);
    expectIds(game.stageDeploy, kFirstStage, kLastStage);
    EXPECT_EQ(game.matchEnum.at(PROP_STONESKIN), "StoneSkin_");
    EXPECT_EQ(game.matchEnum.at(PROP_COST), "cost_");
}

TEST(Catalogues, EveryUnitHasASpriteAndAnAnimationOfItsOwn) {
    std::set<std::string> sprites;
    for (const auto& [num, record] : game.cmdData) sprites.insert(GameLogic::getNXN(num, RANK_CMD).key);
    for (const auto& [num, record] : game.troopData) sprites.insert(GameLogic::getNXN(num, RANK_TRP).key);
    // A set keeps one of several equal keys, so the sums agree only if no two units share a
    // sprite, be they commanders or troops.
    EXPECT_EQ(sprites.size(), game.cmdData.size() + game.troopData.size());
    for (const std::string& sprite : sprites) EXPECT_TRUE(game.animationData.contains(sprite)) << sprite;
}

TEST(Catalogues, PromotionsLeadUpwardsAndWyrdStaysInItsTier) {
    // prevClass has one entry for a class that is promoted to. Two classes leading to the same one
    // would share that entry, and the sizes would differ.
    EXPECT_EQ(game.prevClass.size(), game.promoteTo.size()) << "a class has two predecessors";
    for (auto [from, to] : game.promoteTo) EXPECT_GT(GameLogic::getClass(to).plv, GameLogic::getClass(from).plv) << to;
    for (const auto& [roleAndTier, classes] : game.roleLevelList) {
        for (int num : classes) EXPECT_EQ(GameLogic::getClass(num).plv, roleAndTier.second) << num;
    }
    // lower_bound finds the first entry for this class, so the line pins which promotion comes
    // first, not merely that it exists.
    EXPECT_EQ(game.promoteTo.lower_bound(CLASS_KNIGHT_LORD_ELWIN)->second, CLASS_AMMUT_MASTER_ELWIN);
}

TEST(Catalogues, EveryCastingTroopCanPayForItsSpell) {
    for (auto [type, spell] : game.troopMagic)
        EXPECT_GE(GameLogic::getTroopType(type).mp, GameLogic::getMagicCost(spell)) << type;
}

TEST(Catalogues, TerrainWithoutAnEffectHasNoEntry) {
    // ElementsAre wants exactly these two entries, so a terrain listed with an effect of 0 would
    // fail.
    EXPECT_THAT(game.terrainHR, ElementsAre(Pair(TERRAIN_RUIN, 10), Pair(TERRAIN_TEMPLE, -10)));
    for (const auto& [mode, costs] : game.terrainCost) {
        ASSERT_EQ(std::ssize(costs), kTerrainCount);
        // Comparing two truths checks both directions at once: a wall costs less than the edge
        // when floating, and must not in any other mode. The next line says the same of sky and
        // flying.
        EXPECT_EQ(costs[TERRAIN_WALL] < costs[TERRAIN_EDGE], mode == MOVE_FLOAT);
        EXPECT_EQ(costs[TERRAIN_SKY] < costs[TERRAIN_EDGE], mode == MOVE_FLY);
    }
}

TEST(Catalogues, OnlyTradedItemsHaveAPrice) {
    EXPECT_EQ(GameLogic::getCost(KIND_ARMOR, ARMOR_CHAIN_MAIL), 60);
    EXPECT_EQ(GameLogic::getCost(KIND_WEAPON, WEAPON_GRAMR), 0);
    // The lookup answers 0 for no item at all, just as it does for a weapon without a price, so
    // callers need no check of their own beforehand.
    EXPECT_EQ(GameLogic::getCost(KIND_WEAPON, ITEM_NONE), 0);
    EXPECT_EQ(GameLogic::getCost(3, 0), 0);
}

TEST(Catalogues, StagesNameTheirMapsPartiesAndHints) {
    // Map names do not follow the stage number in a straight line: 19 gives Stage2-10 and 20 gives
    // Stage1-0.
    EXPECT_EQ(GameLogic::getMapName(19), "map/Stage2-10.tmx");
    EXPECT_EQ(GameLogic::getMapName(20), "map/Stage1-0.tmx");
    EXPECT_TRUE(GameLogic::isTeamValid(5, 1));
    EXPECT_FALSE(GameLogic::isTeamValid(10, 1));
    EXPECT_EQ(game.trsTiles.size(), 12u);
    EXPECT_THAT(game.trsTiles.at(11), ElementsAre(159, 947));
    EXPECT_EQ(game.scenarioNames.at(kLastStage), "Good Fellows Forever");
}

TEST(Catalogues, KeepTheirNamesAsWrittenAndTheirExtremes) {
    EXPECT_EQ(game.cmdNames.at(CLASS_ARCH_MAGE).en, "Arch Mage");
    // The space at the end belongs to the stored name; trimming it would fail this test.
    EXPECT_EQ(game.troopNames.at(TROOP_VELITES).en, "Velites ");
    EXPECT_EQ(game.troopNames.at(TROOP_ROYAL_GUARD).en, "Royal Guard");
    for (int num : {CLASS_HOLY_KNIGHT, CLASS_PRIEST, CLASS_BISHOP, CLASS_PRESBYTER}) {
        EXPECT_EQ(GameLogic::getClass(num).hr, 100) << num;
    }
    EXPECT_EQ(GameLogic::getClass(CLASS_IRON_GIANT).lr, 0);
    EXPECT_EQ(GameLogic::getClass(CLASS_VAMPIRE_LORD).hr, 0);
    const CmdRecord& god = GameLogic::getClass(CLASS_EVIL_GOD);
    // Six fields are compared in one go, and a failure prints them all. The outer parentheses keep
    // the macro from splitting the braces at their commas.
    EXPECT_THAT((std::array{god.hp, god.mp, god.plv, god.rng, god.a, god.d}), ElementsAre(99, 72, 5, 5, 4, 4));
    EXPECT_EQ(GameLogic::getTroopType(TROOP_CIVILIAN).cost, 0);
    EXPECT_EQ(GameLogic::getTroopType(TROOP_VALKYRIE).cost, 256);
    EXPECT_EQ(GameLogic::getTroopType(TROOP_SLING).wp, WEAPON_KIND_SIEGE);
    EXPECT_EQ(game.roleNames.at(ROLE_ROLAN).face, 1);
}
