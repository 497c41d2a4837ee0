/*
 * Builds the one game object; a reset assigns over it, so pointers from getInstance() stay valid.
 */
#include "logic/game_logic.h"

GameLogic GameLogic::instance_;

GameLogic::GameLogic() {
    fillMatchEnum(this);
    fillRestraint(this);
    fillCommander(this);
    fillTroop(this);
    fillProInfo(this);
    fillBaseData(this);
    fillAnimationData(this);
    fillStageInfo(this);
}

void GameLogic::resetState() {
    instance_ = GameLogic();
}
