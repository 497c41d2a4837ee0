/*
 * Runs the battle as a state machine over game().opState. A call of mainLoop sweeps the
 * casualties, looks for defeat or victory, runs the story and then, if it is the computer's turn,
 * takes one step of it. That turn leads from the player's leftover troops through the rows of
 * kPhases and back to the player with the turn number raised. Within a phase the queued troops go
 * first, then the idle commanders, pass after pass. The phases share troopQueue, actedCmds and
 * aiPass, so a handover has to reset them before the next side acts.
 */
#include <algorithm>

#include "effects/banners.h"
#include "effects/overlays.h"
#include "effects/sound.h"
#include "engine/scene/director.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

// These equal the last values of TacticPass and StrategyPass. A pass added to either enum is not
// reached until its count here grows too.
constexpr int kTacticPasses = 4;
constexpr int kMovePasses = 3;

/// The troops whose commander is gone act first in their side's phase.
void queueLeaderlessTroops(int side) {
    game().troopQueue.clear();
    for (const auto& [tile, tag] : game().tileUnit) {
        if (GameLogic::isCommander(tag) || sideOf(tag) != side || !canAct(tag)) continue;
        const int commander = GameLogic::pty(tag, PROP_CMD);
        // PROP_CMD may name no unit or a fallen one, and both count as leaderless. The troop's own
        // tag serves as the key, where arrangeTroopAction uses the commander's.
        if (!isUnit(commander) || !GameLogic::isAlive(commander)) game().troopQueue.emplace(tag, tag);
    }
}

// Passes count from 1. Emptying actedCmds makes commanders that were passed over eligible again,
// as long as canAct still holds for them.
void beginPass(int pass) {
    game().aiPass = pass;
    game().actedCmds.clear();
}

// No queue is built for the player here; beginPlayerTroops does that once he has ended his turn.
void changeSides(Node& layer, int from, int to) {
    StageScene::updateStatus(layer, from, false);
    StageScene::updateStatus(layer, to, true);
    beginPass(1);
    if (to != FACTION_PLAYER) queueLeaderlessTroops(to);
}

void beginPlayerTroops(Node& layer) {
    std::vector<int> commanders;
    for (int tag : game().cmdTags) {
        if (sideOf(tag) == FACTION_PLAYER && isStanding(tag)) commanders.push_back(tag);
    }
    StageScene::arrangeTroopAction(commanders);
    game().opState = OP_PLAYER_TROOPS;
    GameEffect::hideRange(mapOf(layer), GameEffect::Overlay::Cover);
}

void beginAllyPhase(Node& layer) {
    changeSides(layer, FACTION_PLAYER, FACTION_ALLY);
    game().opState = OP_ALLY_TACTIC;
}

// The side stays the same, so only the passes start over. The troop queue is empty by now, or
// stepPhase would not have come this far.
void beginAllyMoves(Node&) {
    game().opState = OP_ALLY_MOVE;
    beginPass(1);
}

void beginEnemyPhase(Node& layer) {
    // Blocking comes before the banner, so that the callback has the last word on the state. Until
    // it fires, isComputersTurn is false and no enemy moves.
    game().opState = OP_BLOCKED;
    GameEffect::playBGM(GameLogic::getStageInfo(GameLogic::get_SN()).bgm2);
    GameEffect::showTurn(layer, "Enemy Turn", [] { game().opState = OP_ENEMY_TACTIC; });
    changeSides(layer, FACTION_ALLY, FACTION_ENEMY);
}

void beginEnemyMoves(Node&) {
    game().opState = OP_ENEMY_MOVE;
    beginPass(1);
}

void beginNextTurn(Node& layer) {
    game().opState = OP_BLOCKED;
    changeSides(layer, FACTION_ENEMY, FACTION_PLAYER);
    // The number rises before the announcement, because the turn script is looked up by it: after
    // the enemy's moves of turn 4 the script of turn 5 runs.
    GameLogic::set_TN(GameLogic::get_TN() + 1);
    focusLeader(layer);
    announceTurn(layer, [] {
        StageScene::doProcedure(GameLogic::get_SN(), GameLogic::get_TN(), StageScene::kTurnScript);
        game().opState = OP_IDLE;
    });
}

/// A phase in which the computer goes through a side's commanders, pass after pass.
struct Phase {
    int state;
    int side;
    int passes;
    void (*command)(Node& layer, int tag, int phase);
    // It must move opState on, or the next step would find the phase finished and call it again.
    void (*next)(Node& layer);
};

// clang-format off
constexpr Phase kPhases[] = {
    {OP_ALLY_TACTIC,  FACTION_ALLY,  kTacticPasses, StageScene::executeTactic,   beginAllyMoves},
    {OP_ALLY_MOVE,    FACTION_ALLY,  kMovePasses,   StageScene::executeStrategy, beginEnemyPhase},
    {OP_ENEMY_TACTIC, FACTION_ENEMY, kTacticPasses, StageScene::executeTactic,   beginEnemyMoves},
    {OP_ENEMY_MOVE,   FACTION_ENEMY, kMovePasses,   StageScene::executeStrategy, beginNextTurn},
};
// clang-format on

/// False when no troop is waiting.
bool runNextTroop(Node& layer, int phase) {
    if (game().troopQueue.empty()) return false;
    // The troop leaves the queue before it acts, so it gets a single go even if it finds nothing
    // to do.
    const int troop = game().troopQueue.extract(game().troopQueue.begin()).mapped();
    StageScene::executeTroopAction(layer, troop, phase);
    return true;
}

// Does one thing at most: a troop, a commander, a new pass or the handover. With four passes and
// nobody idle, aiPass 3 becomes 4 and the commanders wait for the next step, while aiPass 4 ends
// the phase.
void stepPhase(Node& layer, const Phase& phase) {
    if (runNextTroop(layer, phase.state)) return;
    if (const int commander = StageScene::getIdleCommander(phase.side)) {
        phase.command(layer, commander, phase.state);
    } else if (game().aiPass < phase.passes) {
        beginPass(game().aiPass + 1);
    } else {
        phase.next(layer);
    }
}

/// One step. A phase that ends hands over to the first step of the next at once.
void advanceComputer(Node& layer) {
    // The checks follow the order of the states, and so do the rows of kPhases. That is what lets
    // a finished phase fall through to its successor within the same call.
    if (game().opState == OP_TURN_ENDED) beginPlayerTroops(layer);
    if (game().opState == OP_PLAYER_TROOPS && !runNextTroop(layer, OP_PLAYER_TROOPS)) beginAllyPhase(layer);
    for (const Phase& phase : kPhases) {
        if (game().opState == phase.state) stepPhase(layer, phase);
    }
}

bool isComputersTurn() {
    // A range test, so it depends on the numeric order of the states: a state placed between these
    // two lets the computer step.
    return game().opState > OP_IDLE && game().opState < OP_BLOCKED;
}

}  // namespace

void StageScene::mainLoop(Node& layer) {
    if (!game().battleOn || engine::Director::getInstance().isChangingScene()) return;
    // At turn 0 only the story runs, without tips, casualties or the computer.
    const bool hasStarted = GameLogic::get_TN() > 0;
    if (hasStarted) {
        GameEffect::showTip(layer);
        sweepCasualties(layer);
    }
    // The story waits for the answer to a question, which may be to save the battle as it stands.
    if (game().uiBusy) return;

    if (game().opState >= OP_IDLE && game().opState <= OP_BLOCKED) detectFailAndClear(layer, GameLogic::get_SN());
    if (game().opState != OP_BLOCKED) execProc(layer);
    // A walk that is under way when the class list opens would end it and let the computer go on behind it.
    if (hasStarted && isComputersTurn() && !isScriptRunning() && !isClassChangeOwed(layer)) advanceComputer(layer);
}

// Takes the first match in the order of cmdTags, or 0 if there is none. A commander is offered
// again until it can no longer act or is listed in actedCmds.
int StageScene::getIdleCommander(int side) {
    for (int tag : game().cmdTags) {
        if (sideOf(tag) == side && isStanding(tag) && canAct(tag) && !game().actedCmds.contains(tag)) return tag;
    }
    return 0;
}

void StageScene::arrangeTroopAction(const std::vector<int>& commanders) {
    game().troopQueue.clear();
    for (int commander : commanders) {
        for (int troop : troopsOf(commander)) {
            if (canAct(troop)) game().troopQueue.emplace(commander, troop);
        }
    }
}

// More than a query: it opens the system menu when the answer is yes. A player without any unit on
// the map counts as done.
bool StageScene::hasPlayerDone(Node& layer) {
    const bool done = std::ranges::none_of(game().tileUnit, [](const auto& entry) {
        return sideOf(entry.second) == FACTION_PLAYER && canAct(entry.second);
    });
    if (done) showSystemMenu(layer);
    return done;
}
