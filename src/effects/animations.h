#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace GameEffect {

/// Each is a frame list NAME.plist with its picture NAME.png.
inline constexpr std::array kSpriteSheets{"map_units", "background", "icons",   "battle_units",
                                          "role",      "skill",      "terrain", "item"};

/// Tags of the actions that run until they are stopped.
enum ActionTag : int {
    kIdleAction = 1,
    kBlinkAction = 2,
    kPulseAction = 10,  ///< a tint cycle or a scale pulse
};

/// The frames NAME1.png to NAMEn.png of the frame list NAME.plist.
struct Clip {
    const char* name = "";
    int frames = 0;
    float frameDelay = 0.12f;
    int loops = 1;
};

/// When and how a one-shot effect shows. The defaults suit the stage map.
struct Staging {
    float start = 0;
    float scale = 0.5f;
    int z = 600;
};

/// Loads the sprite sheets and the bitmap fonts.
void initRes();

/// Animations are kept by name: the first request fixes the frames, the speed and the loops for the rest of the run.
std::shared_ptr<const engine::Animation> getAnimation(const Clip& clip);
engine::Action getAnimate(const Clip& clip);

/// A hidden sprite that is waiting for an animation to give it its frames.
engine::Ref<engine::Sprite> createEffectSprite(bool mirrored = false);
/// Stays hidden for `start` seconds, plays the clip, and hides again.
engine::Action playOnce(const Clip& clip, float start);
/// Plays the clip on the sprite, which then removes itself. Its tag becomes one that no unit has, and
/// `effectCounter` goes up.
void playAnimation(engine::Sprite& sprite, const Clip& clip, float start = 0);
/// A one-shot effect on a tile of the layer's stage map. Without a map it is never shown.
engine::Ref<engine::Sprite> runAnimationByPos(engine::Node& layer, int tile, const Clip& clip, Staging staging = {});
engine::Ref<engine::Sprite> runAnimationByPos(engine::Node& parent, engine::Point at, const Clip& clip,
                                              Staging staging = {});

void showLevelUp(engine::Node& layer, int tile);
/// A quick burst with the sound of a clash.
void showHitEffect(engine::Node& parent, const char* name, int frames, engine::Point at);
/// The glint that announces a critical blow.
void showFlash(engine::Node& parent, float start, engine::Point at);

/// A map unit's endless idling: `sprite.run(createAnimate(tag, delay), kIdleAction)`.
engine::Action createAnimate(int tag, float frameDelay);

/// Turns the node white, then cycles it through the colours, if there are any.
void doTint(float seconds, engine::Node& node, const std::vector<engine::Color>& colors);
/// Fades to one opacity and then to the other, for ever. The node may be null, here and in `undoBlink`.
void doBlink(float seconds, engine::Node* node, int first, int second);
void undoBlink(engine::Node* node);
void doScale(float seconds, engine::Node& node, float first, float second, bool once = false);
/// Turns the parent's sprite with that tag round, if there is one.
void flipSprite(int tag, const engine::Node& parent);

}  // namespace GameEffect
