#pragma once

#include "engine/scene/scene.h"

/// The title screen. At its first entry in a run it is the loading screen instead, and leads to the opening.
class StartScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();

    void init();

private:
    void onEnterFinished() override;

    void startLoading();
    static void loadingCallBack();
    void addMenu();
};
