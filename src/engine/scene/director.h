#pragma once

#include "engine/platform/view.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch_dispatcher.h"

namespace engine {

struct Transition {
    enum class Kind { Cut, Fade, MoveInFromTop };

    Kind kind = Kind::Cut;
    float seconds = 0;
    Color color;

    /// Out to the colour, and in from it.
    static Transition fade(float seconds, Color color) { return {Kind::Fade, seconds, color}; }
    static Transition moveInFromTop(float seconds) { return {Kind::MoveInFromTop, seconds}; }
};

/// Owns the view and the stack of scenes. Time enters the game through `step` alone, and drawing is a call of its own.
class Director {
public:
    static Director& getInstance();

    /// Null until one is set.
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
    /// In design units; nothing without a view.
    Size visibleSize() const { return view_ ? view_->visibleSize() : Size{}; }

    /// These change the stack at once; the scene on screen follows at the end of the next or current step.
    /// A covered scene is paused.
    void pushScene(Ref<Scene> scene);
    void replaceScene(Ref<Scene> scene, Transition transition = {});
    void popScene();
    /// Empties the stack, which ends the game.
    void popAllScenes();

    /// The scene on screen (during a transition the one coming in), or null.
    Scene* runningScene() const { return running_.get(); }
    /// A change of scene is pending or under way. Touches are dropped meanwhile.
    bool isChangingScene() const;
    bool hasScenes() const { return !stack_.empty(); }

    /// Whether nothing will happen until the next touch.
    bool isAtRest() const;
    void step(float seconds);
    /// Returns false when nothing visible changed, so that nothing was drawn.
    bool draw();
    /// The present frame as a picture, for example to `savePng`.
    Image capture();

    /// In design units.
    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// While the animation is stopped, `step` does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Drops all scenes, the caches and the view: the engine as it is when the process starts.
    void reset();

private:
    Scene* topScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    void changeScene();
    void finishTransition();
    Canvas compose();
    void composeTransition(Canvas& canvas, const Transform& toPixels);

    std::unique_ptr<View> view_;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Ref<Scene> leaving_;
    Transition nextTransition_;
    Transition transition_;
    float transitionTime_ = 0;
    TouchDispatcher touches_;
    float frameInterval_ = 1.0f / 30;
    bool animating_ = true;
    bool hasSceneLeft_ = false;
    bool hasTrimmed_ = false;
};

}  // namespace engine
