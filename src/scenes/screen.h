#pragma once

#include "engine/scene/scene.h"

/// A new scene whose one child, "layer", is a `Screen` that has been built.
template <class Screen>
engine::Ref<engine::Scene> createSceneOf() {
    auto scene = engine::Scene::create();
    scene->add(std::make_shared<Screen>(), {.name = "layer"})->init();
    return scene;
}
