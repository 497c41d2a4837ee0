#pragma once

#include "engine/scene/scene.h"
#include "logic/records.h"

/// The preparation screen between battles. It keeps two selections: the commander, as the user object of the strip
/// "RoleList", and a piece (a troop, a troop type or an item), as the layer's own.
class ConfigScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();

    void init();

    // The roster and the purse (config_scene.cpp)

    /// Selects the first commander of the stage's party.
    static void showRoleList(engine::Node& layer);
    static void showRoleInfo(engine::Node& layer, const UnitRecord& commander);
    static void showGold(engine::Node& layer);

    // Troops (config_troops.cpp)

    /// The troops that the commander has hired.
    static void showMerc(engine::Node& layer, int rosterKey);
    /// The troop types that the commander may hire.
    static void showMercList(engine::Node& layer, int rosterKey);

    // Items (config_items.cpp). A `kind` is an ITEM_KIND, and a `slot` a key of that kind's inventory.

    static void showInventory(engine::Node& layer, int rosterKey, int kind);
    static void showWeaponList(engine::Node& layer, int rosterKey) { showInventory(layer, rosterKey, KIND_WEAPON); }
    static void showArmorList(engine::Node& layer, int rosterKey) { showInventory(layer, rosterKey, KIND_ARMOR); }
    static void showOrnamentList(engine::Node& layer, int rosterKey) { showInventory(layer, rosterKey, KIND_ORNAMENT); }
    /// What the commander wears.
    static void showRoleItem(engine::Node& layer, int rosterKey);
    /// ITEM_NONE empties the panel.
    static void showItemInfo(engine::Node& layer, int item, int kind);
    /// The price of a piece in the inventory; 0 for any other piece.
    static int getItemCost(const std::string& pieceName, int slot);
    static void sellItem(engine::Node& layer, int kind, int slot, int rosterKey);

private:
    void onEnterFinished() override;
};
