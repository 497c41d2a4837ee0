/*
 * Builds a saved game for a later stage without playing the earlier ones. saveVeterans starts a
 * new game, relives each stage before the wanted one, trains the roster and only then writes the
 * save. relive loads a stage's data into the shared game and reads the scripts from there, so all
 * steps work on that one instance and depend on this order.
 */
#include "play/veterans.h"

#include <algorithm>
#include <ranges>

#include "logic/game_logic.h"
#include "logic/help.h"
#include "play/appraisal.h"

namespace play {
namespace {

// The top level of one tier and level 1 of the next are the same rung: kMaxLevel in tier 1 and 1
// in tier 2 both give a seniority of kMaxLevel.
constexpr int kLevelsPerTier = kMaxLevel - 1;

GameLogic& game() {
    return *GameLogic::getInstance();
}

/// Null when the character is not in the army.
RosterRecord* findInRoster(int role) {
    const auto entry = std::ranges::find(game().roster, role, [](const auto& row) { return row.second["role"]; });
    return entry == game().roster.end() ? nullptr : &entry->second;
}

// A REF_STAGE step holds a key into the stage's commanders; otherwise its number is already the
// role.
int roleIn(const ProcStep& step) {
    return step["type"] == REF_STAGE ? Help::lookUp(game().stageCmds, step["num"])["role"] : step["num"];
}

bool recruits(const ProcStep& step) {
    return (step.has("ofac_") && step["ofac_"] == FACTION_PLAYER) ||
           (step.has("fac_") && step["fac_"] == FACTION_PLAYER);
}

void enlist(int role) {
    for (RosterRecord recruit : std::views::values(game().stageCmds)) {
        if (recruit["role"] != role || findInRoster(role)) continue;
        for (const auto& [field, value] :
             Record{{"fac", FACTION_PLAYER}, {"gid", 0}, {"hp", 1}, {"order", OBJECTIVE_AUTO}}) {
            recruit.set(field, value);
        }
        // The keys are expected to run from 0 without gaps, which makes the size the next free
        // one.
        game().roster.emplace(game().roster.size(), recruit);
    }
}

/// Does to the army what the stage's scripts would.
void relive(int stage) {
    GameLogic::copyStageData(stage);
    for (const ProcStep& step : std::views::values(game().stageProcs)) {
        if (recruits(step)) enlist(roleIn(step));
    }
    // A second pass, so that a change finds its commander even when the step that recruits them
    // comes later.
    for (const ProcStep& step : std::views::values(game().stageProcs)) {
        RosterRecord* record = step["action"] == PROC_SET_FIELDS ? findInRoster(roleIn(step)) : nullptr;
        if (record && step.has("team_")) record->set("team", step["team_"]);
        if (record && step.has("role_")) record->set("role", step["role_"]);
    }
}

int seniority(const RosterRecord& commander) {
    return (GameLogic::getClass(commander["num"]).plv - 1) * kLevelsPerTier + commander["lv"];
}

void train(RosterRecord& commander, int wanted, int whim) {
    // A promotion uses up no level of its own. A class that leads nowhere stops at kMaxLevel, and
    // whoever is past the wanted seniority stays as they are.
    for (int levels = wanted - seniority(commander); levels > 0 && commander["lv"] < kMaxLevel; --levels) {
        commander.set("lv", commander["lv"] + 1);
        std::vector<int> classes;
        for (const auto& [from, to] : Help::entriesOf(game().promoteTo, commander["num"])) classes.push_back(to);
        if (commander["lv"] < kMaxLevel || classes.empty()) continue;
        commander.set("num", chooseClass(classes, whim));
        commander.set("lv", 1);
    }
}

/// For the stages that follow the one before with no preparation between them.
void raiseTroops(int rosterKey, int whim) {
    const UnitRecord commander = GameLogic::createCMD(game().roster.at(rosterKey));
    const std::vector<int> types = GameLogic::getTroopList(commander[PROP_NUM], commander[PROP_LV]);
    if (types.empty()) return;
    const int type = std::ranges::max(types, {}, [&](int each) { return rateTroop(each, commander, whim); });
    // Only the mercenaries added here change between two checks, so canHire has to count them for
    // the loop to end.
    while (GameLogic::canHire(rosterKey, type)) {
        game().mercs.emplace(rosterKey, MercRecord{{"num", type}, {"order", OBJECTIVE_AUTO}});
    }
}

}  // namespace

void saveVeterans(Session& session, int stage, int slot) {
    GameLogic::newGame(false, true);
    for (int past = kFirstStage; past < stage; ++past) relive(past);
    for (auto& [key, commander] : game().roster) {
        // Whole numbers: stage 5 asks for a seniority of 7, stage 6 for 9.
        train(commander, stage * 3 / 2, session.roll(0, kMostWhim));
        if (GameLogic::getStageInfo(stage).init != 0) raiseTroops(key, session.roll(0, kMostWhim));
    }
    GameLogic::set_SN(stage);
    GameLogic::deleteGame(slot);
    require(GameLogic::saveGame(slot, false), "the veterans could not be saved");
}

}  // namespace play
