/*
 * Plays the short sprite effects of the battle and runs the looping tints, blinks and pulses on
 * nodes. A Clip becomes a cached Animation, which is wrapped in a sequence that keeps its sprite
 * hidden before and after play. Effects started through playAnimation() remove themselves and take
 * their tags from a counter in GameLogic. The looping actions run under fixed tags, so a later
 * call can find and stop them.
 */
#include "effects/animations.h"

#include <limits>

#include "effects/sound.h"
#include "effects/stage_map.h"
#include "effects/style.h"
#include "engine/platform/font.h"
#include "engine/scene/caches.h"
#include "logic/game_logic.h"

namespace GameEffect {

using namespace engine;

namespace {

// Effect tags count down from the largest int, which keeps them far from small tags.
constexpr int kFirstEffectTag = std::numeric_limits<int>::max();
constexpr int kFlashZ = 3;
constexpr int kHitEffectZ = 60;

// The sprite is already running its action but has no parent yet; the caller has to add it to a
// node.
Ref<Sprite> startEffect(const Clip& clip, Staging staging) {
    Ref<Sprite> effect = createEffectSprite();
    effect->setScale(staging.scale);
    effect->setZ(staging.z);
    playAnimation(*effect, clip, staging.start);
    return effect;
}

}  // namespace

void initRes() {
    for (const std::string sheet : kSpriteSheets) frameCache::addSheet(sheet + ".plist");
    for (const char* font : {kBannerFont, kCounterFont, kPromptFont}) Font::bitmap(font);
}

// The cache looks at the name alone, so the first clip of a name fixes its frame count, delay and
// loops for later ones. Frames are numbered from 1: {"levelUp", 6} loads levelUp.plist and uses
// levelUp1.png to levelUp6.png.
std::shared_ptr<const Animation> getAnimation(const Clip& clip) {
    const std::string name = clip.name;
    if (auto known = animationCache::find(name)) return known;

    frameCache::addSheet(name + ".plist");
    std::vector<std::string> frames;
    for (int frame = 1; frame <= clip.frames; ++frame) frames.push_back(name + std::to_string(frame) + ".png");
    auto animation = Animation::create(frames, clip.frameDelay, clip.loops);
    animationCache::add(name, animation);
    return animation;
}

Action getAnimate(const Clip& clip) {
    return act::animate(getAnimation(clip));
}

// The backdrop frame merely gives the sprite something to start with. It stays invisible until an
// action shows it.
Ref<Sprite> createEffectSprite(bool mirrored) {
    Ref<Sprite> sprite = Sprite::fromFrame(kBackdropSkin.frame);
    sprite->setFlippedX(mirrored);
    sprite->setVisible(false);
    return sprite;
}

Action playOnce(const Clip& clip, float start) {
    return act::sequence({act::hide(), act::delay(start), act::show(), getAnimate(clip), act::hide()});
}

// The counter moves on with each effect, so two running effects get different tags: at 3 the tag
// is the largest int minus 3, and the next is one lower.
void playAnimation(Sprite& sprite, const Clip& clip, float start) {
    sprite.setTag(kFirstEffectTag - GameLogic::getInstance()->effectCounter++);
    sprite.run(act::sequence({playOnce(clip, start), act::removeSelf()}));
}

// Without a map the tile cannot be turned into a position, so the sprite is returned without a
// parent.
Ref<Sprite> runAnimationByPos(Node& layer, int tile, const Clip& clip, Staging staging) {
    TileMap* map = getMap(layer);
    return map ? runAnimationByPos(*map, convertTileToPostion(*map, tile), clip, staging) : startEffect(clip, staging);
}

Ref<Sprite> runAnimationByPos(Node& parent, Point at, const Clip& clip, Staging staging) {
    Ref<Sprite> effect = startEffect(clip, staging);
    parent.add(effect, {.at = at});
    return effect;
}

void showLevelUp(Node& layer, int tile) {
    runAnimationByPos(layer, tile, {"levelUp", 6});
    playSound(SOUND_LEVEL_UP);
}

// Runs playOnce() directly, so the sprite gets no counter tag and is hidden, not removed, at the
// end.
void showHitEffect(Node& parent, const char* name, int frames, Point at) {
    parent.add(createEffectSprite(), {.name = name, .at = at, .scale = 1.6f, .z = kHitEffectZ})
        ->run(playOnce({name, frames, 0.024f}, 0));
    playSound(SOUND_CLASH);
}

void showFlash(Node& parent, float start, Point at) {
    // Runs after the start delay, so sound and vibration begin with the picture and not with the
    // call.
    const auto ring = [] {
        playSound(SOUND_CRITICAL);
        doVibrate(0, 0.1f);
    };
    parent.add(createEffectSprite(), {.name = "flash", .at = at, .z = kFlashZ})
        ->run(act::sequence(
            {act::after(start, ring), act::show(), getAnimate({"flash", 5, 0.08f}), act::delay(0.3f), act::hide()}));
}

// The unit's two images are read when the action is made. Troops show first then second; a
// commander shows them swapped and 0.1 slower, so a delay of 0.5 becomes 0.6.
Action createAnimate(int tag, float frameDelay) {
    auto [first, second] = GameLogic::getMapUnitImg(GameLogic::pty(tag, PROP_XSEQ), GameLogic::pty(tag, PROP_YSEQ));
    // A commander idles out of step with the troops.
    if (GameLogic::isCommander(tag)) {
        std::swap(first, second);
        frameDelay += 0.1f;
    }
    return act::forever(act::animate(Animation::create({first, second}, frameDelay)));
}

// The old pulse is stopped and the color reset before anything new starts, so an empty list is the
// way to switch a tint off. doScale() loops under the same tag, so this call ends its pulse as
// well.
void doTint(float seconds, Node& node, const std::vector<Color>& colors) {
    node.setColor(kWhite);
    node.stopAction(kPulseAction);
    if (colors.empty()) return;

    std::vector<Action> tints;
    for (Color color : colors) tints.push_back(act::tintTo(seconds, color));
    node.run(act::forever(act::sequence(std::move(tints))), kPulseAction);
}

void doBlink(float seconds, Node* node, int first, int second) {
    if (!node) return;
    node->run(act::forever(act::sequence({act::fadeTo(seconds, first), act::fadeTo(seconds, second)})), kBlinkAction);
}

// Opacity is restored only if a blink was running, so a node faded for another reason keeps its
// value.
void undoBlink(Node* node) {
    if (!node || !node->hasAction(kBlinkAction)) return;
    node->stopAction(kBlinkAction);
    node->setOpacity(kOpaque);
}

// A single pulse runs without the pulse tag, so doTint() does not look for it.
void doScale(float seconds, Node& node, float first, float second, bool once) {
    const Action pulse = act::sequence({act::scaleTo(seconds, first), act::scaleTo(seconds, second)});
    if (once) return node.run(pulse);
    node.run(act::forever(pulse), kPulseAction);
}

// Toggles the current state, so a second call turns the sprite back. A missing child is ignored.
void flipSprite(int tag, const Node& parent) {
    if (auto* sprite = parent.child<Sprite>(tag)) sprite->setFlippedX(!sprite->isFlippedX());
}

}  // namespace GameEffect
