#include <algorithm>
#include <ranges>

#include "effects/animations.h"
#include "effects/spells.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

/// The ids of a stage's events, and those of a script's steps, share their hundreds.
constexpr int kIdsPerBlock = 100;

/// In percent, for each star whenever it is looked at.
constexpr int kShineChance = 5;
constexpr GameEffect::Clip kShine{"shine", 16, 0.08f};

/// The records with the ids from base + 1 to base + 99.
auto blockOf(RecordTable& table, int base) {
    return std::views::values(std::ranges::subrange(table.upper_bound(base), table.lower_bound(base + kIdsPerBlock)));
}

bool hasSprite(const Node& layer, int tag) {
    return GameEffect::getSPbyTag(layer, tag) != nullptr;
}

bool areNear(const Node& layer, const StageEvent& event) {
    const int first = findCharacter(event["role1"]);
    const int second = findCharacter(event["role2"]);
    return first != kNone && second != kNone && isStanding(first) && isStanding(second) &&
           GameLogic::getManhattan2(mapOf(layer).columns(), tileOf(first), tileOf(second)) <= event["dis"];
}

bool isUnderAttack(const Node& layer, int tag) {
    return tag == game().targetRef && isStanding(tag) &&
           isBesideFoe(GameEffect::getStageMapSize(layer), tileOf(tag), sideOf(tag));
}

bool holdsFor(const Node& layer, const StageEvent& event, int tag) {
    if (tag == kNone) return false;
    switch (event["action"]) {
        case EV_REACH: return GameLogic::isAlive(tag) && tileOf(tag) == event["gid"];
        case EV_ATTACKED: return isUnderAttack(layer, tag);
        default: return !GameLogic::isAlive(tag) && !hasSprite(layer, tag);
    }
}

bool isEnemyGone(const Node& layer) {
    return std::ranges::none_of(std::views::values(game().tileUnit),
                                [&](int tag) { return sideOf(tag) == FACTION_ENEMY && hasSprite(layer, tag); });
}

/// A fallen commander counts until it has left the map, so that its death is seen before the army's escape.
bool isPlayerGone(const Node& layer) {
    return std::ranges::none_of(game().cmdTags, [&](int tag) {
        return GameLogic::pty(tag, PROP_OFAC) == FACTION_PLAYER && (isStanding(tag) || hasSprite(layer, tag));
    });
}

/// Whether the event's script ends the battle lost.
bool losesTheStage(int stage, const StageEvent& event) {
    return std::ranges::any_of(
        blockOf(game().stageProcs, stage * StageScene::kEventScript + event["sn"] * kIdsPerBlock),
        [](const ProcStep& step) { return step["action"] == PROC_DEFEAT; });
}

/// A fall that loses the stage and has yet to be told.
bool isFallThatLoses(const Node& layer, int stage, const StageEvent& event) {
    return event["done"] == 0 && event["action"] == EV_DEFEATED && losesTheStage(stage, event) &&
           holdsFor(layer, event, findCommander(event));
}

/// The last of the army on the map may be one whose fall the stage cannot survive. That is no escape, whichever of the
/// two events the stage wrote first, and the defeat fires in this same test. Once it has, the escape may follow it
/// into the queue: nothing plays after a defeat.
bool hasArmyEscaped(const Node& layer, int stage) {
    return isPlayerGone(layer) &&
           std::ranges::none_of(blockOf(game().stageEvents, stage * kIdsPerBlock),
                                [&](const StageEvent& event) { return isFallThatLoses(layer, stage, event); });
}

bool holds(const Node& layer, int stage, const StageEvent& event) {
    switch (event["action"]) {
        case EV_NEAR: return areNear(layer, event);
        case EV_REACH:
        case EV_ATTACKED:
        case EV_DEFEATED: return holdsFor(layer, event, findCommander(event));
        case EV_TURN: return GameLogic::get_TN() >= event["turn"];
        case EV_ENEMY_GONE: return isEnemyGone(layer);
        case EV_PLAYER_GONE: return hasArmyEscaped(layer, stage);
        default: return false;
    }
}

bool hasOpenEvent(int tile) {
    return std::ranges::any_of(std::views::values(game().stageEvents),
                               [tile](const StageEvent& event) { return event["gid"] == tile && event["done"] == 0; });
}

Node& hintStar(const Node& layer, int number, int tile) {
    const std::string name = "trs" + std::to_string(number);
    if (Node* star = mapOf(layer).child(name)) return *star;
    return *mapOf(layer).add(engine::Sprite::fromFrame("star.png"),
                             {.name = name, .at = centreOf(layer, tile), .z = kHintStarZ, .visible = false});
}

}  // namespace

bool StageScene::detectFailAndClear(const Node& layer, int stage) {
    if (GameLogic::get_TN() <= 0) return false;
    for (StageEvent& event : blockOf(game().stageEvents, stage * kIdsPerBlock)) {
        if (event["done"] != 0 || !holds(layer, stage, event)) continue;
        event.set("done", 1);
        doProcedure(stage, event["sn"], kEventScript);
        return true;
    }
    return false;
}

void StageScene::doProcedure(int stage, int script, int kind) {
    for (const ProcStep& step : blockOf(game().stageProcs, stage * kind + script * kIdsPerBlock)) {
        // The steps before a spell give its pictures time to be decoded.
        if (step["action"] == PROC_SHOW_MAGIC) GameEffect::prepareMagic(step["magic"]);
        game().procQueue.push_front(step);
    }
}

void StageScene::trsSchedule(Node& layer) {
    for (int number = 1; int tile : Help::lookUp(game().trsTiles, GameLogic::get_SN())) {
        Node& star = hintStar(layer, number++, tile);
        if (Help::getRand100() < kShineChance && hasOpenEvent(tile)) star.run(GameEffect::playOnce(kShine, 0));
    }
}
