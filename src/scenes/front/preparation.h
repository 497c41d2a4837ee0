#pragma once

#include "engine/ui/scroll_view.h"
#include "logic/records.h"

/// What the files of the preparation screen share.
namespace preparation {

/// The buttons that act on the selected piece.
inline constexpr const char* kHire = "addMcn";
inline constexpr const char* kDismiss = "removeMcn";
inline constexpr const char* kEquip = "addIt";
inline constexpr const char* kUnequip = "removeIt";
inline constexpr const char* kSell = "sellIt";

inline constexpr const char* kRosterStrip = "RoleList";
inline constexpr const char* kGoldPanel = "grossG";
inline constexpr const char* kHiredTroops = "CurrentMercenary";
inline constexpr const char* kTroopTypes = "MercenaryList";
inline constexpr const char* kTroopTypesArrow = "mercRight";
inline constexpr const char* kTroopPanel = "MercenaryFocus";
inline constexpr const char* kEquipment = "RoleItem";
inline constexpr const char* kItemPanel = "ItemInfo";

enum LayerZ : int {
    kBaseZ = 0,
    kCommanderPanelZ = 1,
    kItemButtonZ = 5,
    kPanelZ = 10,
    kArrowZ = 20,
    kShopZ,  ///< above the arrows of the inventory, which a purchase may add while the shop is open
};

/// What a row of cells carries, from the back to the front.
enum CellZ : int { kFrameZ, kPieceZ, kMarkZ };

/// The side of the square that holds one troop or item.
inline constexpr float kCell = 56;
/// A purchase or sale above this price is confirmed first.
inline constexpr int kTrifle = 100;

/// The roster key that the lists are built for: the strip's selection, or the first when the strip is empty.
int selectedCommander(const engine::Node& layer);
UnitRecord commanderRow(int rosterKey);

/// Makes the picture a piece: it gets a hidden cursor, and a tap selects it and then calls `selected`.
void makeSelectable(engine::Node& layer, engine::Widget& picture, float cursorScale,
                    std::function<void(engine::Node& layer)> selected);
/// Moves the holder's user object, and the cursor with it. Null clears the selection.
void select(engine::Node& holder, engine::Node* node);

void disable(const engine::Node& layer, std::initializer_list<const char*> buttons);
void disableAllActions(const engine::Node& layer);

/// Adds a child of the layer in place of the one that has its name.
template <class T>
T* rebuild(engine::Node& layer, const engine::Ref<T>& node, const char* name, engine::Point at, int z = kPanelZ) {
    layer.removeChild(name);
    return layer.add(node, {.name = name, .at = at, .z = z});
}

/// The centre of a cell in a row of cells.
engine::Point cellCenter(int index);
/// A horizontal scroll view one cell high.
engine::Ref<engine::ScrollView> createStrip(float width, float innerWidth);
/// An arrow that scrolls the layer's scroll view of that name to its end.
engine::Ref<engine::Button> createScrollArrow(engine::Node& layer, const char* scrollView, float scale);
void pulseGold(const engine::Node& layer);

// config_troops.cpp
void hireMercCallback(engine::Node& layer);
void dismissMercCallback(engine::Node& layer);

// config_items.cpp
void equipItemCallback(engine::Node& layer);
void unequipItemCallback(engine::Node& layer);
void sellItemCallback(engine::Node& layer);

// config_shop.cpp
void configTradeCallback(engine::Node& layer);
void closeShop(engine::Node& layer);
/// The tag of the shop's button that buys the item.
constexpr int shopTag(int kind, int item) {
    return kind * 100 + item;
}

}  // namespace preparation
