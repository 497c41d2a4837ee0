#pragma once

#include <array>
#include <string>
#include <vector>

#include "logic/ids.h"

/// How a game is laid out in the store. Texts are JSON objects whose member names are numbers: row, event or list
/// indices outside, PROP indices inside a unit.
namespace slot_format {

constexpr const char* kUnits = "UNITS";
constexpr const char* kStage = "STAGE";
constexpr const char* kEvents = "EVENT";
constexpr const char* kTurn = "TURN";
constexpr const char* kGold = "GOLD";
constexpr const char* kHollows = "HOLLOW";
constexpr const char* kExits = "EVA";
constexpr const char* kDate = "DATE";
/// Blanked with the slot, and never read.
constexpr const char* kReserved = "VLD";
/// By ITEM_KIND.
inline constexpr std::array kInventories{"WP", "AR", "OM"};

inline constexpr std::array kNumberKeys{kStage, kTurn, kGold};
inline constexpr std::array kTextKeys{kUnits,   kEvents,   kInventories[0], kInventories[1], kInventories[2],
                                      kHollows, kReserved, kDate,           kExits};

/// In a battle, the member that holds the key of a commander whom the stage's script brought.
constexpr int kStageKeyMember = 98;
/// In an army, the member that holds the roster key of a commander, or of a troop's commander.
constexpr int kRosterKeyMember = 99;

inline std::string key(int slot, const char* suffix) {
    return "SAVE" + std::to_string(slot) + suffix;
}

/// The fields of a unit that a battle keeps; the others come from the catalogues.
inline std::vector<int> savedFields(bool commander) {
    std::vector<int> fields{PROP_TAG, PROP_RANK, PROP_NUM, PROP_HP, PROP_MP, PROP_GID, PROP_FAC, PROP_OFAC, PROP_ORDER};
    for (int field = PROP_BEATITUDE; field <= PROP_ACT; ++field) fields.push_back(field);
    if (commander) {
        fields.insert(fields.end(), {PROP_ROLE, PROP_MV, PROP_MM, PROP_RNG, PROP_WP, PROP_AR, PROP_OM, PROP_TEAM,
                                     PROP_LV, PROP_EXP, PROP_TARGET});
    } else {
        fields.push_back(PROP_CMD);
    }
    return fields;
}

constexpr int kEventIdsPerStage = 100;

constexpr bool isEventOf(int stage, int id) {
    return id > stage * kEventIdsPerStage && id < (stage + 1) * kEventIdsPerStage;
}

}  // namespace slot_format
