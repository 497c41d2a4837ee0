#include "play/goals.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <ranges>
#include <utility>

#include "logic/help.h"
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

/// Draws numbers aside from the game: they come out the same as if nothing had been drawn in between. The game draws
/// from the C library's 48-bit generator.
class DrawsAside {
public:
    DrawsAside() {
        std::array<unsigned short, 3> any{};
        std::copy_n(seed48(any.data()), state_.size(), state_.begin());
    }
    DrawsAside(const DrawsAside&) = delete;
    DrawsAside& operator=(const DrawsAside&) = delete;
    ~DrawsAside() { seed48(state_.data()); }

private:
    std::array<unsigned short, 3> state_{};
};

/// How an enemy who is not on the board at the start comes in.
struct Entrance {
    int turn = 0;              ///< the turn at whose start it enters
    std::map<int, int> tiles;  ///< the tiles on which it may enter -> its pace there
};

/// A key of the stage's commanders -> its entrance.
using Entrances = std::map<int, Entrance>;

/// The turn whose script brings the commander in. One whom an event brings comes when its record says.
int dueTurn(int stage, int key, const StageCmd& commander) {
    const auto& steps = game().stageProcs;
    const int base = stage * StageScene::kTurnScript;
    const auto first = steps.lower_bound(base);
    const auto last = steps.lower_bound(base + StageScene::kTurnScript);
    const auto entry = std::find_if(first, last, [key](const auto& step) {
        return step.second["action"] == PROC_ENTER && step.second["type"] == REF_STAGE && step.second["num"] == key;
    });
    return entry == last ? commander["turn"] : (entry->first - base) / kIdsPerScript;
}

/// Where each enemy who enters later has come in, and how swiftly, over many plays of the stage.
Entrances recallEntrances(int stage) {
    Entrances entrances;
    recallPlays(stage, [&] {
        for (const auto& [key, commander] : game().stageCmds) {
            if (commander["fac"] != FACTION_ENEMY || commander["turn"] == 0) continue;
            const UnitRecord unit = GameLogic::createCMD(commander);
            entrances[key].turn = dueTurn(stage, key, commander);
            int& pace = entrances[key].tiles[commander["gid"]];
            pace = std::max(pace, GameLogic::getMaxMV(unit[PROP_NUM], unit[PROP_AR], unit[PROP_OM], unit[PROP_MM]));
        }
    });
    return entrances;
}

const Entrances& entrancesOf(int stage) {
    static int recalled = -1;
    static Entrances entrances;
    if (stage != recalled) entrances = recallEntrances(stage);
    recalled = stage;
    return entrances;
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

void recallPlays(int stage, const std::function<void()>& look) {
    GameLogic& game = *GameLogic::getInstance();
    const DrawsAside aside;
    auto cmds = std::exchange(game.stageCmds, {});
    auto troops = std::exchange(game.stageTroops, {});
    auto procs = std::exchange(game.stageProcs, {});
    auto events = std::exchange(game.stageEvents, {});
    for (int play = 1; play <= kPlaysRemembered; ++play) {
        Help::setRand(play);
        GameLogic::copyStageData(stage);
        look();
    }
    game.stageCmds = std::move(cmds);
    game.stageTroops = std::move(troops);
    game.stageProcs = std::move(procs);
    game.stageEvents = std::move(events);
}

Goals Goals::read() {
    Goals goals;
    for (const StageEvent& event : std::views::values(game().stageEvents)) {
        if (event["done"] != 0) continue;
        if (event["action"] == EV_TURN && leadsTo(event, PROC_VICTORY)) goals.holdOut = true;
        if (event["action"] == EV_TURN && leadsTo(event, PROC_DEFEAT)) goals.deadline = event["turn"];
        if (!isOneOf(event["action"], EV_REACH, EV_DEFEATED)) continue;
        const int tag = findCommander(event);
        if (tag == kNone || !isStanding(tag)) continue;
        (event["action"] == EV_REACH ? noteArrival : noteFall)(goals, event, tag);
    }
    // One who has entered is seen where it stands.
    const int stage = GameLogic::get_SN();
    for (const auto& [key, entrance] : entrancesOf(stage)) {
        const int wait = entrance.turn - GameLogic::get_TN();
        if (wait <= 0 || wait > kForesight || GameLogic::findStageCmd(stage, key, true) != nullptr) continue;
        for (const auto& [tile, pace] : entrance.tiles) {
            int& fastest = goals.ambushes[tile];
            fastest = std::max(fastest, pace);
        }
    }
    goals.escorted = std::ranges::find(kEscortedStages, stage) != kEscortedStages.end();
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
