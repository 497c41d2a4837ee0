#pragma once

#include <utility>

#include "logic/ids.h"

/// What a commander takes from one stage to the next: the key in its RosterRecord and the field of its UnitRecord.
constexpr std::pair<const char*, PROP> kRosterFields[] = {
    {"num", PROP_NUM}, {"role", PROP_ROLE}, {"hp", PROP_HP}, {"wp", PROP_WP},   {"ar", PROP_AR},
    {"om", PROP_OM},   {"team", PROP_TEAM}, {"lv", PROP_LV}, {"exp", PROP_EXP},
};
