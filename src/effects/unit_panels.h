#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "logic/records.h"

/// Panels that describe a unit. The caller places them, and builds them anew when the unit changes.
namespace GameEffect {

enum class PanelStyle {
    Roster,       ///< the catalogue's figures with the unit's equipment
    Battle,       ///< the figures of the unit as it stands on the layer's map
    ClassChange,  ///< like Roster, without a troop's price
};

/// Portrait, names, level, and pages of figures, spells and what the class learns.
engine::Ref<engine::Layout> getCmdInfo(const engine::Node& layer, const UnitRecord& unit, PanelStyle style,
                                       engine::Size size);
/// A troop on one line.
engine::Ref<engine::Layout> getTrpInfo(const engine::Node& layer, const UnitRecord& unit, PanelStyle style,
                                       engine::Size size);
/// A roster entry of 72 by 72: the portrait "roleImg" under a hidden "cursor".
engine::Ref<engine::Layout> drawRoleInfo(const UnitRecord& unit);

/// A commander's four rows of figures.
engine::Ref<engine::Layout> getCmdData(const engine::Node& layer, const UnitRecord& unit, PanelStyle style,
                                       engine::Size size);
/// The five resistances, 160 by 48.
engine::Ref<engine::Layout> drawResis(const engine::Node& layer, const UnitRecord& unit, PanelStyle style);
engine::Ref<engine::Layout> getCmdItem(const UnitRecord& unit, engine::Size size);
engine::Ref<engine::Layout> getCmdMagic(const UnitRecord& unit, engine::Size size);
engine::Ref<engine::Slider> getExpBar(const UnitRecord& unit, engine::Size size);
engine::Ref<engine::Text> getCmdLV(const UnitRecord& unit);
/// Null for civilians.
engine::Ref<engine::ImageView> getCatagoryImage(const UnitRecord& unit);
engine::Ref<engine::ImageView> getFaceImage(const UnitRecord& unit);
/// A troop type as it stands on the map.
engine::Ref<engine::ImageView> getTroopImage(int num);

}  // namespace GameEffect
