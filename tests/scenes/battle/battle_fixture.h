#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "effects/settings.h"
#include "effects/sound.h"
#include "play/driver.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using battle::game;
using battle::tileOf;
using support::wait;
using support::waitUntil;

/// The first stage's map, as open grass and with no script. A test lines up its own armies and then calls `start`.
class Skirmish {
public:
    static constexpr GameEffect::BoardSize kBoard{32, 24};

    struct Army {
        int side = FACTION_PLAYER;
        int tile = 0;
        int num = CLASS_KNIGHT_ERRANT;
        int role = ROLE_GENERIC;
        int level = 1;
        int troops = 0;
        int troopType = TROOP_HASTATUS;
        int order = OBJECTIVE_AUTO;
        int weapon = ITEM_NONE;
        int ornament = ITEM_NONE;
    };

    /// The tile so many columns to the right of the board's middle, and so many rows below it.
    static constexpr int at(int right, int down = 0) { return (12 + down) * kBoard.width + 16 + right; }
    static int& field(int tag, int prop) { return GameLogic::unit(tag).at(prop); }

    /// Empties the board and the script.
    static void clearField();
    /// Returns the commander's tag.
    static int add(const Army& army);
    /// An enemy who never stirs.
    static int addSleeper(int tile, int role = ROLE_GENERIC);
};

/// A skirmish on the real scene, played by touch.
class BattleTest : public testing::Test, public Skirmish {
protected:
    BattleTest();

    /// Returns when it is the player's turn.
    void start();
    void press(std::string_view button);
    /// Selects the unit and presses the button.
    void command(int tag, std::string_view button);
    void attack(int attacker, int defender);
    void chooseSpell(int caster, int spell);
    void confirmOn(int tile);
    void endTurn();
    bool reaches(int state, float seconds = 60);

    /// Files an event with its script.
    static void addEvent(int number, StageEvent event, std::initializer_list<ProcStep> steps);
    static bool hasFired(int number);
    static void queue(std::initializer_list<ProcStep> steps);

    engine::Sprite* sprite(int tag) const { return GameEffect::getSPbyTag(driver.layer(), tag); }
    /// Whether the sound has played since this was last asked.
    bool heard(int sound);

    play::Driver driver;
};
