#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "logic/records.h"

/// Panels that describe items, classes and saved games.
namespace GameEffect {

/// Fills a row of the shop or the inventory with the item's picture "img", its description and the price "costG".
/// The price is the caller's: `GameLogic::getCost` in the shop, `GameLogic::getSalePrice` in the inventory.
void drawItemInfo(engine::Node& row, int item, int kind, int price);

/// The spells and troops that the commander's class gains, with their levels.
engine::Ref<engine::Layout> getProInfo(const UnitRecord& unit, engine::Size size);
/// A page of the class-change list, 546 by 384.
engine::Ref<engine::Layout> bindProInfo(const engine::Node& layer, int num);

struct SaveCard {
    std::string title;
    std::string secondLine;
    std::string thirdLine;  ///< on the large card only
    std::string timeStamp;  ///< YYYY-MM-DD hh:mm:ss, or empty
    bool large = false;     ///< 720 by 120 instead of 180 by 360
};
engine::Ref<engine::Layout> drawSaveInfo(const SaveCard& card);

}  // namespace GameEffect
