/*
 * Builds small battles in memory for the rule tests. The constructor calls reset(), which clears
 * the shared game, seeds the random numbers and lays grass; commander() and troop() then put units
 * straight into the game's tables through add(), while army() goes through the game's own
 * initArmy(). The remaining helpers read or change those units by tag and pass the board's size
 * and terrain on to the rules.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "logic/game_logic.h"
#include "logic/help.h"

using Game = GameLogic;
using Fields = std::map<int, int>;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A fresh game on a small field of grass. `at(column, row)` counts from 0.
class Field : public testing::Test {
protected:
    static constexpr int kWidth = 20;
    static constexpr int kHeight = 15;

    Field() { reset(); }
    // The game is one shared instance, so it is cleared for whichever test runs next.
    ~Field() override { Game::resetState(); }

    void reset() {
        Game::resetState();
        Help::setRand(1);
        game.stageNo = kFirstStage;
        fill(TERRAIN_GRASS);
    }

    void fill(int type) {
        // Tiles count from 1, so 300 tiles need 301 entries, and slot 0 is a filler.
        game.terrain.assign(kWidth * kHeight + 1, type);
        game.terrain[0] = -1;
    }

    // at(10, 7) is 7 * 20 + 10 + 1 = 151, and the last tile, at(19, 14), is 300.
    static constexpr int at(int column, int row) { return row * kWidth + column + 1; }

    static Record commanderRecord(int num, int tile, int side) {
        return {{"num", num},      {"lv", 1},         {"gid", tile},    {"fac", side},
                {"wp", ITEM_NONE}, {"ar", ITEM_NONE}, {"om", ITEM_NONE}};
    }

    int commander(int num, int tile, int side = FACTION_PLAYER, const Fields& fields = {}) {
        const int tag = add(Game::createCMD(commanderRecord(num, tile, side)), fields);
        game.cmdTags.insert(tag);
        return tag;
    }

    /// On the leader's side; an enemy when it has no leader.
    int troop(int type, int tile, int leader = -1, const Fields& fields = {}) {
        const int side = leader == -1 ? FACTION_ENEMY : Game::pty(leader, PROP_FAC);
        const int tag = add(
            Game::createTRP({{"num", type}, {"gid", tile}, {"fac", side}, {"cmd", leader}, {"order", OBJECTIVE_AUTO}}),
            fields);
        if (leader != -1) game.cmdTroops.emplace(leader, tag);
        return tag;
    }

    /// Places an army as the battle scene does.
    int army(int key, Record leader, const std::vector<int>& types = {}) {
        TroopTable troops;
        for (int type : types) troops.emplace(key, Record{{"num", type}});
        return Game::initArmy(kWidth, kHeight, game.terrain, key, leader, troops);
    }

    static void set(int tag, const Fields& fields) {
        // A map is walked by ascending key, so fields are set in the order of their numbers, not
        // as written in the test.
        for (const auto& [field, value] : fields) Game::setPty(tag, field, value);
    }

    static int tileOf(int tag) { return Game::pty(tag, PROP_GID); }

    TileSet reachOf(int tag) const {
        return Game::getReachableRange(tag, tileOf(tag), game.terrain, Game::getStepCosts(tag), kWidth, kHeight);
    }

    int damage(int attacker, int defender, bool critical = false) const {
        return Game::getDamage(attacker, tileOf(attacker), defender, tileOf(defender), kWidth, game.terrain, critical);
    }

    GameLogic& game = *Game::getInstance();

private:
    int add(UnitRecord row, const Fields& fields) {
        const int tag = row[PROP_TAG] = game.nextTag++;
        // This copy and the tile entry below are made before the fields are set, so a PROP_FAC
        // among the fields leaves PROP_OFAC at the side the row was created with.
        row[PROP_OFAC] = row[PROP_FAC];
        game.units.push_back(row);
        game.tileUnit[row[PROP_GID]] = tag;
        set(tag, fields);
        return tag;
    }
};
