/*
 * Builds a snapshot of either side from the current fight record, and does the arithmetic for
 * where and how large its unit is drawn. The record and the critical flags have to be set before a
 * side is built, as it does not follow later changes.
 */
#include "effects/close_up/side.h"

#include "effects/stage_map.h"
#include "engine/scene/caches.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect::closeUp {

using namespace engine;

namespace {

constexpr Marks kAttackerMarks{"A", "hpa", 0, {"toss1", 992, 92}, {"moonBladeA", 995, 95}};
constexpr Marks kDefenderMarks{"C", "hpc", 2, {"toss3", 990, 90}, {"moonBladeC", 994, 94}};

Side withFrames(Side side) {
    const SpriteKey sprite = GameLogic::getNXN(side.num, side.rank);
    side.animation = Help::lookUp(GameLogic::getInstance()->animationData, sprite.key);
    side.framePrefix = sprite.prefix;
    return side;
}

}  // namespace

Side Side::attacker() {
    const GameLogic& game = *GameLogic::getInstance();
    const FightRecord& fight = game.fightRecord;
    return withFrames({false, kAttackerMarks, fight.a, fight.ra, fight.da, fight.koa != 0, game.fightSuperA});
}

Side Side::defender() {
    const GameLogic& game = *GameLogic::getInstance();
    const FightRecord& fight = game.fightRecord;
    return withFrames({true, kDefenderMarks, fight.c, fight.rc, fight.dc, fight.koc != 0, game.fightSuperC});
}

float Side::fromEdge(float distance) const {
    return defends ? getFrameSize().width - distance : distance;
}

bool Side::isMounted() const {
    return GameLogic::isKnight(rank, num);
}

std::vector<std::string> Side::attackFrames() const {
    std::vector<std::string> frames;
    // Both ends count: a1 = 3 and a2 = 5 give three frames, and a2 below a1 gives none.
    for (int number = animation.a1; number <= animation.a2; ++number) frames.push_back(frame(number));
    return frames;
}

Size Side::bodySize() const {
    const Size size = frameCache::get(standingFrame()).size;
    return {size.width * kUnitScale, size.height * kUnitScale};
}

float Side::groundLine() const {
    // Puts the feet at mid-height: with a panel 600 high and a body of 200, the centre is at 400
    // and the feet are at 300.
    return (getFrameSize().height + bodySize().height) / 2;
}

}  // namespace GameEffect::closeUp
