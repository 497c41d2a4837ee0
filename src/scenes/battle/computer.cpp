#include "scenes/battle/plans.h"

using namespace battle;

namespace {

/// Starts the plan, which uses up the unit's turn. False when there is nothing in it to play.
bool play(Node& layer, int tag, const Plan& plan, int phase) {
    const int tile = tileOf(tag);
    const bool walks = plan.moveTo != kNone && plan.moveTo != tile;
    if (!walks && !plan.strikes()) return false;
    game().opState = OP_BLOCKED;
    GameLogic::setPty(tag, PROP_ACT, 1);

    float delay = 0;
    if (walks) {
        if (GameLogic::isCommander(tag)) delay = StageScene::setFocus(layer, tile, true);
        delay = StageScene::moveSprite(layer, tag, tile, plan.moveTo, plan.strikes() ? OP_BLOCKED : phase, delay);
    }
    if (walks && tileOf(tag) != plan.moveTo) {
        game().opState = phase;
    } else if (plan.attack) {
        StageScene::fightEnemy(layer, *plan.attack, phase, delay);
    } else if (plan.cast) {
        StageScene::castMagic(layer, *plan.cast, phase, delay);
    }
    return true;
}

/// A commander's troops follow as soon as it has had its turn. Until then it is asked again in every pass.
bool playCommander(Node& layer, int tag, const Plan& plan, int phase) {
    if (plan.holdsGround) GameLogic::setPty(tag, PROP_ACT, 1);
    const bool hasActed = plan.holdsGround || play(layer, tag, plan, phase);
    if (hasActed) StageScene::arrangeTroopAction({tag});
    game().actedCmds.insert(tag);
    return hasActed;
}

}  // namespace

void StageScene::executeTroopAction(Node& layer, int tag, int phase) {
    play(layer, tag, planTroopAction(tag, GameEffect::getStageMapSize(layer)), phase);
}

void StageScene::executeTactic(Node& layer, int tag, int phase) {
    playCommander(layer, tag, planTactic(tag, game().aiPass, GameEffect::getStageMapSize(layer)), phase);
}

void StageScene::executeStrategy(Node& layer, int tag, int phase) {
    GameEffect::moveCursor(mapOf(layer), tileOf(tag));
    const Plan plan = planStrategy(tag, game().aiPass, GameEffect::getStageMapSize(layer));
    if (playCommander(layer, tag, plan, phase) || game().aiPass != kAdvancePass) return;
    // It has found nothing to do in any pass, but its troops still get their turn.
    setFocus(layer, tileOf(tag), true);
    arrangeTroopAction({tag});
}
