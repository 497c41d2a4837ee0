/*
 * Shows a commander's equipment and the stored items, and lets the player equip, unequip and sell
 * them. A tapped piece becomes the layer's user object, and the button callbacks learn from its
 * name and tag what to act on. A stored piece carries its inventory slot as tag, a worn piece the
 * item itself. kShelves links those names to the item kinds, roster fields and panels. Each change
 * to the data is followed by a redraw, which replaces the pieces.
 */
#include <algorithm>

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

/// Where one kind of item is kept and shown.
struct Shelf {
    // Also the row's index: showInventory reads kShelves[kind], so the rows have to follow the
    // order of the kinds' values.
    ITEM_KIND kind;
    // The key under which a roster record holds the worn item.
    const char* rosterField;
    const char* strip;
    float stripY;
    const char* arrow;
    float arrowY;
    // The name given to pieces in the inventory strip. It has to differ from wornPiece, since the
    // callbacks tell stored from worn by the name alone.
    const char* storedPiece;
    const char* wornPiece;
    const char* wornFrame;
};

// clang-format off
constexpr Shelf kShelves[] = {
    {KIND_WEAPON,   "wp", "WeaponList",   242, "WPRight", 284, "Weapon",   "RoleWP", "frameWP"},
    {KIND_ARMOR,    "ar", "ArmorList",    186, "ARRight", 228, "Armor",    "RoleAR", "frameAR"},
    {KIND_ORNAMENT, "om", "OrnamentList", 130, "OMRight", 172, "Ornament", "RoleOM", "frameOM"},
};
// clang-format on

constexpr size_t kItemsInView = 9;

/// The shelf whose pieces of that sort bear the name, or null.
const Shelf* shelfOf(const std::string& pieceName, const char* Shelf::*sort) {
    // The sort is a pointer to a member, so one search serves both stored and worn names. The
    // comparison is by content, as one side is a std::string.
    const auto shelf = std::ranges::find_if(kShelves, [&](const Shelf& each) { return pieceName == each.*sort; });
    return shelf == std::end(kShelves) ? nullptr : shelf;
}

/// Selecting it describes the item and enables these buttons alone.
Ref<ImageView> createItemPiece(Node& layer, int item, int kind, std::vector<const char*> buttons) {
    auto picture = ImageView::fromFrame(GameLogic::getItemImg(item, kind));
    picture->setScale(3);
    // The handler runs long after this function has returned, so it keeps its own copies of the
    // item, the kind and the buttons.
    makeSelectable(layer, *picture, 0.4f, [=](Node& screen) {
        ConfigScene::showItemInfo(screen, item, kind);
        // Everything is switched off first, so that no button stays on from the piece selected
        // before.
        disableAllActions(screen);
        for (const char* button : buttons) GameEffect::toggleButton(screen, button, true);
    });
    return picture;
}

// The selection is dropped before the redraw, because the selected piece may be one of those being
// replaced.
void afterInventoryChange(Node& layer, int rosterKey, int kind) {
    select(layer, nullptr);
    ConfigScene::showInventory(layer, rosterKey, kind);
    disable(layer, {kEquip, kUnequip, kSell});
}

/// What the commander wore goes to the end of the inventory.
void wear(int rosterKey, const Shelf& shelf, int item) {
    auto& roster = GameLogic::getInstance()->roster;
    // Read before the field is overwritten below. If nothing was worn, nothing goes to the
    // inventory; an item of ITEM_NONE simply empties the field.
    const int worn = GameLogic::get_mmss_data(roster, rosterKey, shelf.rosterField);
    if (GameLogic::isItem(shelf.kind, worn)) GameLogic::set_mis_data(GameLogic::getInventory(shelf.kind), worn);
    GameLogic::set_mmss_data(roster, rosterKey, shelf.rosterField, item);
}

void afterEquipmentChange(Node& layer, int rosterKey, int kind) {
    afterInventoryChange(layer, rosterKey, kind);
    ConfigScene::showRoleItem(layer, rosterKey);
    // The commander's row is fetched again here, after the roster has changed, so that the panel
    // shows the new equipment.
    ConfigScene::showRoleInfo(layer, commanderRow(rosterKey));
    ConfigScene::showMerc(layer, rosterKey);  // an ornament can change the number of troop slots
}

}  // namespace

void ConfigScene::showInventory(Node& layer, int rosterKey, int kind) {
    const Shelf& shelf = kShelves[kind];
    const Inventory& inventory = GameLogic::getInventory(kind);
    const int commanderClass = commanderRow(rosterKey)[PROP_NUM];
    ScrollView* strip = rebuild(layer, createStrip(528, kCell * static_cast<float>(inventory.size())), shelf.strip,
                                {168, shelf.stripY});
    strip->setBackground(GameEffect::kPanelSkin);
    // Slots are keys and can have gaps after a sale, while cells count what is drawn: slots 0, 2
    // and 5 appear in cells 0, 1 and 2. The tag keeps the slot, which the callbacks need.
    for (int cell = 0; const auto& [slot, item] : inventory) {
        const bool usable = GameLogic::canUseItem(commanderClass, kind, item);
        // An item that the commander's class cannot use is greyed out but can still be sold.
        const auto piece = createItemPiece(layer, item, kind, usable ? std::vector{kSell, kEquip} : std::vector{kSell});
        if (!usable) piece->setColor(GameEffect::kDisabledColor);
        strip->add(piece, {.name = shelf.storedPiece, .tag = slot, .at = cellCenter(cell++)});
    }
    // Removed in either case, so that an inventory that has shrunk to nine items loses its arrow.
    layer.removeChild(shelf.arrow);
    if (inventory.size() > kItemsInView) {
        rebuild(layer, createScrollArrow(layer, shelf.strip, 0.5f), shelf.arrow, {704, shelf.arrowY}, kArrowZ);
    }
}

void ConfigScene::showRoleItem(Node& layer, int rosterKey) {
    Layout* panel = rebuild(layer, Layout::create({168, kCell}), kEquipment, {280, 298});
    const UnitRecord commander = commanderRow(rosterKey);
    for (const Shelf& shelf : kShelves) {
        const Point center = cellCenter(shelf.kind);
        // The frame is drawn even for an empty place; only the piece inside it is left out.
        panel->add(ImageView::fromFrame("frame4.png"),
                   {.name = shelf.wornFrame, .at = center, .scale = 2, .z = kFrameZ});
        const int item = commander[GameLogic::getItemField(shelf.kind)];
        if (!GameLogic::isItem(shelf.kind, item)) continue;
        panel->add(createItemPiece(layer, item, shelf.kind, {kUnequip}),
                   {.name = shelf.wornPiece, .tag = item, .at = center, .z = kPieceZ});
    }
}

void ConfigScene::showItemInfo(Node& layer, int item, int kind) {
    layer.removeChild(kTroopPanel);
    Layout* panel = rebuild(layer, Layout::create({552, 60}), kItemPanel, {168, 71});
    // The panel has been rebuilt by now, so ITEM_NONE wipes the previous description and leaves a
    // panel with no background.
    if (item == ITEM_NONE) return;
    panel->setBackground(GameEffect::kPanelSkin);
    GameEffect::drawItemInfo(*panel, item, kind, GameLogic::getSalePrice(kind, item));
}

// Gives 0 for a name that is not a stored piece's, such as that of a worn item, and
// sellItemCallback refuses on that.
int ConfigScene::getItemCost(const std::string& pieceName, int slot) {
    const Shelf* shelf = shelfOf(pieceName, &Shelf::storedPiece);
    return shelf ? GameLogic::getCost(shelf->kind, GameLogic::get_mis_data(GameLogic::getInventory(shelf->kind), slot))
                 : 0;
}

void ConfigScene::sellItem(Node& layer, int kind, int slot, int rosterKey) {
    Inventory& inventory = GameLogic::getInventory(kind);
    // The sale price has to be worked out before the slot is erased, since the item is known only
    // through its slot.
    GameLogic::set_G(GameLogic::get_G() + GameLogic::getSalePrice(kind, GameLogic::get_mis_data(inventory, slot)));
    inventory.erase(slot);
    afterInventoryChange(layer, rosterKey, kind);
    showGold(layer);
    pulseGold(layer);
    GameEffect::playSound(SOUND_COINS);
}

void preparation::equipItemCallback(Node& layer) {
    GameEffect::playSound(SOUND_CONFIRM);
    const Node* piece = layer.userObject();
    const Shelf* shelf = piece ? shelfOf(piece->name(), &Shelf::storedPiece) : nullptr;
    if (!shelf || isBusy()) return;
    const int rosterKey = selectedCommander(layer);
    Inventory& inventory = GameLogic::getInventory(shelf->kind);
    wear(rosterKey, *shelf, GameLogic::get_mis_data(inventory, piece->tag()));
    // Erased only after the item has been read from the slot, and before the redraw, which
    // replaces the piece that holds the tag.
    inventory.erase(piece->tag());
    // The shelf lies in the constant table, so it is still valid after the piece is gone.
    afterEquipmentChange(layer, rosterKey, shelf->kind);
}

void preparation::unequipItemCallback(Node& layer) {
    GameEffect::playSound(SOUND_CANCEL);
    const Node* piece = layer.userObject();
    const Shelf* shelf = piece ? shelfOf(piece->name(), &Shelf::wornPiece) : nullptr;
    if (!shelf || isBusy()) return;
    const int rosterKey = selectedCommander(layer);
    // Wearing ITEM_NONE sends the current item back to the inventory and leaves the place empty.
    wear(rosterKey, *shelf, ITEM_NONE);
    afterEquipmentChange(layer, rosterKey, shelf->kind);
}

void preparation::sellItemCallback(Node& layer) {
    const Node* piece = layer.userObject();
    if (!piece || isBusy()) return;
    const int price = ConfigScene::getItemCost(piece->name(), piece->tag());
    if (price <= 0) return refuse();
    // The shelf cannot be null here, because a price above 0 comes only from a stored piece. The
    // kind and slot are copied, so the sale does not depend on the piece while the question is
    // open.
    const auto sell = [kind = shelfOf(piece->name(), &Shelf::storedPiece)->kind, slot = piece->tag()](Node& screen) {
        ConfigScene::sellItem(screen, kind, slot, selectedCommander(screen));
    };
    // Cheap items go without a question. The limit is held against getCost, whereas the gold paid
    // out comes from getSalePrice.
    if (price <= kTrifle) return sell(layer);
    ask(layer, GameEffect::getQuestion(GameEffect::Question::Sell), sell);
}
