/*
 * Moves units over the board, on foot or by spell. Both ways go through relocate, which keeps
 * tileUnit and PROP_GID in agreement. In moveSprite the records change at once while the sprite
 * follows in a timed sequence, whose last step sets opState; diveAndTel places the squad
 * immediately and closes the action after a fade.
 */
#include "effects/sound.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

constexpr float kSecondsPerTile = 0.02f;
/// Before the view turns to the destination, and again before the first step.
constexpr float kWalkPause = 0.3f;

struct Leg {
    int to;
    float seconds;
};

/// Round a corner where there is one to walk round, else straight.
std::vector<Leg> legsOf(int width, int tag, int from, int to) {
    // The path's lengths are in tiles: a corner after 3 tiles with 2 more to go gives legs of 0.06
    // and 0.04 seconds.
    const auto path = GameLogic::getMiddlePoint(width, tag, from, to);
    if (!path) return {{to, kSecondsPerTile * distance(width, from, to)}};
    return {{path->mid, kSecondsPerTile * static_cast<float>(path->len1)},
            {to, kSecondsPerTile * static_cast<float>(path->len2)}};
}

void relocate(int tag, int tile) {
    // The old entry goes first. A unit may "move" to its own tile, and in the other order the
    // entry just made would be erased.
    game().tileUnit.erase(tileOf(tag));
    game().tileUnit.emplace(tile, tag);
    GameLogic::setPty(tag, PROP_GID, tile);
}

void warp(const Node& layer, int tag, int tile) {
    relocate(tag, tile);
    if (Node* sprite = GameEffect::getSPbyTag(layer, tag)) sprite->setPosition(centreOf(layer, tile));
}

}  // namespace

float StageScene::moveSprite(Node& layer, int tag, int from, int to, int nextState, float delay) {
    Node* sprite = GameEffect::getSPbyTag(layer, tag);
    // A request that no longer fits the board moves nothing, but still sets the next state, so
    // that the battle goes on. The unit's own tile is allowed as a goal although it is not empty.
    if (!sprite || GameLogic::getTag(from) != tag || (to != from && !GameLogic::isTileEpt(to))) {
        game().opState = nextState;
        return delay;
    }
    // The route is worked out while the unit is still recorded on its starting tile.
    const std::vector<Leg> legs = legsOf(mapOf(layer).columns(), tag, from, to);
    relocate(tag, to);

    // The player knows who is about to move; the computer's unit is shown first.
    const float firstPause = game().opState > OP_IDLE ? kWalkPause : 0;
    std::vector<engine::Action> walk{act::after(firstPause, [&layer, to] { setFocus(layer, to, true); }),
                                     act::delay(kWalkPause)};
    float travel = 0;
    for (const Leg& leg : legs) {
        walk.push_back(act::moveTo(leg.seconds, centreOf(layer, leg.to)));
        walk.push_back(act::delay(leg.seconds));
        travel += leg.seconds;
    }
    walk.push_back(act::call([nextState] { game().opState = nextState; }));
    sprite->run(act::sequence(std::move(walk)));
    // Both pauses are counted, even for the player's unit, whose first one is 0. Five straight
    // tiles without delay give 0.1 + 0.6 = 0.7 seconds.
    return travel + delay + 2 * kWalkPause;
}

void StageScene::diveAndTel(Node& layer, int movedTag, int spell, int destination, int nextState) {
    const auto [width, height] = GameEffect::getStageMapSize(layer);
    const TileList around =
        GameLogic::getRangeTile(width, height, destination, GameLogic::pty(movedTag, PROP_RNG), GameLogic::kEmptyTiles);
    for (const auto& [commander, troop] : Help::entriesOf(game().cmdTroops, movedTag)) {
        if (!isStanding(troop)) continue;
        const int tile = findFooting(GameLogic::unit(troop), GameLogic::getMM(troop), around, destination, width);
        // A troop that finds no footing stays where it was.
        if (tile != kNone) warp(layer, troop, tile);
    }
    warp(layer, movedTag, destination);

    // The spell is paid for by the current unit, which need not be the one that is moved.
    UnitRecord& caster = GameLogic::unit(game().curTag);
    caster[PROP_MP] -= GameLogic::getMagicCost(spell);
    caster[PROP_ACT] = 1;

    fadeSquad(layer, movedTag, engine::kOpaque, kWarpFadeSeconds);
    layer.run(act::after(kWarpFadeSeconds, [nextState] { closeAction(nextState); }));
    GameEffect::playSound(spell == SPELL_DIVE ? SOUND_DIVE : SOUND_DISPEL);
}
