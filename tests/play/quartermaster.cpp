#include "play/quartermaster.h"

#include <algorithm>
#include <ranges>

#include "logic/game_logic.h"
#include "logic/help.h"
#include "play/appraisal.h"
#include "scenes/front/preparation.h"

using namespace preparation;

namespace play {
namespace {

constexpr std::array kInventoryStrips{"WeaponList", "ArmorList", "OrnamentList"};
/// The player would give all the gold there is for so many points.
constexpr float kPurseWorth = 60;
/// Troops are only exchanged for a type that is better by so much.
constexpr float kWorthRetraining = 5;

GameLogic& game() {
    return *GameLogic::getInstance();
}

float painOfPaying(int price) {
    return kPurseWorth * static_cast<float>(price) / static_cast<float>(GameLogic::get_G() + 1);
}

/// -1 when the army has none.
int findInInventory(int kind, int item) {
    const Inventory& inventory = GameLogic::getInventory(kind);
    const auto entry = std::ranges::find(inventory, item, &Inventory::value_type::second);
    return entry == inventory.end() ? -1 : entry->first;
}

bool isWithinReach(int kind, int item) {
    const int price = GameLogic::getCost(kind, item);
    return findInInventory(kind, item) >= 0 || (price > 0 && price <= GameLogic::get_G());
}

int chooseItem(int rosterKey, int kind) {
    // Without a Rune Stone, one who has fallen sleeps through the stage.
    const bool hasFallen = game().roster.at(rosterKey)["hp"] < 1;
    if (kind == KIND_ORNAMENT && hasFallen && isWithinReach(kind, ORNAMENT_RUNE_STONE)) return ORNAMENT_RUNE_STONE;

    const UnitRecord commander = commanderRow(rosterKey);
    int best = commander[GameLogic::getItemField(kind)];
    float bestWorth = rateItem(commander, kind, best);
    for (const auto& [item, record] : GameLogic::getItemTable(kind)) {
        if (!isWithinReach(kind, item) || !GameLogic::canUseItem(commander[PROP_NUM], kind, item)) continue;
        const int price = findInInventory(kind, item) >= 0 ? 0 : record.cost;
        if (const float worth = rateItem(commander, kind, item) - painOfPaying(price); worth > bestWorth) {
            best = item;
            bestWorth = worth;
        }
    }
    return best;
}

void buy(Driver& driver, int kind, int item) {
    driver.tap("trade");
    driver.tap("shop", shopTag(kind, item));
    if (driver.shows("questionDialog")) driver.answer(true);
    driver.tap("trade");
    require(findInInventory(kind, item) >= 0, "the shop did not sell item " + std::to_string(item));
}

void equip(Driver& driver, int rosterKey, int kind) {
    const auto worn = [&] { return commanderRow(rosterKey)[GameLogic::getItemField(kind)]; };
    const int item = chooseItem(rosterKey, kind);
    if (item == worn()) return;
    if (findInInventory(kind, item) < 0) buy(driver, kind, item);
    driver.tap(kInventoryStrips.at(kind), findInInventory(kind, item));
    driver.tap(kEquip);
    require(worn() == item, "item " + std::to_string(item) + " was not put on");
}

void hire(Driver& driver, int rosterKey, int whim) {
    const UnitRecord commander = commanderRow(rosterKey);
    const auto rate = [&](int type) {
        return rateTroop(type, commander, whim) - painOfPaying(GameLogic::getTroopType(type).cost);
    };
    const std::vector<int> types = GameLogic::getTroopList(commander[PROP_NUM], commander[PROP_LV]);
    if (types.empty()) return;
    const int best = std::ranges::max(types, {}, rate);

    for (auto index = static_cast<int>(game().mercs.count(rosterKey)); index-- > 0;) {
        const int type = std::next(game().mercs.lower_bound(rosterKey), index)->second["num"];
        if (rate(type) + kWorthRetraining > rate(best)) continue;
        driver.tap(kHiredTroops, index);
        driver.tap(kDismiss);
    }
    driver.tap(kTroopTypes, best);
    while (GameLogic::canHire(rosterKey, best)) {
        const size_t before = game().mercs.size();
        driver.tap(kHire);
        require(game().mercs.size() > before, "troop type " + std::to_string(best) + " was not hired");
    }
}

}  // namespace

void outfitArmy(Session& session) {
    Driver& driver = session.driver();
    const auto forEachCommander = [&](auto&& action) {
        for (const auto& [key, record] : game().roster) {
            if (!GameLogic::isTeamValid(GameLogic::get_SN(), record["team"])) continue;
            driver.tap(kRosterStrip, key);
            require(selectedCommander(driver.layer()) == key, "commander " + std::to_string(key) + " was not selected");
            action(key);
        }
    };
    // Troops give the most for the money, so they come first.
    forEachCommander([&](int key) { hire(driver, key, session.roll(0, kMostWhim)); });
    forEachCommander([&](int key) {
        for (int kind : {KIND_WEAPON, KIND_ARMOR, KIND_ORNAMENT}) equip(driver, key, kind);
    });
}

}  // namespace play
