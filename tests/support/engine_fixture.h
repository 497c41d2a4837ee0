#pragma once

#include <gtest/gtest.h>

#include "engine/platform/audio.h"
#include "support/paths.h"
#include "support/stepping.h"

namespace support {

/// A running scene with one empty layer, named "layer", on a fresh engine.
class EngineFixture : public testing::Test {
protected:
    explicit EngineFixture(const std::filesystem::path& pack = packDir()) {
        resetEngine(pack);
        engine::audio::observeEffects([this](const std::string& name) { sounds.push_back(name); });
        const auto scene = engine::Scene::create();
        layer = scene->add(engine::Layer::create(), {.name = "layer"});
        director.pushScene(scene);
        wait();
    }
    ~EngineFixture() override { resetEngine({}); }

    engine::Director& director = engine::Director::getInstance();
    engine::Layer* layer = nullptr;
    /// The files of the effects played so far.
    std::vector<std::string> sounds;
};

}  // namespace support
