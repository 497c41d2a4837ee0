/*
 * Works the preparation screen by tapping its lists and buttons, and compares the game's data with
 * what the screen shows. A tap on a list entry selects it, the selection decides which action
 * buttons are enabled, and those buttons move troops, items and gold. Tests that write to the game
 * directly call reenter afterwards, because the screen takes its contents from the game when it is
 * built.
 */
#include <ranges>

#include "effects/style.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "front_fixture.h"
#include "scenes/front/preparation.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Preparation : public FrontFixture {
protected:
    // Names come in the order of this list and not in the order of the screen, which is what the
    // ElementsAre checks rely on.
    std::vector<std::string> enabledActions() const {
        std::vector<std::string> names;
        for (const char* name : {"addMcn", "removeMcn", "addIt", "removeIt", "sellIt"}) {
            if (dynamic_cast<engine::Widget*>(driver.find(name))->isEnabled()) names.emplace_back(name);
        }
        return names;
    }

    std::string shownGold() const { return dynamic_cast<engine::Text*>(driver.find("grossG/grossG"))->text(); }
    // Depends on the first commander's class and level, so it has to be asked again after either
    // changes.
    int firstTroopType() const { return GameLogic::getTroopList(game.roster[0]["num"], game.roster[0]["lv"]).front(); }
    // Kind and item are folded into one tag, since the shop is a single list for all kinds.
    void buy(int kind, int item) { driver.tap("shop", preparation::shopTag(kind, item)); }

    /// Leaves for the slot screen and comes back, which builds the screen from the game again.
    void reenter() {
        driver.tap("save");
        driver.tap("previous");
    }
};

TEST_F(Preparation, HiresUntilTheSlotsAreFullAndRefundsInFull) {
    EXPECT_THAT(enabledActions(), IsEmpty());
    driver.tap("MercenaryList", firstTroopType());
    EXPECT_THAT(enabledActions(), ElementsAre("addMcn"));
    // Nine taps are more than there are slots, so the surplus ones must be refused and cost
    // nothing.
    for (int taps = 0; taps < 9; ++taps) driver.tap("addMcn");
    support::screenshot("preparation");
    EXPECT_TRUE(refused());
    const int slots = GameLogic::getMaxMercCount(GameLogic::getClass(game.roster[0]["num"]).rng);
    EXPECT_EQ(game.mercs.count(0), slots);
    EXPECT_EQ(shownGold(), std::to_string(10000 - slots * GameLogic::getTroopType(firstTroopType()).cost));

    driver.tap("CurrentMercenary", 1);
    // The troop is selected only once, so after each removal the selection has to pass to another
    // one until none is left.
    for (int taps = 0; taps < 9; ++taps) driver.tap("removeMcn");
    EXPECT_THAT(game.mercs, IsEmpty());
    EXPECT_EQ(shownGold(), "10000");
    EXPECT_THAT(enabledActions(), IsEmpty());
}

TEST_F(Preparation, TakingOffTheNecklaceKeepsTheTroopsItMadeRoomFor) {
    game.roster[0].set("om", ORNAMENT_NECKLACE_OF_HARMONIA);
    reenter();
    driver.tap("MercenaryList", firstTroopType());
    for (int taps = 0; taps < 9; ++taps) driver.tap("addMcn");
    const auto hired = game.mercs.count(0);
    // Makes sure the necklace did give extra room. Without it the checks below would prove
    // nothing.
    ASSERT_GT(hired, GameLogic::getMaxMercCount(GameLogic::getClass(game.roster[0]["num"]).rng));

    driver.tap("RoleItem/RoleOM");
    driver.tap("removeIt");
    EXPECT_EQ(game.roster[0]["om"], ITEM_NONE);
    EXPECT_EQ(game.mercs.count(0), hired);
    // Counts the troop cells on the screen as well, which must agree with the troops in the game.
    EXPECT_EQ(std::ranges::count(driver.find("CurrentMercenary")->children(), "merc", &engine::Node::name), hired);
}

TEST_F(Preparation, TheArrowOfTheTroopTypesComesWithTheSixthType) {
    // Searches for a class and level that offer exactly this many troop types, so the test names
    // no class. It throws if there is none.
    const auto commanderWith = [](size_t types) {
        for (int num = 100; num <= 214; ++num) {
            for (int level = 1; level <= 40; ++level) {
                if (GameLogic::getTroopList(num, level).size() == types) return std::pair{num, level};
            }
        }
        throw std::logic_error("no class hires that many types");
    };
    // Five types fit without an arrow, and the sixth brings it.
    for (const size_t types : {5, 6}) {
        const auto [num, level] = commanderWith(types);
        game.roster[0].set("num", num);
        game.roster[0].set("lv", level);
        reenter();
        EXPECT_EQ(driver.shows("mercRight"), types > 5) << types;
    }
}

TEST_F(Preparation, TheRosterStripHasElevenCellsAtLeastAndGreysTheFallen) {
    // A cell is 72 wide: 3 commanders still get 11 cells, 11 * 72 = 792, and 14 get one each, 14 *
    // 72 = 1008.
    for (const auto& [commanders, width] : {std::pair{3UL, 792.0f}, {14UL, 1008.0f}}) {
        while (game.roster.size() < commanders) {
            const int key = game.roster.rbegin()->first + 1;
            game.roster[key] = game.roster[0];
            // The added commanders have no life left. Index 2 is the first of them, which is why
            // its picture is checked for grey below.
            game.roster[key].set("hp", 0);
        }
        reenter();
        EXPECT_EQ(dynamic_cast<engine::ScrollView*>(driver.find("RoleList"))->innerSize().width, width);
    }
    EXPECT_EQ(driver.find("RoleList")->child(0)->child("roleImg")->color(), engine::kWhite);
    EXPECT_EQ(driver.find("RoleList")->child(2)->child("roleImg")->color(), GameEffect::kDisabledColor);
}

TEST_F(Preparation, TheShopAsksAboveAHundredAndRefusesThePoor) {
    driver.tap("OrnamentList", 0);
    driver.tap("trade");
    support::screenshot("shop");
    buy(KIND_WEAPON, WEAPON_GREAT_SWORD);
    // The sword costs exactly 100 and is bought without a question.
    EXPECT_EQ(game.gold, 9900);
    EXPECT_FALSE(driver.shows("OrnamentList/Ornament/cursor"));
    EXPECT_THAT(enabledActions(), IsEmpty());

    for (const bool yes : {false, true}) {
        // The armor costs 120, from 9900 down to 9780, so a question comes first. The answer no
        // must buy nothing.
        buy(KIND_ARMOR, ARMOR_PLATE_ARMOR);
        support::screenshot("shop_question");
        driver.answer(yes);
        EXPECT_EQ(game.arItems.size(), yes ? 1 : 0);
    }
    EXPECT_EQ(game.gold, 9780);

    game.gold = 99;
    // Called only to empty the sounds heard so far, so that the next check tells of this purchase
    // alone.
    refused();
    buy(KIND_WEAPON, WEAPON_GREAT_SWORD);
    EXPECT_TRUE(refused());
    EXPECT_EQ(game.wpItems.size(), 1);
}

TEST_F(Preparation, EquipmentPassesBetweenTheInventoryAndTheCommander) {
    game.wpItems = {{0, WEAPON_GREAT_SWORD}, {1, WEAPON_ALHAZARD}, {4, WEAPON_LAEVATAIN}};
    reenter();
    driver.tap("WeaponList", 1);
    // The commander cannot take this weapon, so selling is the only action offered.
    EXPECT_THAT(enabledActions(), ElementsAre("sellIt"));
    for (const int slot : {0, 4}) {
        driver.tap("WeaponList", slot);
        support::screenshot("equipment");
        driver.tap("addIt");
    }
    EXPECT_EQ(game.roster[0]["wp"], WEAPON_LAEVATAIN);
    // The sword came from slot 0 but returns as 5, one above the highest number 4, and not in a
    // slot that was freed. The weapon taken off below gets 6 in the same way.
    EXPECT_EQ(game.wpItems, (Inventory{{1, WEAPON_ALHAZARD}, {5, WEAPON_GREAT_SWORD}}));

    driver.tap("RoleItem/RoleWP");
    EXPECT_THAT(enabledActions(), ElementsAre("removeIt"));
    driver.tap("removeIt");
    EXPECT_EQ(game.roster[0]["wp"], ITEM_NONE);
    EXPECT_EQ(game.wpItems.at(6), WEAPON_LAEVATAIN);
}

TEST_F(Preparation, SellsForFourFifthsButNeverWhatHasNoPrice) {
    // Ten weapons are enough to bring up the arrow. Selling one leaves nine, and it goes away.
    for (int slot = 0; slot < 10; ++slot) game.wpItems[slot] = slot == 0 ? WEAPON_ALHAZARD : WEAPON_GREAT_SWORD;
    reenter();
    driver.tap("WeaponList", 0);
    driver.tap("sellIt");
    EXPECT_TRUE(refused());

    EXPECT_TRUE(driver.shows("WPRight"));
    driver.tap("WeaponList", 9);
    driver.tap("sellIt");
    // Four fifths of the price of 100 is 80, on top of 10000.
    EXPECT_EQ(shownGold(), "10080");
    EXPECT_FALSE(driver.shows("WPRight"));

    driver.tap("OrnamentList", 0);
    driver.tap("sellIt");
    // A tap on a weapon while the question is open must not change what is sold: the answer still
    // sells the ornament for 480, and the nine weapons stay.
    driver.tap("WeaponList", 1);
    driver.answer(true);
    EXPECT_EQ(shownGold(), "10560");
    EXPECT_THAT(game.omItems, IsEmpty());
    EXPECT_EQ(game.wpItems.size(), 9);
}

TEST_F(Preparation, ComesBackFromTheSlotScreenAsIfNew) {
    // Leaves a second commander, an ornament and the shop open, so that reenter has something of
    // each to forget.
    driver.tap("RoleList", 1);
    driver.tap("OrnamentList", 0);
    driver.tap("trade");
    reenter();
    EXPECT_EQ(driver.layer().userObject(), nullptr);
    EXPECT_EQ(driver.find("RoleList")->userObject()->tag(), 0);
    EXPECT_FALSE(driver.find("shop"));
    EXPECT_TRUE(driver.shows("addMcn"));
    // A second child of this name would mean that parts of the earlier screen were left in the new
    // one.
    EXPECT_EQ(std::ranges::count(driver.layer().children(), "roleDown", &engine::Node::name), 1);
}

TEST_F(Preparation, WithNobodyOfThePartyItWorksOnTheFirstCommander) {
    game.stageNo = 11;  // for the second party alone
    reenter();
    // The strip is empty, yet hiring, equipping and buying below still act on roster entry 0.
    ASSERT_THAT(driver.find("RoleList")->children(), IsEmpty());
    driver.tap("MercenaryList", firstTroopType());
    driver.tap("addMcn");
    driver.tap("OrnamentList", 0);
    driver.tap("addIt");
    driver.tap("trade");
    buy(KIND_WEAPON, WEAPON_GREAT_SWORD);
    EXPECT_EQ(game.mercs.count(0), 1);
    EXPECT_EQ(game.roster[0]["om"], ORNAMENT_PERSEUSS_BOOTS);
    EXPECT_EQ(game.wpItems.size(), 1);
}

}  // namespace
