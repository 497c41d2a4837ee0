/*
 * Stages fights between two units in the close-up panel and checks counters, sounds, pictures and
 * scenery once the action has run. The fixture puts one unit on each of two tiles and writes the
 * fight record, which holds the outcome beforehand; the effect only has to show it. Playing the
 * effect starts the movement, while a scheduled hit test runs beside it as time passes. One panel
 * serves a whole test, so it is emptied before each fight. A parameterised fixture sets one kind
 * of fighter against each of the others.
 */
#include "effects/close_up.h"

#include "effects_fixture.h"

using namespace engine;
using namespace GameEffect;
using support::wait;

namespace {

/// The battle gives a close-up this long.
constexpr float kCloseUpSeconds = 2.5f;

/// A class or a troop type.
struct Fighter {
    int num;
    // The health this fighter loses, not what it deals: in {kRider, 1} against {kRider, 2} the
    // left counter ends at 9 and the right one at 8.
    int damage = 3;
    bool critical = false;
};

// One of each way to fight.
constexpr int kRunner = TROOP_ZOMBIE;
constexpr int kRider = TROOP_SCUTE_CAVALRY;
constexpr int kBladeMaster = CLASS_HERO;
constexpr int kWaveSender = CLASS_DARK_PRINCE;
constexpr int kArcher = TROOP_ARCHER;
constexpr int kBystander = TROOP_CIVILIAN;
constexpr int kFlier = TROOP_GRIFFIN;
constexpr int kThrower = TROOP_HASTATUS;
// Serves as the parameters of EveryPairing and as the opponents in its loops, so a new entry adds
// a row and a column of fights.
constexpr std::array kFighters{kRunner, kRider, kBladeMaster, kWaveSender, kArcher, kBystander, kFlier, kThrower};

class CloseUp : public support::EffectsFixture {
protected:
    static constexpr int kHp = 10;
    // Tile 42, just right of these, must stay empty: a test uses it as a tile without a unit.
    static constexpr int kLeftTile = 40, kRightTile = 41;

    CloseUp() {
        layer->schedule("hitTest", kHitTestInterval, [this] { collisionDetection(layer->child(kCloseUpName)); });
        // Nothing here looks at the map's overlays, and their blinking takes time.
        map->removeAllChildren();
    }

    // Troop types are numbered below CLASS_MAGICIAN and classes from there on, so the number alone
    // tells the rank.
    static int rankOf(int num) { return num >= CLASS_MAGICIAN ? RANK_CMD : RANK_TRP; }

    // Sets up a fight without starting it, so a test can still change the units or the record
    // before it calls playFightEffect. Any earlier change is lost, since the units and the record
    // are replaced.
    void prepare(Fighter left, Fighter right, bool ranged = false) {
        GameLogic::clearUnits();
        for (const auto& [num, tile] : {std::pair{left.num, kLeftTile}, {right.num, kRightTile}}) {
            GameLogic::setPty(place(rankOf(num) == RANK_CMD ? commanderOf(num) : troopOf(num), tile), PROP_HP, kHp);
        }
        // The attacker's fields come first, then the defender's. A fighter counts as fallen when
        // its damage reaches kHp, so 10 is fatal and 9 is not.
        game.fightRecord = {left.num,  rankOf(left.num),  TERRAIN_GRASS,  left.damage,  left.damage >= kHp,
                            right.num, rankOf(right.num), TERRAIN_FOREST, right.damage, right.damage >= kHp,
                            ranged};
        // Children of the last fight would be found under the same names, and its sounds would add
        // to the counts.
        panel.removeAllChildren();
        sounds.clear();
    }

    void start(Fighter left, Fighter right, bool ranged = false) {
        prepare(left, right, ranged);
        playFightEffect(panel, kLeftTile, kRightTile, left.critical, right.critical);
    }

    std::pair<int, int> counters() const {
        return {std::stoi(panel.child<Text>("hpa")->text()), std::stoi(panel.child<Text>("hpc")->text())};
    }

    /// The picture of a child of the panel, told by where it lies in its sheet.
    bool shows(const char* child, const std::string& frame) const {
        return panel.child<Sprite>(child)->frame().textureOrigin == Sprite::fromFrame(frame)->frame().textureOrigin;
    }

    // Built after the base class has made the layer and before the constructor's body runs.
    Node& panel = createBattleBackground(*layer);
};

class EveryPairing : public CloseUp, public testing::WithParamInterface<int> {};

}  // namespace

TEST_F(CloseUp, TheFightersOfTheseTestsCoverEveryStyle) {
    std::set<int> styles;
    for (int num : kFighters) styles.insert(game.animationData.at(GameLogic::getNXN(num, rankOf(num)).key).way);
    // Counts on the styles running from 0 to STYLE_TOSS; a set of that size then holds each of
    // them.
    EXPECT_EQ(styles.size(), STYLE_TOSS + 1u);
}

TEST_P(EveryPairing, CountsDownTheDamageAndFlingsAwayTheFallen) {
    const int left = GetParam();
    // These two do not close in on their opponent. When both sides are such fighters no blow
    // lands, and the counters are left unchecked.
    const auto standsStill = [](int num) { return isOneOf(num, kArcher, kBystander); };
    for (int right : kFighters) {
        // The round is read as three bits: 1 makes the left side critical, 2 the right side, 4 the
        // blow fatal. Round 5 is a critical left side that kills.
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(testing::Message() << left << " against " << right << ", round " << round);
            const bool fatal = round & 4;
            // A bystander deals nothing, so the left side loses 0 against it. A fatal blow takes
            // 15 from 10, and the counter must stop at 0 instead of showing -5.
            start({left, right == kBystander ? 0 : 3, (round & 1) != 0},
                  {right, fatal ? kHp + 5 : 4, (round & 2) != 0});
            float now = 0;
            for (const float moment : {0.9f, 1.2f, 1.6f, 2.2f}) {
                wait(moment - std::exchange(now, moment));
                // Pictures are kept only for some pairings, in round 0 with no critical blow and
                // round 3 with two.
                if ((right == kRunner || isOneOf(kThrower, left, right)) && (round == 0 || round == 3)) {
                    support::screenshot("close_up_" + std::to_string(left) + "_" + std::to_string(right) +
                                        (round ? "_critical_" : "_") + std::to_string(static_cast<int>(moment * 10)));
                }
            }
            // The clock stands at 2.2 here, so this waits 1.3 more, a second past the usual
            // length, to let everything come to rest.
            wait(kCloseUpSeconds + 1 - now);
            if (standsStill(left) && standsStill(right)) continue;
            EXPECT_EQ(counters(), std::pair(kHp - game.fightRecord.da, fatal ? 0 : kHp - 4));
            EXPECT_EQ(panel.child("A0")->opacity(), kOpaque);
            // The fallen defender fades out completely, whereas the attacker survives each of
            // these rounds.
            EXPECT_EQ(panel.child("C0")->opacity(), fatal ? 0 : kOpaque);
            EXPECT_NEAR(panel.position().y, 0, 0.01f);
        }
    }
}

TEST_P(EveryPairing, TheThirdShotDecidesAVolley) {
    const int right = GetParam();
    for (const Fighter shooter : {Fighter{kArcher, 0}, Fighter{TROOP_SLING, 0}, Fighter{kArcher, 0, true}}) {
        for (int damage : {0, 4, kHp}) {
            start(shooter, {right, damage}, true);
            wait(0.8f);
            if (right == kRunner && damage == 4) {
                support::screenshot("close_up_volley_" + std::to_string(shooter.num) +
                                    (shooter.critical ? "_critical" : ""));
            }
            // One second in, the first shots may have landed but the counters must still be full.
            // The loss shows by 2.5 seconds, after the third shot.
            wait(0.2f);
            EXPECT_EQ(counters(), std::pair(kHp, kHp));
            wait(kCloseUpSeconds - 1);
            EXPECT_EQ(counters(), std::pair(kHp, kHp - damage));
            // A fatal volley brings two screams, a wounding one a single scream, and one without
            // damage none: the comparison turns into 1 or 0.
            EXPECT_EQ(timesHeard(getScream(right, rankOf(right))), damage == kHp ? 2 : damage > 0);
        }
    }
}

// Eight parameters, eight opponents and eight rounds make 512 fights in the first of these tests.
INSTANTIATE_TEST_SUITE_P(CloseUp, EveryPairing, testing::ValuesIn(kFighters));

TEST_F(CloseUp, EveryUnitFightsOnEitherSideWithoutMissingAPicture) {
    std::vector<int> units;
    for (const auto& [num, row] : game.troopData) units.push_back(num);
    for (const auto& [num, row] : game.cmdData) units.push_back(num);
    for (int num : units) {
        // Nothing is expected here in words: the fixture's destructor fails the test if a picture
        // was missing. The left side falls with a critical blow and the right one survives, so one
        // fight covers both outcomes.
        start({num, kHp, true}, {num, 1});
        wait(kCloseUpSeconds);
    }
}

TEST_F(CloseUp, TheSidesMeetOnlyOnce) {
    start({kRider, 1}, {kRider, 2});
    wait(kCloseUpSeconds);
    // The hit test runs many times while the riders overlap, yet the clash may be heard and the
    // damage taken only once.
    EXPECT_EQ(timesHeard(SOUND_CLASH), 1);
    EXPECT_EQ(counters(), std::pair(kHp - 1, kHp - 2));
    EXPECT_NEAR(panel.child("A0")->position().x, 76.8f, 0.01f) << "riders keep their seats, and ride home";
}

TEST_F(CloseUp, ASleeperDoesNotStir) {
    prepare({kArcher, 0}, {kRunner, 0});
    // Has to follow prepare, which creates the units anew; that is why start is not used here.
    GameLogic::setPty(GameLogic::getTag(kRightTile), PROP_SLEEP, 1);
    playFightEffect(panel, kLeftTile, kRightTile, false, false);
    EXPECT_FALSE(panel.child("C0")->hasActions());
}

TEST_F(CloseUp, AHiddenPanelStandsStill) {
    start({kRunner}, {kRunner});
    // Hiding the panel holds up the fight, so both counters are still at 10 after its full length.
    panel.setVisible(false);
    wait(kCloseUpSeconds);
    EXPECT_EQ(counters(), std::pair(kHp, kHp));
}

TEST_F(CloseUp, AnEmptyTileStartsNothing) {
    prepare({kRunner}, {kRunner});
    playFightEffect(panel, kLeftTile, kRightTile + 1, false, false);
    // With no unit on either one of the tiles the call must return before it shows the panel, adds
    // a child or plays a sound.
    playFightEffect(panel, -1, kRightTile, false, false);
    wait(1);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(panel.children().empty() && sounds.empty());
}

TEST_F(CloseUp, TheSceneryIsThatOfTheGround) {
    struct Case {
        int attackerGround, defenderGround;
        bool ranged;
        const char *left, *right;
    };
    // Hand to hand, a hill under the defender is drawn on both sides; at range each side keeps its
    // own ground. A hollow does not spread like that, and an edge is drawn as a wall.
    for (const Case& scene : {Case{TERRAIN_ROAD, TERRAIN_HILL, false, "hill.png", "hill2.png"},
                              Case{TERRAIN_ROAD, TERRAIN_HILL, true, "road.png", "hill2.png"},
                              Case{TERRAIN_ROAD, TERRAIN_HOLLOW, false, "road.png", "road2.png"},
                              Case{TERRAIN_ROAD, TERRAIN_EDGE, false, "wall.png", "wall2.png"},
                              Case{-1, TERRAIN_OPEN, true, "wall.png", "wall2.png"}}) {
        prepare({kArcher}, {kRunner}, scene.ranged);
        // The record is changed after prepare, which fills in grass and forest, and before the
        // effect reads it.
        game.fightRecord.ta = scene.attackerGround;
        game.fightRecord.tc = scene.defenderGround;
        playFightEffect(panel, kLeftTile, kRightTile, false, false);
        EXPECT_TRUE(shows("bgl", scene.left) && shows("bgr", scene.right)) << scene.left << " " << scene.right;
    }
}

TEST_F(CloseUp, TheAuraOfACriticalBlowTrailsBehindOnEitherSide) {
    for (int num : {kRunner, kFlier}) {
        start({num, 3, true}, {num, 3, true});
        const Node& defender = *panel.child("C0");
        // The aura is the first child of its fighter. Behind means left of the attacker, at a
        // negative x, and right of the defender, beyond its width.
        EXPECT_LT(panel.child("A0")->children().at(0)->position().x, 0) << num;
        EXPECT_GT(defender.children().at(0)->position().x, defender.size().width) << num;
    }
}
