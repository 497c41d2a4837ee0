/*
 * Lists the items on sale over the preparation screen and takes gold for them.
 * configTradeCallback() opens or closes the list; while it is open, the panels and buttons behind
 * it are hidden, and closeShop() shows them again. A tap on a row's button runs buyItemCallback(),
 * which checks the gold and asks first about dearer items; buy() then pays, stores the item and
 * redraws the purse and the inventory.
 */
#include "effects/item_panels.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "effects/text.h"
#include "effects/widgets.h"
#include "logic/game_logic.h"
#include "scenes/front/config_scene.h"
#include "scenes/front/front_screen.h"
#include "scenes/front/preparation.h"

using namespace engine;
using namespace front;
using namespace preparation;

namespace {

constexpr const char* kShop = "shop";
constexpr const char* kShopArrow = "arrowShop";
constexpr float kRowHeight = 64;

constexpr const char* kHiddenByShop[] = {kTroopTypes, kTroopTypesArrow, kHiredTroops, kTroopPanel,
                                         kItemPanel,  kEquipment,       kHire,        kDismiss,
                                         kEquip,      kUnequip,         kSell};

struct Ware {
    int kind;
    int item;
    int price;
};

/// From the bottom of the list to its top.
std::vector<Ware> stock() {
    std::vector<Ware> wares;
    for (const int kind : {KIND_ARMOR, KIND_WEAPON, KIND_ORNAMENT}) {
        for (const auto& [item, record] : GameLogic::getItemTable(kind)) {
            // A cost of 0 or less keeps an item out of the shop.
            if (record.cost > 0) wares.push_back({kind, item, record.cost});
        }
    }
    return wares;
}

void showBehindShop(const Node& layer, bool visible) {
    for (const char* name : kHiddenByShop) {
        // Some of these may be absent: the arrow of the troop types, for one, is there only when
        // more than five types are listed.
        if (Node* node = layer.child(name)) node->setVisible(visible);
    }
}

void buy(Node& layer, const Ware& ware) {
    GameEffect::playSound(SOUND_CONFIRM);
    GameLogic::set_G(GameLogic::get_G() - ware.price);
    GameLogic::set_mis_data(GameLogic::getInventory(ware.kind), ware.item);
    ConfigScene::showGold(layer);
    pulseGold(layer);
    // The selection is cleared before the inventory is redrawn, because select() hides the cursor
    // on the old piece and needs that piece to be there still.
    select(layer, nullptr);
    disableAllActions(layer);
    ConfigScene::showInventory(layer, selectedCommander(layer), ware.kind);
}

void buyItemCallback(Node& layer, const Ware& ware) {
    // buy() does not test the gold itself. A price equal to the purse passes and leaves 0.
    if (GameLogic::get_G() < ware.price || isBusy()) return refuse();
    if (ware.kind == KIND_ORNAMENT) pulseGold(layer);
    // An item for 100 is bought at once, one for 101 is asked about.
    if (ware.price <= kTrifle) return buy(layer, ware);
    const std::string question =
        GameEffect::getQuestion(GameEffect::Question::Buy) + " " + GameEffect::getItemName(ware.kind, ware.item) + "?";
    ask(layer, question, [ware](Node& screen) { buy(screen, ware); });
}

void openShop(Node& layer) {
    GameEffect::playSound(SOUND_OPEN);
    ScrollView* shop =
        rebuild(layer, ScrollView::create({552, 408}, ScrollView::Direction::Vertical), kShop, {168, 72}, kShopZ);
    shop->setBackground(GameEffect::kBackdropSkin);
    float y = 0;
    for (const Ware& ware : stock()) {
        Layout* row = shop->add(Layout::create({496, kRowHeight}, GameEffect::kPanelSkin), {.at = Point{56, y}});
        GameEffect::drawItemInfo(*row, ware.item, ware.kind, ware.price);
        // The ware is copied into the handler, since the list from stock() is gone once the loop
        // ends.
        const auto handler = onTap(layer, [ware](Node& screen) { buyItemCallback(screen, ware); });
        shop->add(GameEffect::createButton("buyItem", "add.png", 2.5f, handler),
                  {.tag = shopTag(ware.kind, ware.item), .at = Point{28, y + kRowHeight / 2}});
        y += kRowHeight;
    }
    // Ten wares make 640 units of height, of which the view shows 408.
    shop->setInnerSize({520, y});
    rebuild(layer, createScrollArrow(layer, kShop, 1), kShopArrow, {444, 64}, kShopZ)->setRotation(90);
    showBehindShop(layer, false);
}

}  // namespace

void preparation::closeShop(Node& layer) {
    layer.removeChild(kShop);
    layer.removeChild(kShopArrow);
    showBehindShop(layer, true);
}

void preparation::configTradeCallback(Node& layer) {
    GameEffect::playSound(SOUND_CANCEL);
    if (isBusy()) return;
    if (layer.child(kShop)) return closeShop(layer);
    openShop(layer);
}
