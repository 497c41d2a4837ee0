/*
 * Empties the four stage tables and refills them for one stage, through the ending's cast or a
 * builder picked by stage number.
 */
#include <array>

#include "data/stages/ending_cast.h"
#include "logic/game_logic.h"

void GameLogic::copyStageData(int stage) {
    // Indexed by stage number, so the order matters. Raising kLastStage without adding a builder
    // would leave a null pointer in the last place.
    static constexpr std::array<void (*)(), kLastStage + 1> kBuilders{
        copyStageData0,  copyStageData1,  copyStageData2,  copyStageData3,  copyStageData4,  copyStageData5,
        copyStageData6,  copyStageData7,  copyStageData8,  copyStageData9,  copyStageData10, copyStageData11,
        copyStageData12, copyStageData13, copyStageData14, copyStageData15, copyStageData16, copyStageData17,
        copyStageData18, copyStageData19, copyStageData20, copyStageData21, copyStageData22, copyStageData23,
        copyStageData24, copyStageData25,
    };

    GameLogic& game = *getInstance();
    // Builders only add records, so the last stage's must go first. A number that fits neither
    // branch leaves all four tables empty.
    game.stageCmds.clear();
    game.stageTroops.clear();
    game.stageProcs.clear();
    game.stageEvents.clear();

    if (stage == kEndingCast) {
        screenplay::endingCast();
    } else if (stage >= kOpeningStage && stage <= kLastStage) {
        kBuilders[stage]();
    }
}
