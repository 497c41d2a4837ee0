/*
 * Reads and writes single values in the record tables, converts unit rows to and from plain int
 * vectors, and fetches rules data by key. The converters come in pairs, and the list versions run
 * the single-row ones over each element. The getters at the end hand out references, not copies.
 */
#include <algorithm>
#include <iterator>

#include "logic/game_logic.h"
#include "logic/help.h"

int GameLogic::get_mmss_data(const RecordTable& table, int id, std::string_view key) {
    return Help::lookUp(table, id)[key];
}

void GameLogic::set_mmss_data(RecordTable& table, int id, std::string_view key, int value) {
    table[id].set(key, value);
}

int GameLogic::get_mis_data(const Inventory& inventory, int slot) {
    return Help::lookUp(inventory, slot);
}

void GameLogic::set_mis_data(Inventory& inventory, int item) {
    // The new slot is one above the highest in use, or 0 in an empty inventory. Slots 0, 1 and 4
    // give 5, so gaps are not refilled.
    inventory.emplace(inventory.empty() ? 0 : inventory.rbegin()->first + 1, item);
}

std::vector<int> GameLogic::copy_vs_to_vi(const UnitRecord& row) {
    return {row.begin(), row.end()};
}

UnitRecord GameLogic::copy_vi_to_vs(const std::vector<int>& fields) {
    UnitRecord row{};
    // The shorter side sets the count: surplus fields are dropped, and missing ones keep what
    // row{} gave them.
    std::copy_n(fields.begin(), std::min(fields.size(), row.size()), row.begin());
    return row;
}

void GameLogic::copy_vvs_to_vvi(const std::vector<UnitRecord>& source, std::vector<std::vector<int>>& target) {
    // back_inserter appends, so the old rows must go first.
    target.clear();
    std::ranges::transform(source, std::back_inserter(target), copy_vs_to_vi);
}

void GameLogic::copy_vvi_to_vvs(const std::vector<std::vector<int>>& source, std::vector<UnitRecord>& target) {
    target.clear();
    std::ranges::transform(source, std::back_inserter(target), copy_vi_to_vs);
}

const CmdRecord& GameLogic::getClass(int num) {
    return Help::lookUp(instance_.cmdData, num);
}

const TrpRecord& GameLogic::getTroopType(int num) {
    return Help::lookUp(instance_.troopData, num);
}

const StageInfo& GameLogic::getStageInfo(int stage) {
    return Help::lookUp(instance_.stageInfo, stage);
}

const StepCosts& GameLogic::getStepCosts(int tag) {
    return Help::lookUp(instance_.terrainCost, getMM(tag));
}
