#include "play/quartermaster.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "logic/equipment.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "play/appraisal.h"
#include "play/goals.h"
#include "scenes/front/preparation.h"

using namespace preparation;

namespace play {
namespace {

constexpr std::array kInventoryStrips{"WeaponList", "ArmorList", "OrnamentList"};
/// The player would give all the gold there is for so many points.
constexpr float kPurseWorth = 40;
/// Troops are only exchanged for a type that is better by so much.
constexpr float kWorthRetraining = 5;
/// The harm done to one whose fall loses the stage counts so many times over.
constexpr float kWardCare = 3;
/// Move points count so many times over for one who has somewhere to go.
constexpr float kErrandHaste = 2;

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

struct Offer {
    int item;
    int price;  ///< 0 for what the army has
};

/// What the commander could wear of that kind: what it wears, what the army has, and what the shop sells.
std::vector<Offer> offersFor(int rosterKey, int kind) {
    const UnitRecord commander = commanderRow(rosterKey);
    const int worn = commander[GameLogic::getItemField(kind)];
    // Without a Rune Stone, one who has fallen sleeps through the stage.
    const bool needsRuneStone = kind == KIND_ORNAMENT && game().roster.at(rosterKey)["hp"] < 1;
    const auto isWanted = [&](int item) { return !needsRuneStone || item == ORNAMENT_RUNE_STONE; };

    std::vector<Offer> offers;
    if (isWanted(worn)) offers.push_back({worn, 0});
    for (const auto& [item, record] : GameLogic::getItemTable(kind)) {
        if (!isWanted(item) || !GameLogic::canUseItem(commander[PROP_NUM], kind, item)) continue;
        if (findInInventory(kind, item) >= 0) {
            offers.push_back({item, 0});
        } else if (record.cost > 0 && record.cost <= GameLogic::get_G()) {
            offers.push_back({item, record.cost});
        }
    }
    if (offers.empty()) offers.push_back({worn, 0});
    return offers;
}

Concerns concernsFor(int rosterKey) {
    const int role = game().roster.at(rosterKey)["role"];
    const auto troops = Help::entriesOf(game().mercs, rosterKey);
    return {.care = isWard(role) ? kWardCare : 1,
            .haste = findDestination(role) != 0 ? kErrandHaste : 1,
            .pacedTroops = static_cast<int>(std::ranges::count_if(troops, [](const auto& entry) {
                return isOneOf(GameLogic::getTroopType(entry.second["num"]).mm, MOVE_WALK, MOVE_RIDE);
            }))};
}

using Outfit = std::array<int, kItemKinds.size()>;

/// The weapon, armour and ornament that are worth the most together, for what they cost.
Outfit chooseOutfit(int rosterKey, const Threat& threat) {
    const std::array offers{offersFor(rosterKey, KIND_WEAPON), offersFor(rosterKey, KIND_ARMOR),
                            offersFor(rosterKey, KIND_ORNAMENT)};
    const Concerns concerns = concernsFor(rosterKey);
    UnitRecord commander = commanderRow(rosterKey);
    const auto rate = [&](const Outfit& outfit, int price) {
        for (int kind : kItemKinds) commander[GameLogic::getItemField(kind)] = outfit.at(kind);
        return rateOutfit(commander, threat, concerns) - painOfPaying(price);
    };
    Outfit best{};
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const Offer& weapon : offers[KIND_WEAPON]) {
        for (const Offer& armor : offers[KIND_ARMOR]) {
            for (const Offer& ornament : offers[KIND_ORNAMENT]) {
                const int price = weapon.price + armor.price + ornament.price;
                const Outfit outfit{weapon.item, armor.item, ornament.item};
                if (price > GameLogic::get_G()) continue;
                if (const float worth = rate(outfit, price); worth > bestWorth) {
                    best = outfit;
                    bestWorth = worth;
                }
            }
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

void equip(Driver& driver, int rosterKey, int kind, int item) {
    const auto worn = [&] { return commanderRow(rosterKey)[GameLogic::getItemField(kind)]; };
    if (item == worn()) return;
    if (findInInventory(kind, item) < 0) buy(driver, kind, item);
    driver.tap(kInventoryStrips.at(kind), findInInventory(kind, item));
    driver.tap(kEquip);
    require(worn() == item, "item " + std::to_string(item) + " was not put on");
}

/// What the shop sells can always be bought again, so none of it is kept in store.
void sellWhatIsLeft(Driver& driver) {
    for (int kind : kItemKinds) {
        for (auto entry = GameLogic::getInventory(kind).begin(); entry != GameLogic::getInventory(kind).end();) {
            const auto [slot, item] = *entry++;
            if (GameLogic::getCost(kind, item) <= 0) continue;
            const int gold = GameLogic::get_G();
            driver.tap(kInventoryStrips.at(kind), slot);
            driver.tap(kSell);
            if (driver.shows("questionDialog")) driver.answer(true);
            require(GameLogic::get_G() == gold + GameLogic::getSalePrice(kind, item),
                    "item " + std::to_string(item) + " was not sold");
        }
    }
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
    // Those whose fall loses the stage come first, to the pick of what the army has.
    std::vector<int> keys;
    for (const auto& [key, record] : game().roster) {
        if (GameLogic::isTeamValid(GameLogic::get_SN(), record["team"])) keys.push_back(key);
    }
    std::ranges::stable_partition(keys, [](int key) { return isWard(game().roster.at(key)["role"]); });
    const auto forEachCommander = [&](auto&& action) {
        for (int key : keys) {
            driver.tap(kRosterStrip, key);
            require(selectedCommander(driver.layer()) == key, "commander " + std::to_string(key) + " was not selected");
            action(key);
        }
    };
    // Troops give the most for the money, so they come first.
    forEachCommander([&](int key) { hire(driver, key, session.roll(0, kMostWhim)); });
    const Threat threat = Threat::ofStage();
    forEachCommander([&](int key) {
        const auto outfit = chooseOutfit(key, threat);
        for (int kind : kItemKinds) equip(driver, key, kind, outfit.at(kind));
    });
    sellWhatIsLeft(driver);
    // A last look at each, before setting out.
    forEachCommander([&](int key) { session.photograph("outfit-" + std::to_string(key)); });
}

}  // namespace play
