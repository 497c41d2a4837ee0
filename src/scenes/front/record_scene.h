#pragma once

#include "engine/scene/scene.h"

/// The five save slots. Whoever opens the screen sets `opState` to its mode: OP_STAGE_WON, OP_CAMP_SAVE or
/// OP_TITLE_LOAD. The layer's user object is the selected card, whose tag is its slot.
class RecordScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();

    void init();
    /// Builds the cards anew, with none selected, and the buttons that are not there yet.
    static void showRecord(engine::Node& layer);

private:
    void onEnterFinished() override { showRecord(*this); }
};
