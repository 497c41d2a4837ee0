/*
 * Chooses, once the scene has been entered, between resuming a suspended battle and opening a
 * stage. A new stage goes either straight to deployment or through a short tour of the map to the
 * preparation scene, depending on battleOn.
 */
#include "effects/overlays.h"
#include "effects/sound.h"
#include "effects/widgets.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;
using GameEffect::Overlay;

namespace {

void resumeBattle(Node& layer) {
    engine::TileMap& map = mapOf(layer);
    game().opState = OP_BLOCKED;
    game().deployTiles.clear();
    // Tags run without gaps from kFirstTag, so the count gives the next free one. The fallen keep
    // their tags but get no sprite.
    game().nextTag = kFirstTag + static_cast<int>(game().units.size());
    for (int tag = kFirstTag; tag < game().nextTag; ++tag) {
        if (isStanding(tag)) StageScene::createUnit(tag, map);
    }
    StageScene::updateFacade(layer);
    showBattleButtons(layer);
    announceTurn(layer, [&layer] {
        focusLeader(layer);
        game().opState = OP_IDLE;
    });
    GameEffect::markPos(map, Overlay::Deployment, game().evaTiles);
    GameEffect::markHollow(layer);
}

/// Scrolls to each of the tiles in turn, and then opens the preparation.
void tourMap(Node& layer, TileList stops) {
    if (stops.empty()) return StageScene::returnToPreparation(layer);
    // Each round handles one stop and passes on a copy of the rest, because this call has returned
    // by the time the next one starts.
    const float seconds = GameEffect::rollStageMap(mapOf(layer), centreOf(layer, stops.front()), false);
    stops.erase(stops.begin());
    layer.run(act::after(seconds, [&layer, stops] { tourMap(layer, stops); }));
}

void previewMap(Node& layer) {
    GameEffect::enableEmbeddedButton(kReady, *layer.child(kSystemMenu), false);
    StageScene::initMap(layer);
    const auto [width, height] = GameEffect::getStageMapSize(layer);
    // Tiles count from 1, row by row. On a map of 20 by 15 the stops are 20, 1 and 300: the end of
    // the first row, its start, and the last tile.
    tourMap(layer, {width, 1, width * height});
}

void openStage(Node& layer) {
    const int stage = GameLogic::get_SN();
    if (stage != kOpeningStage) GameEffect::playBGM(MUSIC_DEPLOYMENT);
    // While the turn is 0, detectFailAndClear lets no stage event fire.
    GameLogic::set_TN(0);
    // Only ever switches battleOn on; if it was set before, the tour is skipped as well.
    if (GameLogic::getStageInfo(stage).init != 0) game().battleOn = true;
    game().deployTiles = Help::lookUp(game().stageDeploy, stage);
    GameEffect::markPos(mapOf(layer), Overlay::Deployment, game().deployTiles);
    if (game().battleOn) {
        StageScene::beginDeployment(layer);
    } else {
        previewMap(layer);
    }
}

}  // namespace

void StageScene::onEnterFinished() {
    GameLogic::initTempData();
    // Only a suspended battle brings units along.
    if (game().units.empty()) {
        openStage(*this);
    } else {
        resumeBattle(*this);
    }
    // Comes last: until then, taps on the roster strip are ignored.
    game().uiBusy = false;
}
