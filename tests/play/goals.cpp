#include "play/goals.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace play {
namespace {

constexpr int kIdsPerScript = 100;
/// No spell puts anyone to sleep for longer than this.
constexpr int kLongestNap = 5;
/// In turns. The player has been here before, and remembers.
constexpr int kForesight = 5;
/// The stages on which a frail ward who runs ahead for the exit, or lags behind, is caught between the enemy's lines.
constexpr std::array kEscortedStages{2};

bool leadsTo(const StageEvent& event, PROC_ACTION action) {
    const int base = GameLogic::get_SN() * StageScene::kEventScript + event["sn"] * kIdsPerScript;
    return std::any_of(game().stageProcs.upper_bound(base), game().stageProcs.lower_bound(base + kIdsPerScript),
                       [action](const auto& step) { return step.second["action"] == action; });
}

/// One who is carried along unconscious cannot leave, and then the field has to be cleared.
bool canAllLeave() {
    return std::ranges::none_of(game().cmdTags, [](int tag) {
        return sideOf(tag) == FACTION_PLAYER && isStanding(tag) && GameLogic::pty(tag, PROP_SLEEP) > kLongestNap;
    });
}

void noteArrival(Goals& goals, const StageEvent& event, int tag) {
    if (sideOf(tag) == FACTION_ENEMY && leadsTo(event, PROC_DEFEAT)) goals.quarry.insert(tag);
    if (sideOf(tag) != FACTION_PLAYER) return;
    if (leadsTo(event, PROC_GIVE_ITEM)) goals.treasures[tag] = event["gid"];
    if (leadsTo(event, PROC_VICTORY) || (leadsTo(event, PROC_LEAVE) && canAllLeave())) {
        goals.destinations[tag] = event["gid"];
    }
}

void noteFall(Goals& goals, const StageEvent& event, int tag) {
    if (leadsTo(event, PROC_DEFEAT)) goals.wards.insert(tag);
    if (leadsTo(event, PROC_VICTORY)) goals.quarry.insert(tag);
}

}  // namespace

Goals Goals::read() {
    Goals goals;
    for (const StageEvent& event : std::views::values(game().stageEvents)) {
        if (event["done"] != 0) continue;
        if (event["action"] == EV_TURN && leadsTo(event, PROC_VICTORY)) goals.holdOut = true;
        if (!isOneOf(event["action"], EV_REACH, EV_DEFEATED)) continue;
        const int tag = findCommander(event);
        if (tag == kNone || !isStanding(tag)) continue;
        (event["action"] == EV_REACH ? noteArrival : noteFall)(goals, event, tag);
    }
    for (const StageCmd& commander : std::views::values(game().stageCmds)) {
        const int wait = commander["turn"] - GameLogic::get_TN();
        if (commander["fac"] != FACTION_ENEMY || wait <= 0 || wait > kForesight) continue;
        const UnitRecord unit = GameLogic::createCMD(commander);
        const int pace = GameLogic::getMaxMV(unit[PROP_NUM], unit[PROP_AR], unit[PROP_OM], unit[PROP_MM]);
        int& fastest = goals.ambushes[commander["gid"]];
        fastest = std::max(fastest, pace);
    }
    goals.escorted = std::ranges::find(kEscortedStages, GameLogic::get_SN()) != kEscortedStages.end();
    return goals;
}

int findDestination(int role) {
    for (const StageEvent& event : std::views::values(game().stageEvents)) {
        const bool isTheirs = event["action"] == EV_REACH && event["type"] == REF_ROLE && event["num"] == role;
        if (isTheirs && (leadsTo(event, PROC_LEAVE) || leadsTo(event, PROC_VICTORY))) return event["gid"];
    }
    return 0;
}

bool isWard(int role) {
    return std::ranges::any_of(std::views::values(game().stageEvents), [role](const StageEvent& event) {
        const bool isTheirs = event["action"] == EV_DEFEATED && event["type"] == REF_ROLE && event["num"] == role;
        return isTheirs && leadsTo(event, PROC_DEFEAT);
    });
}

std::string causeOfDefeat() {
    for (const auto& [id, event] : game().stageEvents) {
        if (event["done"] != 0 && leadsTo(event, PROC_DEFEAT)) return "event " + std::to_string(id);
    }
    return "no event";
}

}  // namespace play
