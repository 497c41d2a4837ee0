/*
 * Keeps a stack of scenes and shows the top one, with an optional timed transition from the scene
 * before. Pushing, popping and replacing only edit the stack; the next step sees that the top
 * differs from the running scene and makes the switch. Until the switch and its transition are
 * over, touches are ignored and finished picture loads are not taken in.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/caches.h"
#include "engine/scene/scheduler.h"

namespace engine {

Director& Director::getInstance() {
    static Director instance;
    return instance;
}

void Director::pushScene(Ref<Scene> scene) {
    stack_.push_back(std::move(scene));
    nextTransition_ = {};
}

void Director::replaceScene(Ref<Scene> scene, Transition transition) {
    popScene();
    pushScene(std::move(scene));
    // Set last, because popping and pushing both clear it.
    nextTransition_ = transition;
}

void Director::popScene() {
    if (!stack_.empty()) stack_.pop_back();
    nextTransition_ = {};
}

void Director::popAllScenes() {
    stack_.clear();
}

bool Director::isChangingScene() const {
    return leaving_ || topScene() != running_.get();
}

bool Director::isAtRest() const {
    return !animating_ || (!isChangingScene() && Scheduler::getInstance().isIdle() && !textureCache::isLoading());
}

void Director::step(float seconds) {
    if (!animating_) return;
    // What only the scene that left needed goes with it, a frame later, so that the change itself stays quick, and its
    // memory goes back to the system a frame after that.
    if (std::exchange(hasTrimmed_, false)) releaseFreeMemory();
    // Tested after the flag above, so setting `hasTrimmed_` here takes effect only in the next
    // step.
    if (std::exchange(hasSceneLeft_, false)) {
        trimCaches();
        hasTrimmed_ = true;
    }
    // A scene that is yet to be shown waits for its pictures until it has been drawn once.
    if (!isChangingScene()) textureCache::completeLoads();
    // Runs before the stack is compared, so a scene change made during it starts in this same
    // step.
    Scheduler::getInstance().advance(seconds);
    transitionTime_ += seconds;
    if (topScene() != running_.get()) {
        changeScene();
    } else if (leaving_ && transitionTime_ >= transition_.seconds) {
        finishTransition();
    }
}

// A change during a transition cuts it short: if A is giving way to B when C arrives, A stops at
// once and B becomes the leaving scene.
void Director::changeScene() {
    touches_.drop();
    if (leaving_) leaving_->setRunning(false);
    leaving_ = std::exchange(running_, stack_.empty() ? nullptr : stack_.back());
    transition_ = std::exchange(nextTransition_, {});
    transitionTime_ = 0;
    if (running_) running_->setRunning(true);
    // Ending at once here also means that `composeTransition` never divides by a zero duration.
    if (!leaving_ || !running_ || transition_.kind == Transition::Kind::Cut || !(transition_.seconds > 0)) {
        finishTransition();
    }
}

void Director::finishTransition() {
    if (leaving_) std::exchange(leaving_, nullptr)->setRunning(false);
    Scheduler::getInstance().dropIdleNodes();
    hasSceneLeft_ = true;
    if (running_) running_->finishEntering();
}

Canvas Director::compose() {
    const Transform toPixels = view_->designToPixels();
    Canvas canvas(Canvas::snap(toPixels.bounds(Rect::of(visibleSize()))));
    if (leaving_) {
        composeTransition(canvas, toPixels);
    } else if (running_) {
        running_->visit(canvas, toPixels, kOpaque);
    }
    return canvas;
}

void Director::composeTransition(Canvas& canvas, const Transform& toPixels) {
    const float progress = std::min(transitionTime_ / transition_.seconds, 1.0f);
    if (transition_.kind == Transition::Kind::Fade) {
        (progress < 0.5f ? leaving_ : running_)->visit(canvas, toPixels, kOpaque);
        // The colour is opaque at progress 0.5, which hides the swap of scenes; at 0.25 and 0.75
        // it is half as strong.
        return canvas.fill({transition_.color, static_cast<int>(kOpaque * (1 - std::abs(2 * progress - 1)))});
    }
    leaving_->visit(canvas, toPixels, kOpaque);
    // The offset shrinks with the square of the time left: at progress 0.5 it is a quarter of the
    // height, so the scene slows as it arrives.
    const Transform lowered =
        toPixels * Transform::translation({0, visibleSize().height * (1 - progress) * (1 - progress)});
    canvas.setClip(Canvas::snap(lowered.bounds(Rect::of(visibleSize()))).intersection(canvas.clip()));
    running_->visit(canvas, lowered, kOpaque);
}

bool Director::draw() {
    return view_->present(compose());
}

Image Director::capture() {
    return view_->capture(compose());
}

void Director::touchBegan(Point location) {
    if (running_ && !isChangingScene() && Rect::of(visibleSize()).contains(location))
        touches_.begin(*running_, location);
}

void Director::touchMoved(Point location) {
    if (!isChangingScene()) touches_.move(location);
}

void Director::touchEnded(Point location) {
    if (!isChangingScene()) touches_.end(location);
}

// Changing to an empty stack stops the running scene, and one still leaving, before the caches and
// the director's state are cleared.
void Director::reset() {
    popAllScenes();
    changeScene();
    clearCaches();
    *this = Director();
}

}  // namespace engine
