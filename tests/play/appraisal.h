#pragma once

#include <vector>

#include "logic/records.h"

/// What the player thinks of classes, troops and items, in points of attack or defence.
namespace play {

/// A whim from 0 up to this sways a close choice, so that different seeds field different armies.
inline constexpr int kMostWhim = 999;

int chooseClass(const std::vector<int>& classes, int whim);
float rateTroop(int type, const UnitRecord& commander, int whim);
/// What the commander is worth with that item on.
float rateItem(UnitRecord commander, int kind, int item);

}  // namespace play
