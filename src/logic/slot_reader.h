#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "logic/records.h"

/// The content of a save slot, read and checked but not yet part of the game.
struct SavedGame {
    int stage = 0;
    int gold = 0;
    std::array<std::vector<int>, KIND_ORNAMENT + 1> items;  ///< by ITEM_KIND

    // An army

    RecordTable roster;
    TroopTable mercs;

    // A battle

    int turn = 0;
    std::vector<UnitRecord> units;
    std::map<int, int> stageCmdTags;
    std::map<int, int> eventsDone;
    std::vector<int> hollows, exits;

    /// Nothing when the slot is empty, or holds a value that the rules could not work with. Whether its tiles lie on
    /// the map is for `fitsBoard` to say.
    static std::optional<SavedGame> read(int slot, bool inBattle);

    bool fitsBoard(int tileCount) const;
};
